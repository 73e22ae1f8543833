#pragma once
// The text interface of a control that shows one line of text it never lets
// the user edit (a shown value, a combo box's current entry): a screen reader
// reads its value from here. The text is read-only, one run, without a caret
// or a selection, placed on the control as a whole.
#include <QAccessible>
#include <QRect>
#include <QString>

namespace kx {

class ReadOnlyTextAccessible : public QAccessibleTextInterface {
public:
    QString text(int start, int end) const override;
    int characterCount() const override;
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QString attributes(int offset, int* start, int* end) const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString textAtOffset(int offset, QAccessible::TextBoundaryType, int* start, int* end) const override;
    QString textBeforeOffset(int, QAccessible::TextBoundaryType, int* start, int* end) const override;
    QString textAfterOffset(int, QAccessible::TextBoundaryType, int* start, int* end) const override;

protected:
    // The text as the control shows it.
    virtual QString ShownText() const = 0;
    // Where it shows, on the screen.
    virtual QRect ShownArea() const = 0;
};

}  // namespace kx
