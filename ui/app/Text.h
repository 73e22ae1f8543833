#pragma once
// Core texts are UTF-16 like QString: no conversion, only a copy.
#include <QString>
#include <string_view>

namespace kx {

inline QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kx
