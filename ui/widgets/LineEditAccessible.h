#pragma once
// What a screen reader reads of a line edit: the program's edit boxes and
// the file dialog's name box. Qt 6.4's own interface for a line edit answers
// a text-attribute query with an empty run, which makes Orca drop the last
// character of every text it speaks as selected ("1000" heard "100"), and it
// never returns from a query for the word at the end of the text, which
// hangs the program. This one answers from the box's text with runs and
// boundaries that always cover the offset asked about. A box that hides its
// text (a password) is left to Qt's.

namespace kx {

// Installs the interface once; each window that has a line edit asks for it.
void UseLineEditAccessible();

}  // namespace kx
