#pragma once
// The single-line edit box of every window. Qt's line edit cuts text at 32,767
// characters without a word and keeps a per-character undo record of every
// paste for good; this one takes what is typed or pasted whole, refuses an
// edit that would make the text longer than kMaxLength with a report (the box
// keeps what it had, and no handler sees the refused edit; a pasted or
// dropped text is judged before the box takes it), and drops its
// undo history whenever the changes it holds pass a budget. While it is not
// being edited, a text too long for it is drawn so that it cannot be read
// as another number (Elision.h), and the whole text shows as its tool tip.
#include <QFont>
#include <QFont>
#include <QLineEdit>
#include <QString>
#include <optional>

class QKeyEvent;

#include "core/failure.h"

namespace kx {

// A text refused for its length.
class ETextTooLong : public Failure {
public:
    using Failure::Failure;
};

class EditBox : public QLineEdit {
public:
    // Long enough for any number anyone types or pastes; short enough that
    // the box, the parse and a failure report quoting it all stay quick.
    static constexpr int kMaxLength = 1 << 16;
    // Characters of changes the undo history may hold (Qt keeps about 30
    // bytes for each) before it is dropped: thousands of edits of a number,
    // a single edit of a text near the limit.
    static constexpr qsizetype kUndoBudget = 1 << 16;

    // Longer than this, the box's caret stays lit instead of blinking: each
    // blink repaints the box, and Qt lays out and draws its whole text to do
    // so, which at the limit costs an idle program 2 % of a core.
    static constexpr qsizetype kSteadyCaretLength = 4096;

    explicit EditBox(QWidget* parent = nullptr);
    EditBox(const QString& initial, QWidget* parent = nullptr);
    ~EditBox() override;

    // What the box draws while it does not have the focus: the text, or its
    // elided form, in the box's font at a stretch of 50 to 100 %.
    struct Drawn {
        QString text;
        QFont font;         // the box's, or narrowed by steps of 10 %
        bool whole = true;  // the text itself in the box's own font: Qt draws it
    };
    Drawn DrawnText() const;

    // Shows a result the program found, as ShowText does; a changed one is
    // announced with its event, after the box's name: "Result in Millimeter
    // 12000".
    void ShowResult(const QString& result);

protected:
    bool event(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;  // an Alt chord types nothing
    void paintEvent(QPaintEvent* e) override;

private:
    class LengthLimit;
    class PasteLimit;

    void Edited();
    void DropUndoHistory();
    void FollowCaretBlinking();
    void FitWhileFocused();
    QRect TextLine() const;

    QString previous_;  // the text before the edit being signalled
    std::optional<QFont> unfocusedFont_;  // before FitWhileFocused narrowed it
    qsizetype undoHeld_ = 0;
};

// Writes a text the program shows in an edit box (a result, a model code) so
// that it reads from its first character, however long: Qt's setText leaves
// the cursor at the end, which scrolls the leading digits of a long number
// out of sight. The user can still scroll to the rest.
void ShowText(QLineEdit& box, const QString& text);

// Whether a key press is an Alt chord, a command key that types nothing
// (Alt+5, Alt+C). A character the keyboard layout gives with AltGr stays a
// character: X11 reports AltGr apart from Alt, Windows as Ctrl+Alt.
bool IsAltChord(const QKeyEvent& key);

}  // namespace kx
