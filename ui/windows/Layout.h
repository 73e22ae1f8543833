#pragma once
// The rows the tool windows' layouts are written in: each component with its
// object name, its first text and its place in its parent.
#include <QRect>
#include <QStringList>
#include <string_view>

class QFont;
class QLabel;
class QPushButton;
class QWidget;

namespace kx {
class ListBox;
class ShownValue;
}  // namespace kx

namespace kx::layout {

// A fixed text, or a value's first text.
struct Text {
    const char* name;
    std::u16string_view text;
    QRect place;
};

// A list under or beside its caption, which names it for a screen reader.
struct CaptionedList {
    Text caption;
    const char* name;
    QStringList (*items)();
    QRect place;
};

struct Button {
    const char* name;
    std::u16string_view caption;
    QRect place;
};

// Each in the parent's font unless one is given.
QLabel* MakeText(QWidget& parent, const Text& row, const QFont* font = nullptr);
ShownValue* MakeValue(QWidget& parent, const Text& row, const QFont* font = nullptr);
// The list alone; its caption is made apart, so that a window keeps its
// captions ahead of its lists.
ListBox* MakeList(QWidget& parent, const CaptionedList& row, int itemHeight);
QPushButton* MakeButton(QWidget& parent, const Button& row);

}  // namespace kx::layout
