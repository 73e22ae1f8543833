#include "ui/app/WindowFrame.h"

#include <QGuiApplication>
#include <QWidget>

#if __has_include(<xcb/xcb.h>) && defined(KX_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#define KX_FRAME_HINTS_X11 1
#endif

namespace kx {

FrameButtons FrameButtons::Of(const QWidget& window) {
    const Qt::WindowFlags flags = window.windowFlags();
    FrameButtons b{};
    b.resize = window.minimumSize() != window.maximumSize();
    b.minimize = flags.testFlag(Qt::WindowMinimizeButtonHint);
    b.maximize = b.resize && flags.testFlag(Qt::WindowMaximizeButtonHint);
    b.menu = b.minimize || b.maximize;
    return b;
}

void FrameButtons::MotifHints(std::uint32_t (&hints)[5]) const {
    // The Motif window manager hints, as every X11 window manager reads them.
    enum : std::uint32_t { Functions = 1, Decorations = 2 };
    enum : std::uint32_t { FuncResize = 2, FuncMove = 4, FuncMinimize = 8, FuncMaximize = 16, FuncClose = 32 };
    enum : std::uint32_t {
        DecorBorder = 2, DecorResizeHandle = 4, DecorTitle = 8, DecorMenu = 16, DecorMinimize = 32,
        DecorMaximize = 64
    };
    // The resize handle stays drawn as Qt asks for it on every titled window:
    // it changes no button, and all windows of the program keep one frame
    // style, which placement relies on before a frame is known.
    std::uint32_t functions = FuncMove | FuncClose, decorations = DecorBorder | DecorResizeHandle | DecorTitle;
    if (resize) functions |= FuncResize;
    if (minimize) functions |= FuncMinimize, decorations |= DecorMinimize;
    if (maximize) functions |= FuncMaximize, decorations |= DecorMaximize;
    if (menu) decorations |= DecorMenu;
    hints[0] = Functions | Decorations;
    hints[1] = functions;
    hints[2] = decorations;
    hints[3] = 0;
    hints[4] = 0;
}

void UseFixedFrame(QWidget& window) {
#ifdef Q_OS_WIN
    if (!window.testAttribute(Qt::WA_WState_Created) && window.isWindow())
        window.setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
#else
    (void)window;
#endif
}

void SetClientSize(QWidget& window, int width, int height) {
    if (window.minimumSize() == window.maximumSize()) window.setFixedSize(width, height);
    else window.resize(width, height);
}

void AskForFrame(QWidget& window) {
#ifdef KX_FRAME_HINTS_X11
    // Only on the X11 platform itself (the offscreen one offers the same
    // interface without a connection).
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window.isWindow()) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    static const xcb_atom_t atom = [connection] {
        const char name[] = "_MOTIF_WM_HINTS";
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return found;
    }();
    if (atom == XCB_ATOM_NONE) return;
    std::uint32_t hints[5];
    FrameButtons::Of(window).MotifHints(hints);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom, atom,
                        32, 5, hints);
    xcb_flush(connection);
#else
    (void)window;
#endif
}

}  // namespace kx
