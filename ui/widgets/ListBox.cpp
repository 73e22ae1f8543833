#include "ui/widgets/ListBox.h"

#include <QAccessible>
#include <QPainter>
#include <QPen>
#include <QSignalBlocker>

namespace kx {

ListBox::ListBox(const QStringList& items, int itemHeight, QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    for (const QString& text : items) {
        auto* item = new QListWidgetItem(text, this);
        item->setSizeHint(QSize(1, itemHeight));
    }
}

void ListBox::SetItemIndex(int index) {
    const QSignalBlocker quiet(this);
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

void ListBox::initViewItemOption(QStyleOptionViewItem* option) const {
    QListWidget::initViewItemOption(option);
    if (isActiveWindow()) option->state |= QStyle::State_Active;
}

void ListBox::focusInEvent(QFocusEvent* e) {
    QListWidget::focusInEvent(e);
    // Qt tells only that the list has the focus, and Orca then says the
    // number of items; the item that has it is what the user needs to hear.
    // Qt tells the list's focus after this handler: the item's comes after.
    QMetaObject::invokeMethod(this, [this] { TellFocusedItem(); }, Qt::QueuedConnection);
}

void ListBox::paintEvent(QPaintEvent* e) {
    QListWidget::paintEvent(e);
    if (!hasFocus() || !currentItem()) return;
    // In the text's colour, which reads on both the list's base and the
    // highlight (black on white and on the highlight's blue: 21:1 and over
    // 5:1 in the default palette).
    QPainter painter(viewport());
    QPen pen(palette().color(QPalette::Active, QPalette::Text), kFocusFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int inset = kFocusFrameWidth / 2;
    painter.drawRect(visualItemRect(currentItem()).adjusted(inset, inset, -inset, -inset));
}

void ListBox::TellFocusedItem() {
    if (!hasFocus() || !QAccessible::isActive() || currentRow() < 0) return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(currentRow());
    QAccessible::updateAccessibility(&focus);
}

QModelIndex ListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (action == MoveLeft) action = MoveUp;
    if (action == MoveRight) action = MoveDown;
    return QListWidget::moveCursor(action, modifiers);
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    // Ctrl+click or Ctrl+Space on the selected item would deselect it, and a
    // press outside every item would select nothing: keep the selection.
    if (!index.isValid() || command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

}  // namespace kx
