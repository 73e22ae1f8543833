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
void PlaceWindow(QWidget& window, Placement rule);

}  // namespace kx
