#pragma once
// The main window's menu bar as desktop users know it: F10, or Alt pressed and
// released alone, puts it in keyboard mode with the first title highlighted
// (arrows move, Enter opens, Esc leaves, and any mouse click anywhere ends
// it); its hints reach the status bar only while a menu is open or the bar is
// in keyboard mode, never on mere hover.
#include <QMenuBar>

class QMainWindow;

namespace kx {

class MainMenuBar : public QMenuBar {
public:
    // Installs itself as window's menu bar and binds F10 there.
    explicit MainMenuBar(QMainWindow& window);

    // Enters keyboard mode, or leaves it when the bar is already in it.
    void ToggleKeyboardMode();
    void LeaveKeyboardMode();
    // A title is highlighted and the keys go to the bar.
    bool InKeyboardMode() const;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    class ClickWatch;

    void DropStaleFocus();
    bool quietHints_ = false;
};

}  // namespace kx
