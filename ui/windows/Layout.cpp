/*
 * Turns layout rows into named, placed child widgets, which their parent owns and deletes.
 */
#include "ui/windows/Layout.h"

#include <QPushButton>

#include "ui/app/Text.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/ShownValue.h"

namespace kx::layout {

QLabel* MakeText(QWidget& parent, const Text& row, const QFont* font) {
    const QRect& p = row.place;
    return MakeLabel(&parent, row.name, ToQString(row.text), p.left(), p.top(), p.width(), p.height(), font);
}

// The row's size holds only until the window first shows; the value then fits itself to its text.
ShownValue* MakeValue(QWidget& parent, const Text& row, const QFont* font) {
    return new ShownValue(&parent, row.name, ToQString(row.text), row.place, font);
}

ListBox* MakeList(QWidget& parent, const CaptionedList& row, int itemHeight) {
    // The items are fetched once, here, so the list keeps what the function returned at creation.
    auto* list = new ListBox(row.items(), itemHeight, &parent);
    list->setObjectName(QString::fromLatin1(row.name));
    list->setGeometry(row.place);
    list->setAccessibleName(ToQString(row.caption.text));
    return list;
}

QPushButton* MakeButton(QWidget& parent, const Button& row) {
    auto* button = new QPushButton(ToQString(row.caption), &parent);
    button->setObjectName(QString::fromLatin1(row.name));
    button->setGeometry(row.place);
    return button;
}

}  // namespace kx::layout
