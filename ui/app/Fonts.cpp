#include "ui/app/Fonts.h"

namespace kx {

QFont WindowFont(const QString& family, int pixelHeight, bool bold) {
    QFont font(family);
    // The missing Windows faces are closest in width to Arial's metrics.
    font.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

}  // namespace kx
