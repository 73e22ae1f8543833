#pragma once
// The program's place on the desktop: which window system it runs on, the
// windows' icon, and the name of its desktop entry, by which task bars match
// its windows to the entry.
#include <functional>
#include <string>

class QApplication;

namespace kx {

// The desktop entry's name without ".desktop", also the icon's name and the
// AppStream id: the files under dist/ carry it. Set once, as KX_APP_ID in the
// top-level CMakeLists.txt, which hands it to whatever links kxdesktop.
#ifndef KX_APP_ID
#error "KX_APP_ID is not defined: link the kxdesktop library, which defines it"
#endif
inline constexpr const char* DesktopId = KX_APP_ID;

// Whether to run on X11 rather than natively on Wayland: yes when both a
// Wayland and an X11 display are there (XWayland) and the user chose no
// platform, neither by QT_QPA_PLATFORM nor by a -platform argument. A native
// Wayland window cannot place itself, so the windows could neither open
// centred nor reopen where they were left. `env` reads a variable; unset and
// empty are alike.
using EnvReader = std::function<const char*(const char* name)>;
bool PrefersX11(const EnvReader& env, int argc, const char* const* argv);

// Before the application object exists: when PrefersX11 says so, has Qt try
// xcb first (QT_QPA_PLATFORM). Nothing on Windows.
void ChooseWindowSystem(int argc, char** argv);

// Whether libdbus, asked for the session bus, would start one of its own
// (dbus-launch's autolaunch), which outlives the program with files in the
// home and runtime folders: no bus address is set, no bus is at
// $XDG_RUNTIME_DIR/bus (where a systemd user session keeps it, which libdbus
// takes unasked), and there is an X display to start one for.
using SocketTest = std::function<bool(const std::string& path)>;
bool WouldStartSessionBus(const EnvReader& env, const SocketTest& isSocket);

// Before the application object exists: where libdbus would start a session
// bus, gives it an address that reaches none. The program stores nothing and
// starts nothing that outlives it; without a session bus Qt finds no
// accessibility bus either, so nothing is lost. Nothing on Windows.
void StartNoSessionBus();

// For as long as the program runs, a named object by which the setup program
// and the uninstaller find a running copy (a mutex named DesktopId in the
// user's session), so that they never replace or remove its files under it.
// Nothing but on Windows.
void MarkRunning();

// After it exists: the windows' icon (compiled into the program as a Qt
// resource; absent in a binary without it) and the desktop file name.
void SetDesktopIdentity(QApplication& app);

}  // namespace kx
