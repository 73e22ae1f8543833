#pragma once
// Room for every text a window shows, in the fonts it is drawn in. The
// windows' places and sizes were drawn for Windows' fonts at 96 dpi; other
// fonts, and the same fonts at another DPI, run wider (bitmap faces step to
// the next size, hinting rounds), and a caption is then cut off or squeezed.
// The cure scales the window's places as a whole, wider or taller only, by
// the least factor that gives every text its room: a window whose texts fit
// keeps its places exactly.
class QWidget;

namespace kx {

struct RoomScale {
    double x = 1, y = 1;
    bool operator==(const RoomScale&) const = default;
};

// By how much the window's places must grow for every caption, label, group
// title and list item to have the room its text needs (at least 1 each).
RoomScale RoomNeeded(const QWidget& window);

// Grows the window's places by RoomNeeded: each control's edges scaled (a
// control that holds its controls by a layout leaves them to it), the
// window's size too, and each label sized to its text again in its full-width
// font. Returns what it applied.
RoomScale GiveTextsRoom(QWidget& window);

}  // namespace kx
