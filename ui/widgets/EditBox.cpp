#include "ui/widgets/EditBox.h"

#include <QApplication>
#include <QValidator>
#include <limits>
#include <string>

#include "ui/app/Application.h"

namespace kx {

// Qt asks the validator before it takes an edit: an edit it calls invalid is
// undone, with its undo record, before any change is signalled. The report
// shows once the box is back to what it had; keys that come before it shows
// are dropped, so a burst of them gives this one report.
class EditBox::LengthLimit : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        if (input.size() <= MaxLength) return Acceptable;
        Application::Instance()->ReportLater([] {
            const std::string limit = std::to_string(MaxLength);
            throw ETextTooLong(u"Text longer than " + std::u16string(limit.begin(), limit.end()) +
                               u" characters is not accepted");
        });
        return Invalid;
    }
};

EditBox::EditBox(QWidget* parent) : EditBox(QString(), parent) {}

EditBox::EditBox(const QString& initial, QWidget* parent) : QLineEdit(initial, parent), previous_(initial) {
    setCursorPosition(0);  // a first text is shown as the program's own texts are
    // No silent cut: the length is checked by the validator, with a report.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new LengthLimit(this));
    // Qt signals the edit before the change: connected first, so that the
    // undo accounting sees the text before the edit.
    connect(this, &QLineEdit::textEdited, this, [this] { Edited(); });
    connect(this, &QLineEdit::textChanged, this, [this] {
        previous_ = text();
        FollowCaretBlinking();
    });
}

namespace {

// Only the focused box's caret blinks, so the steady caret is the
// application's flash time set to 0 while such a box has the focus; the
// platform's own is put back after.
const EditBox* steadyCaretOf = nullptr;
int platformFlashTime = 0;

}  // namespace

EditBox::~EditBox() {
    if (steadyCaretOf == this) {
        QApplication::setCursorFlashTime(platformFlashTime);
        steadyCaretOf = nullptr;
    }
}

void EditBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    FollowCaretBlinking();
}

void EditBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    FollowCaretBlinking();
}

void EditBox::FollowCaretBlinking() {
    const bool steady = hasFocus() && text().size() > SteadyCaretLength;
    if (steady && !steadyCaretOf) {
        platformFlashTime = QApplication::cursorFlashTime();
        steadyCaretOf = this;
        QApplication::setCursorFlashTime(0);
    } else if (!steady && steadyCaretOf == this) {
        steadyCaretOf = nullptr;
        QApplication::setCursorFlashTime(platformFlashTime);
    }
}

void EditBox::Edited() {
    // Qt records each removed and each inserted character (a paste over a
    // selection records both, even over equal text): at most both lengths.
    undoHeld_ += previous_.size() + text().size();
    if (undoHeld_ > UndoBudget) DropUndoHistory();
}

void EditBox::DropUndoHistory() {
    const int cursor = cursorPosition();
    setText(text());  // the same text: no change is signalled, the history goes
    setCursorPosition(cursor);
    undoHeld_ = 0;
}

void ShowText(QLineEdit& box, const QString& text) {
    box.setText(text);
    box.setCursorPosition(0);
}

}  // namespace kx
