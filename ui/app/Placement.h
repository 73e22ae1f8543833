#pragma once
// Where a window lands at its first showing.
class QWidget;

namespace kx {

enum class Placement {
    DesktopCenter,   // centred on the rectangle spanning all monitors
    ScreenCenter,    // centred on the primary screen's work area
    MainFormCenter,  // centred over the main window
};

// Places a top-level window by its rule, using its outer size (frame
// included); halving drops the remainder; never left of or above the desktop.
// A window wider (taller) than the primary screen's work area starts at the
// work area's left (top) edge instead, so that its title bar is on screen.
// Called before the window's first showing, it must come before its native
// window is created: then the position is always sent to the window manager,
// as the outer frame's top left corner. The frame of a window not shown yet is
// taken to be the last frame seen on any window of the program (none at the
// very first showing).
void PlaceWindow(QWidget& window, Placement rule);

// Called right after a window's first show(): when its first exposure shows
// the window manager's real frame, places it again by its rule if it is not
// where that frame puts it, before anything is painted in it.
void PlaceAgainWhenFrameKnown(QWidget& window, Placement rule);

}  // namespace kx
