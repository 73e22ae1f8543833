#include "ui/app/Activation.h"

#include <QApplication>
#include <QMenuBar>

namespace kx {

namespace {

// A menu bar has the focus only while the user moves through it with the
// keyboard; a window left through one of its commands comes back without it.
// Given back, the bar would be announced as focused ("menu bar") while it no
// longer takes arrows or letters.
bool IsMenuBar(const QWidget* widget) { return qobject_cast<const QMenuBar*>(widget) != nullptr; }

}  // namespace

ActiveWindow ActiveWindow::Current() {
    QWidget* focus = QApplication::focusWidget();
    return {QApplication::activeWindow(), IsMenuBar(focus) ? nullptr : focus};
}

void ActiveWindow::Restore() const {
    if (!window || !window->isVisible()) return;
    // The window would otherwise hand its remembered focus back to the bar
    // as it is activated.
    if (QWidget* remembered = window->focusWidget(); IsMenuBar(remembered)) remembered->clearFocus();
    window->activateWindow();
    if (focus && focus->window() == window) focus->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace kx
