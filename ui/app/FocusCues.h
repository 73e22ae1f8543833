#pragma once
// Where the focus is, shown from the moment a window opens from the
// keyboard. Qt's styles mark the focused control only after a Tab in that
// window; a window opened from the menu by keys showed no mark until the
// user pressed one. As on the platform the program was written for, a
// window opened by a key shows its focus mark at once, and one opened by a
// click shows it from the first key that moves the focus.
class QPushButton;
class QWidget;

namespace kx {

// Follows which kind of input, keys or mouse buttons, the user pressed
// last. Installed once, by the first call.
void FollowInputKind();

// Whether the last press the user made was a key.
bool LastPressWasKey();

// Marks the window's focused control, or leaves that to the first key that
// moves the focus, by how the user opened it (the last press).
void ShowFocusCuesByLastPress(QWidget& window);

// When a button's plain focus mark shows: with the window's other marks, or
// whenever it has the focus.
enum class FocusMarkWhen { WithTheWindowsMarks, Always };

// A default push button's focus mark, drawn plainly: the style outlines a
// default button whether it has the focus or not, so its own mark tells
// nothing. A solid line in the button's text colour (far above 3:1 against
// its face) is drawn inside its bevel while it has the focus.
void MarkFocusPlainly(QPushButton& button, FocusMarkWhen when);

}  // namespace kx
