#include "ui/app/EditBox.h"

#include <limits>
#include <string>

#include "ui/app/Application.h"

namespace kx {

EditBox::EditBox(QWidget* parent) : EditBox(QString(), parent) {}

EditBox::EditBox(const QString& initial, QWidget* parent) : QLineEdit(initial, parent) {
    // No silent cut: the length is checked below, with a report.
    setMaxLength(std::numeric_limits<int>::max());
    accepted_ = text();
    // Connected first, so that it runs before any window's handler of the edit.
    connect(this, &QLineEdit::textEdited, this, [this] { Edited(); });
    // Qt signals the change before the edit: keep the text before it too.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (text().size() <= MaxLength) {
            before_ = accepted_;
            accepted_ = text();
            acceptedCursor_ = cursorPosition();
        }
    });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
        if (text() == accepted_) acceptedCursor_ = now;
    });
}

void EditBox::Edited() {
    if (text().size() > MaxLength) {
        const int cursor = acceptedCursor_;
        setText(accepted_);  // the text before the edit; also drops the refused edit's undo record
        setCursorPosition(cursor);
        undoHeld_ = 0;
        Application::Instance()->Dispatch([] {
            const std::string limit = std::to_string(MaxLength);
            throw ETextTooLong(u"Text longer than " + std::u16string(limit.begin(), limit.end()) +
                               u" characters is not accepted");
        });
        return;
    }
    // Qt records each removed and each inserted character (a paste over a
    // selection records both, even over equal text): at most both lengths.
    undoHeld_ += before_.size() + text().size();
    if (undoHeld_ > UndoBudget) DropUndoHistory();
}

void EditBox::DropUndoHistory() {
    const int cursor = cursorPosition();
    setText(text());  // the same text: no change is signalled, the history goes
    setCursorPosition(cursor);
    undoHeld_ = 0;
}

}  // namespace kx
