#pragma once
// A tool window or the About box: created once, hidden, shown modally, hidden
// (not destroyed) when closed. Its handlers run through the application's
// dispatch point.
#include <QDialog>
#include <functional>
#include <vector>

#include "ui/app/Application.h"
#include "ui/app/Placement.h"
#include "ui/app/TextRoom.h"

namespace kx {

// How a modal showing ended; none while it lasts.
enum class ModalResult { None = 0, Ok = 1, Cancel = 2 };

class Form : public QDialog {
public:
    explicit Form(Placement placement, QWidget* parent = nullptr);

    // Handlers bound like a window's events; each runs through the dispatch point.
    std::function<void()> OnCreate;  // once, by Application::CreateForm
    std::function<void()> OnShow;    // at each showing
    std::function<void()> OnPaint;   // at each paint of the window's own surface
    std::function<void()> OnClick;   // click on the surface outside every component

    // Blocks input to every other window (they keep their look and focus),
    // shows this one above the main window (placed by its rule at the first
    // showing, where it was last left afterwards), processes events until the
    // modal result is not none, hides it, re-activates the window that was
    // active before with its focus, and returns the modal result.
    ModalResult ShowModal();
    ModalResult Result() const { return modalResult_; }
    void SetModalResult(ModalResult result);  // a result other than none ends the modal showing
    void Close();                              // sets cancel

    // Sets the size of the client area (the window without its frame) in
    // 96-dpi pixels; a window of fixed size stays fixed, at the new size.
    void SetClientSize(int width, int height);

    // By how much the window's places grew at its first showing so that every
    // text has its room (ui/app/TextRoom.h; on Windows only, 1 elsewhere).
    RoomScale Scaled() const { return scaled_; }

    // Runs job when the window is made ready for its first showing (polished),
    // before anything of it is drawn; at once when that has happened. Text
    // measured in a font no shown window uses loads that font, which costs
    // start-up time for a window that may never be opened.
    void BeforeFirstShow(std::function<void()> job);

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;  // F1 help walk; Esc does nothing
    void closeEvent(QCloseEvent* e) override;

private:
    Placement placement_;
    std::vector<std::function<void()>> beforeFirstShow_;
    RoomScale scaled_;
    bool placed_ = false;
    ModalResult modalResult_ = ModalResult::None;
};

// The same for a control: waits for its window's first showing when that
// window is a Form not yet polished, and runs at once otherwise.
void BeforeFirstShow(QWidget& control, std::function<void()> job);

}  // namespace kx
