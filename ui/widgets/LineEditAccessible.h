#pragma once
// What a screen reader reads of a line edit: the program's edit boxes and
// the file dialog's name box. Qt 6.4's own interface for a line edit answers
// a text-attribute query with an empty run, which makes Orca drop the last
// character of every text it speaks as selected ("1000" heard "100"), and it
// never returns from a query for the word at the end of the text, which
// hangs the program. This one answers from the box's text with runs and
// boundaries that always cover the offset asked about. A box that hides its
// text (a password) is left to Qt's.

class QLineEdit;

namespace kx {

// Installs the interface once; each window that has a line edit asks for it.
void UseLineEditAccessible();

// While it lives, a screen reader is not told of the box's selection and
// caret: for the select-all Qt makes as the focus enters a box by Tab, and
// the deselect as it leaves. The focus event that follows the entry carries
// the selection, so the value was heard twice ("1.00 selected ... Value in
// Meter text. 1.00 selected."), and the leaving said "Text unselected".
// With `text`, of its text's changes too: the file dialog's name box takes
// each name highlighted in its completion list, which the list says itself.
class QuietSelection {
public:
    explicit QuietSelection(const QLineEdit& box, bool text = false);
    ~QuietSelection();
    QuietSelection(const QuietSelection&) = delete;
    QuietSelection& operator=(const QuietSelection&) = delete;

private:
    bool owns_ = false;  // an inner one, inside another's life, changes nothing
};

}  // namespace kx
