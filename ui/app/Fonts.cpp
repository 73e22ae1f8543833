#include "ui/app/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>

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

void UseSystemFont(QWidget& control) {
#ifdef Q_OS_WIN
    control.setFont(QApplication::font(&control));
#else
    (void)control;
#endif
}

QFont NarrowedToFit(const QFont& font, int step, const std::function<bool(const QFont&)>& fits) {
    if (fits(font)) return font;
    QFont narrowed = font;
    const auto at = [&](int steps) -> const QFont& {
        narrowed.setStretch(QFont::Unstretched - step * steps);
        return narrowed;
    };
    // The fewest steps that fit lie in [fewest, most]; most when none does.
    int fewest = 1, most = (QFont::Unstretched - kNarrowestStretch) / step;
    while (fewest < most) {
        const int middle = (fewest + most) / 2;
        if (fits(at(middle))) most = middle;
        else fewest = middle + 1;
    }
    return at(most);
}

}  // namespace kx
