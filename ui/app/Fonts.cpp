#include "ui/app/Fonts.h"

#include <QFontDatabase>
#include <system_error>

#if !defined(_WIN32) && __has_include(<dlfcn.h>)
#include <dlfcn.h>
#include <locale.h>
#define KX_FONTCONFIG_AHEAD 1
#endif

namespace kx {

namespace {

// The missing Windows faces are closest in width to Arial's metrics.
QStringList Substitutes() {
    return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")};
}

bool Installed(const QString& family) {
    // The installed families do not change while the program runs.
    static const QStringList installed = QFontDatabase::families();
    const QString offered = family + QStringLiteral(" [");  // as several foundries' family is listed
    for (const QString& name : installed)
        if (name.compare(family, Qt::CaseInsensitive) == 0 || name.startsWith(offered, Qt::CaseInsensitive))
            return true;
    return false;
}

}  // namespace

QFont WindowFont(const QString& family, int pixelHeight, bool bold) {
    QFont font(family);
    // A family that is not installed is left out of the list rather than
    // put first: Qt would look for it again for every new font, and ask
    // fontconfig for its substitutes each time before taking ours, which
    // render the same. Windows' families named alike then share one font
    // (Tahoma and MS Sans Serif at one height are the same face here),
    // loaded once.
    QStringList families = Substitutes();
    if (Installed(family)) families.prepend(family);
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

FontConfigAhead::FontConfigAhead() {
#ifdef KX_FONTCONFIG_AHEAD
    // Qt's font support on this platform is linked to fontconfig, which is
    // loaded with it; nothing is loaded here that Qt would not load.
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!init) return;
    try {
        thread_ = std::thread([init] {
            // A locale of the thread's own: the application object sets the
            // process's locale meanwhile, and the configuration's numbers
            // read the same in any locale.
            const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
            const locale_t before = c ? uselocale(c) : locale_t(nullptr);
            init();  // safe beside other threads; a second call finds it loaded
            if (c) {
                uselocale(before);
                freelocale(c);
            }
        });
    } catch (const std::system_error&) {
        // No thread: Qt loads the configuration itself when it needs it.
    }
#endif
}

FontConfigAhead::~FontConfigAhead() { Wait(); }

void FontConfigAhead::Wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace kx
