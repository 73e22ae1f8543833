#pragma once
// How a text is drawn in a room too narrow for it, so that what shows can
// never be read as another number. Its sign, the digits before its decimal
// symbol and its exponent always show; digits after the decimal symbol are
// left out from the right, with "…" where they were:
//   "-1.23456789012345E-26" in room for 12 characters: "-1.2345…E-26".
#include <QString>
#include <functional>

namespace kx {

// The width a text is drawn in.
using TextWidth = std::function<int(const QString&)>;

// `text` itself when it fits `room`, else the longest elided form that fits;
// an empty string when not even the shortest does.
QString ElideNumber(const QString& text, int room, const TextWidth& width);

// The shortest elided form: what is drawn when nothing fits.
QString ShortestElision(const QString& text);

}  // namespace kx
