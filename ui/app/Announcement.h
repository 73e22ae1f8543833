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

// Notes that `control` shows a new value, in words ("Capacitor 1 KRE9-20"):
// the changes one handler makes are said together, in one announcement for
// the control's window, when the handler returns through the application's
// dispatch point. A value is noted by the control that shows it, so no
// handler keeps books of what it showed before.
void NoteChange(QWidget& control, const QString& change);

// The dispatch point's side: a handler starts, and returns having failed or
// not. The changes it noted are said as it returns, or dropped when it
// failed, since its failure report is what is heard then. Events that the
// handler causes on the way run as handlers of their own, inside it; what
// it noted waits for its own return.
void BeginHandler() noexcept;
void EndHandler(bool failed) noexcept;

// What carries an announcement of an active window; tests put a recorder in
// its place. Returns the one it replaces.
using Announcer = std::function<void(QWidget& window, const QString& message)>;
Announcer SetAnnouncer(Announcer announcer);

}  // namespace kx
