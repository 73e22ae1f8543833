#pragma once
// The application layer: what the windows rely on from a windowing library.
// Application object and title, window creation order, the failure report at
// every event dispatch, modal showing with modal results, placement at the
// first showing, automatic access keys and help contexts. It knows no window
// by name.
#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <string_view>
#include <memory>
#include <utility>
#include <vector>

#include "core/failure.h"

class QMenu;
class QMenuBar;
class QMessageBox;

namespace kx {

// Core texts are UTF-16 like QString: no conversion, only a copy.
inline QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Modal results.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

// A help request: the program installs no help.
class EHelpError : public Failure {
public:
    using Failure::Failure;
};

enum class Placement {
    DesktopCenter,   // centred on the rectangle spanning all monitors
    ScreenCenter,    // centred on the primary screen's work area
    MainFormCenter,  // centred over the main window
};

class Form;

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    ~Application() override;

    static Application* Instance();

    // The program file's name without folder, cut at its first "." and with
    // every character after the first in lower case: ABC.Tool.exe -> Abc.
    static QString TitleFromFileName(const QString& programPath);
    const QString& Title() const { return title_; }

    void Initialize();

    // Creates a window hidden, remembers it in creation order, then runs its
    // creation handler (Form::OnCreate) through the dispatch point. The first
    // window created is the main window.
    template <class T>
    void CreateForm(T*& ref) {
        ref = new T();
        Track(ref);
        if constexpr (std::is_base_of_v<Form, T>) RunCreateHandler(*ref);
    }
    QWidget* MainForm() const { return mainForm_; }

    // Shows the main window centred on the desktop, runs the event loop,
    // then destroys every window, the last created first. Returns 0.
    int Run();

    // The one place where failures are caught. Every event handler of every
    // window is reached through it.
    template <class F>
    void Dispatch(F&& handler) noexcept {
        try {
            std::forward<F>(handler)();
        } catch (const std::exception& e) {
            HandleException(e);
        } catch (...) {
            HandleUnknownException();
        }
    }

    // Failure report: cancels mouse capture, closes an open menu, and shows
    // the message with ShowException.
    void HandleException(const std::exception& e) noexcept;
    void ShowException(const std::exception& e);
    // The message as the report shows it: a "." is appended when the text is
    // not empty and its last character's code is above that of ".".
    static QString ReportText(const QString& message);
    static QString MessageOf(const std::exception& e);

    // What shows the report; tests replace it with a recorder.
    using Reporter = std::function<void(QWidget* owner, const QString& caption, const QString& text)>;
    void SetReporter(Reporter reporter);
    // The default report: a critical message box with one OK button, its text
    // shown literally, every program window disabled while it is shown.
    static std::unique_ptr<QMessageBox> MakeFailureBox(QWidget* owner, const QString& caption,
                                                       const QString& text);
    static void ShowFailureBox(QWidget* owner, const QString& caption, const QString& text);
    // What runs a modal showing until the modal result is set; tests replace
    // it so that nothing blocks. Returns the modal result.
    using ModalLoop = std::function<int(Form& form)>;
    void SetModalLoop(ModalLoop loop);
    int RunModalLoop(Form& form);

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* e) override;  // re-reads the number format on a locale change

private:
    // Remembers a created window; one deleted early (by a test) is forgotten.
    void Track(QWidget* form);
    void DestroyForms();
    void RunCreateHandler(Form& form);
    void HandleUnknownException() noexcept;

    QString title_;
    std::vector<QWidget*> forms_;
    QWidget* mainForm_ = nullptr;
    bool running_ = false;  // Run's event loop is on
    Reporter reporter_;
    ModalLoop modalLoop_;
};

// Connects a Qt signal to a handler that runs through the dispatch point, so
// no failure ever crosses a Qt frame.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection On(Sender* sender, Signal signal, QObject* context, Handler handler) {
    return QObject::connect(sender, signal, context, [handler = std::move(handler)](auto&&...) {
        Application::Instance()->Dispatch(handler);
    });
}

// Places a top-level window by its rule, using its outer size (frame
// included); halving drops the remainder; never left of or above the desktop.
void PlaceWindow(QWidget& window, Placement rule);

// A tool window or the About box: created once, hidden, shown modally,
// hidden (not destroyed) when closed.
class Form : public QDialog {
public:
    explicit Form(Placement placement, QWidget* parent = nullptr);

    // Handlers bound like a window's events; each runs through the dispatch point.
    std::function<void()> OnCreate;  // once, by Application::CreateForm
    std::function<void()> OnShow;    // at each showing
    std::function<void()> OnPaint;   // at each paint of the window's own surface
    std::function<void()> OnClick;   // click on the surface outside every component

    // Disables every other window, shows this one (placed by its rule at the
    // first showing, where it was last left afterwards), processes events until
    // the modal result is not none, hides it, re-activates the window that was
    // active before with its focus, and returns the modal result.
    int ShowModal();
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result);  // a non-none result ends the modal showing
    void Close();                      // sets cancel

    // Sets the client area in 96-dpi pixels (a fixed frame is set apart).
    void SetClientSize(int width, int height);

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;  // F1 help walk; Esc does nothing
    void closeEvent(QCloseEvent* e) override;

private:
    Placement placement_;
    bool placed_ = false;
    int modalResult_ = mrNone;
};

// Help contexts: 0 means none. F1 walks from the focused control outwards to
// the window; the first context found raises EHelpError("No context-sensitive
// help installed"), none found does nothing.
void SetHelpContext(QWidget& widget, int context);
int HelpContext(const QWidget& widget);
void RequestHelp(QWidget& window);

// Gives every visible entry of the menu bar, and of each of its menus, an
// access key: the one its caption marks, else (or when already taken in the
// same menu) the first free letter or digit of its caption.
void AssignAccessKeys(QMenuBar& bar);
void AssignAccessKeys(QMenu& menu);

// A font by family and character height in pixels; a missing family falls back
// to the nearest sans serif at the same height.
QFont WindowFont(const QString& family, int pixelHeight, bool bold = false);

}  // namespace kx
