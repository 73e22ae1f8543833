#include "ui/app/Placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "ui/app/Application.h"

namespace kx {

namespace {

// On X11 a window's frame is unknown until the window manager has framed it;
// windows of one program normally share one frame style.
QMargins lastFrameSeen;

QMargins FrameOf(const QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (handle && window.isVisible() && handle->isExposed()) return handle->frameMargins();
    return lastFrameSeen;
}

// Waits for the first exposure of a freshly shown window, then places it once
// more with its real frame; an event filter on the native window runs before
// the window paints.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget& window, Placement rule) : QObject(window.windowHandle()), window_(&window), rule_(rule) {
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* handle = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && handle->isExposed()) {
            handle->removeEventFilter(this);
            deleteLater();
            if (window_) {
                const QMargins frame = handle->frameMargins();
                if (!frame.isNull()) lastFrameSeen = frame;
                PlaceWindow(*window_, rule_);
            }
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    Placement rule_;
};

}  // namespace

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
            area = main && main != &window ? main->frameGeometry() : desktop;
            break;
        }
    }
    const QMargins frame = FrameOf(window);
    const QSize outer = window.size().grownBy(frame);
    int left = area.left() + (area.width() - outer.width()) / 2;
    int top = area.top() + (area.height() - outer.height()) / 2;
    // Wider or taller than the work area (a small screen, a large scale):
    // centred, its title bar and top row would start off the screen; it
    // starts at the work area's edge instead, and runs off the far one.
    const QRect work = screen->availableGeometry();
    if (outer.width() > work.width()) left = work.left();
    if (outer.height() > work.height()) top = work.top();
    left = std::max(left, desktop.left());
    top = std::max(top, desktop.top());
    if (window.isVisible()) {
        // Shown: move() takes the frame's corner, as the platform knows it.
        if (window.frameGeometry().topLeft() != QPoint(left, top)) window.move(left, top);
    } else {
        // Not created yet: move() records the frame's corner, and the native
        // window is created with that position, even (0, 0), sent to the
        // window manager.
        window.move(left, top);
    }
}

void PlaceAgainWhenFrameKnown(QWidget& window, Placement rule) {
    if (window.windowHandle()) new FrameWatch(window, rule);
}

}  // namespace kx
