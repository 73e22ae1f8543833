#include "ui/app/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "ui/app/Application.h"

namespace kx {

void PlaceWindow(QWidget& window, Placement rule) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect desktop = screen->virtualGeometry();
    QRect area;
    switch (rule) {
        case Placement::DesktopCenter: area = desktop; break;
        case Placement::ScreenCenter: area = screen->availableGeometry(); break;
        case Placement::MainFormCenter: {
            QWidget* main = Application::Instance() ? Application::Instance()->MainForm() : nullptr;
            area = main ? main->frameGeometry() : desktop;
            break;
        }
    }
    QSize outer;
    if (window.testAttribute(Qt::WA_WState_Created) && window.isVisible()) {
        outer = window.frameGeometry().size();
    } else {
        // Before the first showing: create the platform window so that its
        // frame is known where the platform can tell it before mapping.
        if (!window.windowHandle()) window.winId();
        const QMargins frame = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
        outer = window.size().grownBy(frame);
    }
    int left = area.left() + (area.width() - outer.width()) / 2;
    int top = area.top() + (area.height() - outer.height()) / 2;
    left = std::max(left, desktop.left());
    top = std::max(top, desktop.top());
    // move() places the outer frame's top left corner.
    window.move(left, top);
}

}  // namespace kx
