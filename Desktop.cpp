#include "Desktop.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <cstdlib>
#include <cstring>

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

void SetDesktopIdentity(QApplication& app) {
    // The window carries the sizes a title bar, task bar or window switcher
    // draws; larger ones come from the installed icon theme through the
    // desktop entry. Qt decodes every size it is given at once and the
    // window sends them all to the X server as it is mapped: 128 and 256
    // pixels would be nine tenths of that data and add a few milliseconds to
    // start-up.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        const QString file = QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(QLatin1String(DesktopId));
        if (QFile::exists(file)) icon.addFile(file, QSize(size, size));
    }
    if (!icon.isNull()) app.setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QLatin1String(DesktopId));
}

}  // namespace kx
