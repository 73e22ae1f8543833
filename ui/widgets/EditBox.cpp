#include "ui/widgets/EditBox.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <QValidator>
#include <limits>
#include <string>

#include "ui/app/Application.h"
#include "ui/app/Fonts.h"
#include "ui/app/FreedMemory.h"
#include "ui/widgets/LineEditAccessible.h"
#include "ui/widgets/Elision.h"

namespace kx {

namespace {

// The report shows once the box is back to what it had; keys that come
// before it shows are dropped, so a burst of them gives this one report.
void ReportTooLong() {
    Application::Instance()->ReportLater([] {
        const std::string limit = std::to_string(EditBox::kMaxLength);
        throw ETextTooLong(u"Text longer than " + std::u16string(limit.begin(), limit.end()) +
                           u" characters is not accepted");
    });
}

}  // namespace

// Qt asks the validator before it takes an edit: an edit it calls invalid is
// undone before any change is signalled, but the storage of its undo record,
// some 19 bytes a character, stays with the box. So a text that arrives whole
// is judged before the box takes it (PasteLimit); this catches the rest, a
// key at the limit.
class EditBox::LengthLimit : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        if (input.size() <= kMaxLength) return Acceptable;
        ReportTooLong();
        return Invalid;
    }
};

// Refuses a text that would make the box too long before the box takes it,
// by every way a whole text arrives: a paste key, the context menu's Paste,
// the middle button's paste of the selection (X11) and a drop.
class EditBox::PasteLimit : public QObject {
public:
    explicit PasteLimit(EditBox& box) : QObject(&box), box_(box) { box.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // A box being destroyed still sends events (it hides) after its own
        // destructor has run, while this is its child.
        if (!qobject_cast<QLineEdit*>(watched) || box_.isReadOnly()) return false;
        bool refused = false;
        switch (e->type()) {
            case QEvent::KeyPress: refused = RefusesKey(*static_cast<QKeyEvent*>(e)); break;
            case QEvent::MouseButtonRelease: refused = RefusesMiddleClick(*static_cast<QMouseEvent*>(e)); break;
            case QEvent::Drop: refused = RefusesDrop(*static_cast<QDropEvent*>(e)); break;
            case QEvent::InputMethod:
                refused = RefusesInsert(static_cast<QInputMethodEvent*>(e)->commitString().size());
                break;
            case QEvent::ContextMenu: ShowMenu(static_cast<QContextMenuEvent*>(e)->globalPos()); return true;
            default: return false;
        }
        if (!refused) return false;
        // Taken here: the box never sees it.
        if (e->type() == QEvent::Drop) e->ignore(); else e->accept();
        return true;
    }

private:
    // Whether `inserted` characters in place of the selection would make the
    // text too long; if so, the report is on its way.
    bool RefusesInsert(qsizetype inserted) const {
        if (box_.text().size() - box_.selectedText().size() + inserted <= kMaxLength) return false;
        Refuse();
        return true;
    }

    // The refused text was read whole (from another program, tens of
    // megabytes as it comes): its memory goes back once it is freed.
    static void Refuse() {
        ReportTooLong();
        HandBackFreedMemoryLater();
    }

    static qsizetype Pasted(QClipboard::Mode mode) { return QGuiApplication::clipboard()->text(mode).size(); }

    bool RefusesKey(const QKeyEvent& e) const {
        if (!e.matches(QKeySequence::Paste)) return false;
        // As the line edit reads it: Ctrl+Shift+Insert pastes the selection.
        const bool selection = e.key() == Qt::Key_Insert && e.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        return RefusesInsert(Pasted(selection ? QClipboard::Selection : QClipboard::Clipboard));
    }

    // The line edit drops its own selection, then pastes the X selection's
    // text at the caret.
    bool RefusesMiddleClick(const QMouseEvent& e) const {
        if (e.button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) return false;
        const qsizetype pasted = Pasted(QClipboard::Selection);
        if (box_.text().size() + pasted <= kMaxLength) return false;
        Refuse();
        return true;
    }

    bool RefusesDrop(const QDropEvent& e) const {
        // Moved within the box, the text keeps its length.
        if (e.source() == &box_ && e.dropAction() == Qt::MoveAction) return false;
        if (!e.mimeData() || !e.mimeData()->hasText()) return false;
        // The line edit puts the text in where it is dropped, in place of
        // nothing (the drag has moved its caret there).
        if (box_.text().size() + e.mimeData()->text().size() <= kMaxLength) return false;
        Refuse();
        return true;
    }

    // The line edit's own menu, its Paste entry judged first. Qt connects the
    // entry by the slot's name, so only that form finds it.
    void ShowMenu(const QPoint& where) {
        QMenu* menu = box_.createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (QAction* action : menu->actions()) {
            if (QObject::disconnect(action, SIGNAL(triggered()), &box_, SLOT(paste())))
                QObject::connect(action, &QAction::triggered, &box_, [this] {
                    if (!RefusesInsert(Pasted(QClipboard::Clipboard))) box_.paste();
                });
        }
        menu->popup(where);
    }

    QLineEdit& box_;  // only its line edit's side: it outlives the rest
};

EditBox::EditBox(QWidget* parent) : EditBox(QString(), parent) {}

EditBox::EditBox(const QString& initial, QWidget* parent) : QLineEdit(initial, parent), previous_(initial) {
    UseLineEditAccessible();
    setCursorPosition(0);  // a first text is shown as the program's own texts are
    // No silent cut: the length is checked by the validator, with a report.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new LengthLimit(this));
    new PasteLimit(*this);
    // Qt signals the edit before the change: connected first, so that the
    // undo accounting sees the text before the edit.
    connect(this, &QLineEdit::textEdited, this, [this] { Edited(); });
    connect(this, &QLineEdit::textChanged, this, [this] {
        previous_ = text();
        FollowCaretBlinking();
        FitWhileFocused();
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
    {
        const QuietSelection quiet(*this);
        QLineEdit::focusInEvent(e);
    }
    FollowCaretBlinking();
    FitWhileFocused();
}

void EditBox::focusOutEvent(QFocusEvent* e) {
    {
        const QuietSelection quiet(*this);
        QLineEdit::focusOutEvent(e);
        // Left for another control by the user, a box reads from its first
        // character, as the program's texts are shown; a caret moved later,
        // by a text the program writes, would be heard as a change of the
        // selection the screen reader last heard. Left for another window
        // (a report, a menu) it keeps its caret for the user's return.
        switch (e->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::MouseFocusReason:
        case Qt::ShortcutFocusReason:
            if (!hasSelectedText()) setCursorPosition(0);
            break;
        default:
            break;
        }
    }
    FollowCaretBlinking();
    FitWhileFocused();
}

void EditBox::keyPressEvent(QKeyEvent* e) {
    if (IsAltChord(*e)) {
        e->ignore();  // left to the window: a menu key or nothing
        return;
    }
    QLineEdit::keyPressEvent(e);
}

bool IsAltChord(const QKeyEvent& key) {
#ifdef Q_OS_MACOS
    return false;  // Option is how characters are typed there
#else
    const Qt::KeyboardModifiers held = key.modifiers();
    return held.testFlag(Qt::AltModifier) && !held.testFlag(Qt::ControlModifier) && !key.text().isEmpty();
#endif
}

void EditBox::FollowCaretBlinking() {
    const bool steady = hasFocus() && text().size() > kSteadyCaretLength;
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
    if (undoHeld_ > kUndoBudget) DropUndoHistory();
}

void EditBox::DropUndoHistory() {
    const int cursor = cursorPosition();
    setText(text());  // the same text: no change is signalled, the history goes
    setCursorPosition(cursor);
    undoHeld_ = 0;
}

namespace {

// Qt's line edit keeps its text this far inside its contents rectangle.
constexpr int kTextMarginX = 2;

// The steps between the stretches tried when even the shortest elided form
// is too wide: each is a font of its own, loaded only for such a text.
constexpr int kStretchStep = 10;

}  // namespace

QRect EditBox::TextLine() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    return r.adjusted(kTextMarginX, 0, -kTextMarginX, 0);
}

// Focused, the box is Qt's own line edit, which scrolls a text too wide for
// it to its caret: a result selected by Tab would read from its middle, as
// another number. So while it has the focus the box takes the widest
// stretch that holds the whole text, as it draws it unfocused, and gives
// its font back when the focus leaves. A text that no stretch holds (a long
// typed one) scrolls as Qt scrolls it.
void EditBox::FitWhileFocused() {
    if (!hasFocus()) {
        if (!unfocusedFont_) return;
        // A font the box only inherited carries no attribute of its own, so
        // the box follows its window's again.
        setFont(*unfocusedFont_);
        unfocusedFont_.reset();
        return;
    }
    const QFont base = unfocusedFont_ ? *unfocusedFont_ : font();
    const int room = TextLine().width() - 1;  // Qt keeps a pixel for the caret
    const auto holds = [&](const QFont& tried) { return QFontMetrics(tried).horizontalAdvance(text()) <= room; };
    const QFont fitted = NarrowedToFit(base, kStretchStep, holds);
    const QFont wanted = holds(fitted) ? fitted : base;
    if (wanted == font()) return;
    if (!unfocusedFont_) unfocusedFont_ = font();
    setFont(wanted);
}

EditBox::Drawn EditBox::DrawnText() const {
    if (hasFocus()) return {text(), font(), true};
    // The text itself wherever it fits, in the box's font first.
    const int room = TextLine().width();
    QString fitted;  // the form in the font that fits, last tried
    const QFont narrowed = NarrowedToFit(font(), kStretchStep, [&](const QFont& tried) {
        const QFontMetrics metrics(tried);
        const QString form = ElideNumber(text(), room, [&](const QString& t) { return metrics.horizontalAdvance(t); });
        if (!form.isEmpty()) fitted = form;
        return !form.isEmpty();
    });
    if (fitted.isEmpty()) return {ShortestElision(text()), narrowed, false};
    return {fitted, narrowed, narrowed.stretch() == font().stretch() && fitted == text()};
}

void EditBox::paintEvent(QPaintEvent* e) {
    const Drawn drawn = DrawnText();
    if (drawn.whole) {
        QLineEdit::paintEvent(e);
        return;
    }
    // The box's frame as Qt draws it, the elided text on its baseline.
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setFont(drawn.font);
    painter.setPen(panel.palette.color(QPalette::Text));
    const QRect line = TextLine();
    painter.setClipRect(line.adjusted(-kTextMarginX, 0, kTextMarginX, 0));
    const QFontMetrics metrics(drawn.font);
    const int top = line.y() + (line.height() - metrics.height() + 1) / 2;
    painter.drawText(QPoint(line.x(), top + metrics.ascent()), drawn.text);
}

bool EditBox::event(QEvent* e) {
    // The whole of a text drawn elided, as a tip: never a tip of its own.
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty() && !DrawnText().whole) {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text(), this);
        return true;
    }
    return QLineEdit::event(e);
}

void EditBox::ShowResult(const QString& result) {
    const bool changed = result != text();
    ShowText(*this, result);
    if (changed) NoteChange(*this, accessibleName() + u' ' + result);
}

void ShowText(QLineEdit& box, const QString& text) {
    // The same text is not written again: Qt would tell a screen reader it
    // was deleted and inserted, which it hears as a change.
    if (box.text() != text) box.setText(text);
    box.setCursorPosition(0);
}

}  // namespace kx
