#pragma once
// A tool bar that keeps its height with no button shown; an empty Qt tool bar
// would shrink to its handle.
#include <QToolBar>

namespace kx {

class StripToolBar : public QToolBar {
public:
    StripToolBar(const QString& title, int height) : QToolBar(title), height_(height) {}
    QSize sizeHint() const override { return {QToolBar::sizeHint().width(), height_}; }
    QSize minimumSizeHint() const override { return {QToolBar::minimumSizeHint().width(), height_}; }

private:
    int height_;
};

}  // namespace kx
