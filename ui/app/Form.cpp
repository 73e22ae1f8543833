#include "ui/app/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <QPushButton>
#include <utility>

#include "ui/app/Activation.h"
#include "ui/app/FocusCues.h"
#include "ui/app/HelpContext.h"
#include "ui/app/WindowFrame.h"

namespace kx {

Form::Form(Placement placement, QWidget* parent) : QDialog(parent), placement_(placement) {
    FollowInputKind();  // from before the first press: it decides how a showing marks its focus
    setModal(false);
    setSizeGripEnabled(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

ModalResult Form::ShowModal() {
    Application* app = Application::Instance();
    const ActiveWindow previous = ActiveWindow::Current();

    modalResult_ = ModalResult::None;
    // Qt's application modality blocks input to every other window without
    // disabling it: the others keep their look and their focused control,
    // still repaint, and a close request from the window manager does not
    // reach them. The window manager keeps a modal window above the window it
    // is transient for and hands it the activation when that window is clicked.
    setWindowModality(Qt::ApplicationModal);
    if (minimumSize() == maximumSize()) UseFixedFrame(*this);
    if (!placed_) PlaceWindow(*this, placement_);
    QWidget* owner = app->MainForm();
    if (!owner || owner == this || !owner->isVisible()) owner = previous.window;
    if (owner && owner != this && owner->windowHandle()) {
        winId();  // after placement, so that the position is sent with the window
        windowHandle()->setTransientParent(owner->windowHandle());
    }
    show();
    ShowFocusCuesByLastPress(*this);  // after show(), which clears the mark's flag
    if (!placed_) {
        PlaceAgainWhenFrameKnown(*this, placement_);
        placed_ = true;
    }
    activateWindow();

    ModalResult result = ModalResult::None;
    app->Dispatch([&] { result = app->RunModalLoop(*this); });
    if (modalResult_ == ModalResult::None) modalResult_ = result == ModalResult::None ? ModalResult::Cancel : result;
    result = modalResult_;

    hide();
    previous.Restore();
    return result;
}

void Form::SetModalResult(ModalResult result) {
    modalResult_ = result;
    // Wakes the default modal loop.
    if (result != ModalResult::None) emit finished(static_cast<int>(result));
}

void Form::Close() { SetModalResult(ModalResult::Cancel); }

void Form::SetClientSize(int width, int height) { kx::SetClientSize(*this, width, height); }

void Form::BeforeFirstShow(std::function<void()> job) {
    if (testAttribute(Qt::WA_WState_Polished))
        job();
    else
        beforeFirstShow_.push_back(std::move(job));
}

void BeforeFirstShow(QWidget& control, std::function<void()> job) {
    if (auto* form = dynamic_cast<Form*>(control.window()))
        form->BeforeFirstShow(std::move(job));
    else
        job();
}

bool Form::event(QEvent* e) {
    // Qt asks every new window to polish itself (its style and all its
    // controls) on the first pass of the event loop, shown or not. A window
    // is polished anyway as it is first shown, so a hidden one waits until
    // then: start-up does only the main window's.
    if (e->type() == QEvent::PolishRequest && !isVisible()) return true;
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::Polish) {
        for (auto jobs = std::exchange(beforeFirstShow_, {}); auto& job : jobs) job();
#ifdef Q_OS_WIN
        // Windows' own fonts at the user's DPI run wider than the places
        // were drawn for: the window grows rather than cut a caption off.
        scaled_ = GiveTextsRoom(*this);
#endif
    }
    return handled;
}

void Form::showEvent(QShowEvent* e) {
    // A push button is the default only where the window makes it so; Qt would
    // otherwise make the first one default and let Enter in any box click it.
    for (QPushButton* b : findChildren<QPushButton*>())
        if (!b->isDefault()) b->setAutoDefault(false);
    QDialog::showEvent(e);
    AskForFrame(*this);
    if (e->spontaneous()) return;
    if (OnShow) Application::Instance()->Dispatch(OnShow);
}

void Form::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    if (OnPaint) Application::Instance()->Dispatch(OnPaint);
}

void Form::mousePressEvent(QMouseEvent* e) {
    QDialog::mousePressEvent(e);
    // Clicks on a child reach the child; what arrives here hit the surface,
    // unless a child passed it on.
    if (e->button() == Qt::LeftButton && !childAt(e->position().toPoint()) && OnClick)
        Application::Instance()->Dispatch(OnClick);
}

void Form::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Escape:
            e->accept();  // no cancel button: Esc does nothing
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            e->accept();
            // The focused button, else the window's default button, else nothing.
            auto* focused = qobject_cast<QPushButton*>(focusWidget());
            if (focused && focused->isEnabled() && focused->isVisible()) {
                focused->click();
                return;
            }
            for (QPushButton* b : findChildren<QPushButton*>()) {
                if (b->isDefault() && b->isVisible() && b->window() == this) {
                    if (b->isEnabled()) b->click();
                    return;
                }
            }
            return;
        }
        case Qt::Key_F1:
            e->accept();
            Application::Instance()->Dispatch([this] { RequestHelp(*this); });
            return;
        default: QDialog::keyPressEvent(e);
    }
}

void Form::closeEvent(QCloseEvent* e) {
    // Title-bar close and Alt+F4 end the showing with cancel; the window only
    // hides. A close Qt carried out would also destroy the native window, to
    // be made anew at the next showing, and Qt would keep a connection of the
    // old one for good: the window hides itself and refuses the close.
    if (isVisible() && modalResult_ == ModalResult::None) SetModalResult(ModalResult::Cancel);
    hide();
    e->ignore();
}

}  // namespace kx
