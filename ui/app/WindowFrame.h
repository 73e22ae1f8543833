#pragma once
// The buttons of a window's frame, asked of the window manager exactly. Qt
// tells an X11 window manager (through _MOTIF_WM_HINTS) that every titled
// window can be resized, and gives a window with a close button a window menu
// as well: a fixed dialog frame with only a close button cannot be asked for.
// Elsewhere the window system draws what Qt's window flags say.
#include <cstdint>

class QWidget;

namespace kx {

// What the frame offers, from the window's flags and size: moving and closing
// always; resizing when its minimum and maximum sizes differ (the handle is
// drawn either way, as Qt asks for it); minimising and
// maximising (a resizable window only) when it has those buttons; the window
// menu only beside a minimise or maximise button.
struct FrameButtons {
    bool resize, minimize, maximize, menu;
    static FrameButtons Of(const QWidget& window);
    // The Motif hints: flags, functions, decorations, input mode, status.
    void MotifHints(std::uint32_t (&hints)[5]) const;
};

// A window that cannot be resized gets a fixed frame on Windows, which
// otherwise draws a sizing border with sizing cursors on every titled
// window. Call before its native window is made (before winId() or the first
// show). Nothing elsewhere: there AskForFrame reads the size.
void UseFixedFrame(QWidget& window);

// Sets the size of the window's client area (all of it but the frame); a
// window of fixed size stays fixed, at the new size.
void SetClientSize(QWidget& window, int width, int height);

// Asks for them; call as the window is shown (its native window exists). Does
// nothing but on X11.
void AskForFrame(QWidget& window);

}  // namespace kx
