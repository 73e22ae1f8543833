#pragma once
// The windows' fonts, named as the original desktop names them.
#include <QFont>
#include <QString>
#include <QStringList>

namespace kx {

// A font by family and character height in pixels; a missing family falls back
// to the nearest sans serif at the same height.
QFont WindowFont(const QString& family, int pixelHeight, bool bold = false);

}  // namespace kx
