#pragma once
// A single-selection list box: the user moves the one selected item by mouse
// or keyboard but can never clear it; code selects without notifying.
#include <QListWidget>
#include <QStringList>

namespace kx {

class ListBox : public QListWidget {
public:
    ListBox(const QStringList& items, int itemHeight, QWidget* parent);

    int ItemIndex() const { return currentRow(); }
    // Selects by code: currentRowChanged is not emitted, so no click handler runs.
    void SetItemIndex(int index);

protected:
    // One column: Left and Right move the selection as Up and Down do.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
};

}  // namespace kx
