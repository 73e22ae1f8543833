#include "ui/app/EditBox.h"

#include <algorithm>
#include <limits>
#include <string>

#include "ui/app/Application.h"

namespace kx {

namespace {

// How many characters an edit removed and inserted: all but the common
// beginning and end of the two texts.
qsizetype ChangedCharacters(const QString& before, const QString& after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return (before.size() - prefix - suffix) + (after.size() - prefix - suffix);
}

}  // namespace

EditBox::EditBox(QWidget* parent) : EditBox(QString(), parent) {}

EditBox::EditBox(const QString& initial, QWidget* parent) : QLineEdit(initial, parent) {
    // No silent cut: the length is checked below, with a report.
    setMaxLength(std::numeric_limits<int>::max());
    accepted_ = text();
    // Connected first, so that it runs before any window's handler of the edit.
    connect(this, &QLineEdit::textEdited, this, [this] { Edited(); });
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (text().size() <= MaxLength) {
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
        setText(accepted_);  // also drops the undo record of the refused edit
        setCursorPosition(cursor);
        undoHeld_ = 0;
        Application::Instance()->Dispatch([] {
            const std::string limit = std::to_string(MaxLength);
            throw ETextTooLong(u"Text longer than " + std::u16string(limit.begin(), limit.end()) +
                               u" characters is not accepted");
        });
        return;
    }
    undoHeld_ += ChangedCharacters(accepted_, text());
    if (undoHeld_ > UndoBudget) DropUndoHistory();
}

void EditBox::DropUndoHistory() {
    const int cursor = cursorPosition();
    setText(text());  // the same text: no change is signalled, the history goes
    setCursorPosition(cursor);
    undoHeld_ = 0;
}

}  // namespace kx
