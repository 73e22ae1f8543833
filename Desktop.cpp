#include "Desktop.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace kx {

namespace {

bool IsSet(const EnvReader& env, const char* name) {
    const char* value = env(name);
    return value && *value;
}

// Qt takes "-platform NAME" and "--platform NAME".
bool NamesPlatform(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i)
        if (argv[i] && (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0))
            return true;
    return false;
}

// The window icon's sizes compiled into the program: the folders NxN under
// :/icons, smallest first; none in a binary without the resources.
std::vector<int> CompiledIconSizes() {
    std::vector<int> sizes;
    for (const QString& folder : QDir(QStringLiteral(":/icons")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const int size = folder.section(u'x', 0, 0).toInt(&ok);
        if (ok && size > 0 && folder == QStringLiteral("%1x%1").arg(size)) sizes.push_back(size);
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

}  // namespace

bool PrefersX11(const EnvReader& env, int argc, const char* const* argv) {
    return IsSet(env, "WAYLAND_DISPLAY") && IsSet(env, "DISPLAY") && !IsSet(env, "QT_QPA_PLATFORM") &&
           !NamesPlatform(argc, argv);
}

void ChooseWindowSystem(int argc, char** argv) {
#ifdef Q_OS_WIN
    // One window system, and no xcb plugin to ask for (under wine DISPLAY is
    // set all the same).
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#else
    // Wayland stays the fallback should the X server not answer.
    if (PrefersX11([](const char* name) { return std::getenv(name); }, argc, argv))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
#endif
}

bool WouldStartSessionBus(const EnvReader& env, const SocketTest& isSocket) {
    if (IsSet(env, "DBUS_SESSION_BUS_ADDRESS") || !IsSet(env, "DISPLAY")) return false;
    return !IsSet(env, "XDG_RUNTIME_DIR") || !isSocket(std::string(env("XDG_RUNTIME_DIR")) + "/bus");
}

void StartNoSessionBus() {
#ifndef Q_OS_WIN
    const auto isSocket = [](const std::string& path) {
        struct stat info;
        return stat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
    };
    // An address libdbus reads as no bus: it starts none for it.
    if (WouldStartSessionBus([](const char* name) { return std::getenv(name); }, isSocket))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

void MarkRunning() {
#ifdef Q_OS_WIN
    // Held until the process ends, when Windows closes it: a copy that
    // crashes leaves no stale mark.
    static const HANDLE mark = [] {
        const QString name = QLatin1String(DesktopId);
        return CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t*>(name.utf16()));
    }();
    (void)mark;
#endif
}

void SetDesktopIdentity(QApplication& app) {
    // The window carries every size compiled in: the ones a title bar, task
    // bar or window switcher draws, as KX_WINDOW_ICON_SIZES in the top-level
    // CMakeLists.txt chooses them. Larger ones come from the installed icon
    // theme through the desktop entry.
    QIcon icon;
    for (int size : CompiledIconSizes()) {
        const QString file = QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(QLatin1String(DesktopId));
        if (QFile::exists(file)) icon.addFile(file, QSize(size, size));
    }
    if (!icon.isNull()) app.setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QLatin1String(DesktopId));
}

}  // namespace kx
