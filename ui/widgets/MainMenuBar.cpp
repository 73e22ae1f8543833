#include "ui/widgets/MainMenuBar.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QShortcut>
#include <QStatusTipEvent>
#include <QStyleOptionMenuItem>

#include "ui/widgets/MenuEntryAccessible.h"

namespace kx {

// Watches every mouse press of the application while the bar is in keyboard
// mode: a click on the window's body, on a title or in another window ends
// the mode, as the keyboard's Esc does, and with it the hint it showed. (Its
// own object: the bar's own filter on the application comes and goes with
// Qt's Alt handling.)
class MainMenuBar::ClickWatch : public QObject {
public:
    explicit ClickWatch(MainMenuBar& bar) : QObject(&bar), bar_(bar) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
            if (bar_.InKeyboardMode()) bar_.LeaveKeyboardMode();
            break;
        default:
            break;
        }
        return false;
    }

private:
    MainMenuBar& bar_;
};

MainMenuBar::MainMenuBar(QMainWindow& window) {
    UseMenuEntryAccessible();
    new ClickWatch(*this);
    window.setMenuBar(this);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, &MainMenuBar::ToggleKeyboardMode);
}

bool MainMenuBar::InKeyboardMode() const { return hasFocus() && activeAction() != nullptr; }

// Qt's bar enters and leaves keyboard mode on a lone Alt tap, watched on the
// window. F10 taps Alt there, so both keys behave alike in every state.
void MainMenuBar::ToggleKeyboardMode() {
    QWidget* window = parentWidget();
    if (!window || !isVisible()) return;
    QKeyEvent check(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(window, &check);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(window, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &up);
    DropStaleFocus();
}

// Losing the focus ends Qt's keyboard mode and its highlight; the hint of the
// title it highlighted goes with it.
void MainMenuBar::LeaveKeyboardMode() {
    if (!hasFocus()) return;
    clearFocus();
    QStatusTipEvent noHint{QString()};
    QCoreApplication::sendEvent(this, &noHint);
}

// Qt keeps the focus on the bar after keyboard mode ends when no control had it
// before; letters typed then would still open menus. Nothing highlighted and
// no menu open means the mode is over.
void MainMenuBar::DropStaleFocus() {
    if (!hasFocus() || activeAction() || QApplication::activePopupWidget()) return;
    clearFocus();
    // Nothing else takes the focus in the window: a screen reader is told that
    // the window itself has it again, or it would go on presenting the bar as
    // focused while the bar no longer takes arrows or letters.
    QWidget* window = this->window();
    if (!QApplication::focusWidget() && window->isActiveWindow()) {
        QAccessibleEvent focus(window, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

// The style draws a title as highlighted only while its menu is open; in
// keyboard mode the highlighted title must show too.
void MainMenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenuBar::initStyleOption(option, action);
    if ((option->state & QStyle::State_Selected) && hasFocus()) option->state |= QStyle::State_Sunken;
}

bool MainMenuBar::event(QEvent* e) {
    // A title merely hovered, with no menu open, shows no hint.
    if (e->type() == QEvent::StatusTip && quietHints_) return true;
    return QMenuBar::event(e);
}

bool MainMenuBar::eventFilter(QObject* watched, QEvent* e) {
    const bool result = QMenuBar::eventFilter(watched, e);
    if (e->type() == QEvent::KeyRelease) DropStaleFocus();
    return result;
}

void MainMenuBar::mouseMoveEvent(QMouseEvent* e) {
    // With no menu open and the bar not in keyboard mode a move only
    // highlights: the hint it would send is dropped in event().
    quietHints_ = !QApplication::activePopupWidget() && !hasFocus();
    QMenuBar::mouseMoveEvent(e);
    quietHints_ = false;
}

void MainMenuBar::keyPressEvent(QKeyEvent* e) {
    QMenuBar::keyPressEvent(e);
    DropStaleFocus();
}

void MainMenuBar::focusInEvent(QFocusEvent* e) {
    QMenuBar::focusInEvent(e);
    // Coming back to a window whose last focus was the bar after its keyboard
    // mode ended: give the focus up once the activation has settled.
    QMetaObject::invokeMethod(this, &MainMenuBar::DropStaleFocus, Qt::QueuedConnection);
}

}  // namespace kx
