#pragma once
// Core texts are UTF-16 like QString: no conversion, only a copy.
#include <QString>
#include <QStringList>
#include <functional>
#include <string_view>

namespace kx {

inline QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// A list's items from the core's rows, in row order: each row's caption, as
// caption takes it from the row. A row with an empty caption has no item.
template <class Rows, class Caption>
QStringList ListItems(const Rows& rows, Caption caption) {
    QStringList items;
    for (const auto& row : rows) {
        const std::u16string_view text = std::invoke(caption, row);
        if (!text.empty()) items << ToQString(text);
    }
    return items;
}

}  // namespace kx
