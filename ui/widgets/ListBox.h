#pragma once
// A single-selection list box: the user moves the one selected item by mouse
// or keyboard but can never clear it; code selects without notifying. A
// screen reader hears the selected item as the focus enters the list, as a
// sighted user sees it highlighted.
#include <QListWidget>
#include <QStringList>

namespace kx {

class ListBox : public QListWidget {
public:
    // The frame's width, in pixels: a line of one pixel on an already
    // highlighted row is too faint to tell a focused list from another.
    static constexpr int kFocusFrameWidth = 2;

    ListBox(const QStringList& items, int itemHeight, QWidget* parent);

    int ItemIndex() const { return currentRow(); }
    // Selects by code: currentRowChanged is not emitted, so no click handler runs.
    void SetItemIndex(int index);

protected:
    // The selected item highlighted while the window is active, focused or
    // not, as the platform's list boxes show it: Qt draws an unfocused list's
    // selection as in an inactive window (light grey on white on Windows).
    void initViewItemOption(QStyleOptionViewItem* option) const override;
    // The focus entering the list is said with its selected item.
    void focusInEvent(QFocusEvent* e) override;
    // A focused list marks its current item with a frame that stands out
    // from the highlight and from the list around it.
    void paintEvent(QPaintEvent* e) override;
    // One column: Left and Right move the selection as Up and Down do.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    void TellFocusedItem();
};

}  // namespace kx
