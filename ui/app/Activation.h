#pragma once
// The active window and its focused control, taken before a modal showing or
// a failure report and given back after it.
#include <QPointer>
#include <QWidget>

namespace kx {

struct ActiveWindow {
    QPointer<QWidget> window;
    QPointer<QWidget> focus;

    static ActiveWindow Current();
    // Activates the window again, if it is still shown, with its focus.
    void Restore() const;
};

}  // namespace kx
