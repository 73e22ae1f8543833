#include "ui/app/Activation.h"

#include <QApplication>

namespace kx {

ActiveWindow ActiveWindow::Current() { return {QApplication::activeWindow(), QApplication::focusWidget()}; }

void ActiveWindow::Restore() const {
    if (!window || !window->isVisible()) return;
    window->activateWindow();
    if (focus && focus->window() == window) focus->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace kx
