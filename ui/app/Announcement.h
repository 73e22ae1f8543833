#pragma once
// Tells the user of a screen reader what changed where the focus is not: a
// result that follows a keystroke or a selection. The focus stays where it
// is; the message is spoken once, as it is announced.
#include <QString>
#include <functional>

class QWidget;

namespace kx {

// Announces `message` for `window` while that window is active (a window that
// is only appearing is read out whole by the screen reader anyway). The
// message is carried by a notification object of the window that shows for
// the occasion: Qt's bridge to the Linux accessibility bus passes that on with
// its text, where it passes a changed name or description of the focused
// control only as a reference the screen reader cannot speak.
void Announce(QWidget& window, const QString& message);

// What carries an announcement of an active window; tests put a recorder in
// its place. Returns the one it replaces.
using Announcer = std::function<void(QWidget& window, const QString& message)>;
Announcer SetAnnouncer(Announcer announcer);

}  // namespace kx
