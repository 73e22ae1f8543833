/*
 * Presents one shown line as accessible text, built entirely on the ShownText and ShownArea that a
 * subclass supplies.
 */
#include "ui/widgets/ReadOnlyTextAccessible.h"

#include <algorithm>

namespace kx {

QString ReadOnlyTextAccessible::text(int start, int end) const { return ShownText().mid(start, end - start); }

int ReadOnlyTextAccessible::characterCount() const { return static_cast<int>(ShownText().size()); }

// The run reaches past the offset even at the end of the text: for "100" and offset 3 it is 0 to
// 4.
QString ReadOnlyTextAccessible::attributes(int offset, int* start, int* end) const {
    *start = 0;
    *end = std::max(characterCount(), offset + 1);
    return QString();
}

QRect ReadOnlyTextAccessible::characterRect(int offset) const {
    if (offset < 0 || offset >= characterCount()) return QRect();
    return ShownArea();
}

// Whatever the boundary asked for, the unit is the whole line; the offset just past the last
// character still gets it.
QString ReadOnlyTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType, int* start, int* end) const {
    *start = 0;
    *end = characterCount();
    return offset >= 0 && offset <= *end ? ShownText() : QString();
}

QString ReadOnlyTextAccessible::textBeforeOffset(int, QAccessible::TextBoundaryType, int* start, int* end) const {
    *start = *end = 0;
    return QString();
}

QString ReadOnlyTextAccessible::textAfterOffset(int, QAccessible::TextBoundaryType, int* start, int* end) const {
    *start = *end = characterCount();
    return QString();
}

}  // namespace kx
