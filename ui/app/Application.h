#pragma once
// The application object: title, the windows in creation order, the event
// loop, and the one dispatch point where every failure is caught. It knows no
// window by name.
#include <QApplication>
#include <QString>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "ui/app/Announcement.h"

namespace kx {

class Form;
enum class ModalResult;

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    ~Application() override;

    static Application* Instance();

    // The program file's name without folder, cut at its first "." and with
    // every character after the first in lower case: ABC.Tool.exe -> Abc.
    static QString TitleFromFileName(const QString& programPath);
    const QString& Title() const { return title_; }

    // Reads the user's number format (ui/app/RegionalSettings.h) and follows
    // its changes from then on. Before the first window is created: the
    // windows write their first numbers with it.
    void Initialize();

    // Creates a window hidden, remembers it in creation order, then runs its
    // creation handler (Form::OnCreate) through the dispatch point. The first
    // window created is the main window. The application owns the window.
    template <class T>
    T& CreateForm() {
        T* form = new T();
        Track(form);
        if constexpr (std::is_base_of_v<Form, T>) RunCreateHandler(*form);
        return *form;
    }
    QWidget* MainForm() const { return mainForm_; }

    // The windows created and not yet deleted, in creation order.
    const std::vector<QWidget*>& Forms() const { return forms_; }

    // Shows the main window centred on the desktop, runs the event loop,
    // then destroys every window, the last created first. Returns 0.
    int Run();

    // The one place where failures are caught. Every event handler of every
    // window is reached through it, and the changes of shown values a
    // handler notes (Announcement.h) are said as it returns.
    template <class F>
    void Dispatch(F&& handler) noexcept {
        BeginHandler();
        try {
            std::forward<F>(handler)();
        } catch (const std::exception& e) {
            EndHandler(true);
            return HandleException(e);
        } catch (...) {
            EndHandler(true);
            return HandleUnknownException();
        }
        EndHandler(false);
    }

    // The failure report (ui/app/FailureReport.h): cancels mouse capture,
    // closes an open menu, and shows the message with ShowException.
    void HandleException(const std::exception& e) noexcept;
    // At most one report is open at a time: a failure raised while one is
    // open (by an event it lets through) is not stacked on it.
    void ShowException(const std::exception& e);

    // Reports the failure that raise throws once the current event is done,
    // for code that finds a failure where no modal box may open (inside Qt's
    // own handling of an edit). From then until the report closes, input
    // meant for the program's windows is dropped, as a modal box that takes
    // the keyboard at once would have it: a burst of keys gives one report
    // and changes nothing behind it. While a report is pending or open,
    // further calls do nothing.
    void ReportLater(std::function<void()> raise);

    // What shows the report; tests replace it with a recorder.
    using Reporter = std::function<void(QWidget* owner, const QString& caption, const QString& text)>;
    void SetReporter(Reporter reporter);
    // What runs a modal showing until the modal result is set; tests replace
    // it so that nothing blocks. Returns the modal result.
    using ModalLoop = std::function<ModalResult(Form& form)>;
    void SetModalLoop(ModalLoop loop);
    ModalResult RunModalLoop(Form& form);

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* e) override;  // re-reads the number format on a locale change

private:
    // Remembers a created window; one deleted early (by a test) is forgotten.
    void Track(QWidget* form);
    void DestroyForms();
    void RunCreateHandler(Form& form);
    void HandleUnknownException() noexcept;
    bool DropsInput(QObject* receiver, const QEvent* event) const;

    QString title_;
    std::vector<QWidget*> forms_;
    QWidget* mainForm_ = nullptr;
    bool running_ = false;  // Run's event loop is on
    bool reportPending_ = false;  // ReportLater's report not shown yet
    bool reportOpen_ = false;     // a report is on screen (or being recorded)
    Reporter reporter_;
    ModalLoop modalLoop_;
};

// Connects a Qt signal to a handler that runs through the dispatch point, so
// no failure ever crosses a Qt frame. The handler takes the signal's
// arguments, or none.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection On(Sender* sender, Signal signal, QObject* context, Handler handler) {
    return QObject::connect(sender, signal, context, [handler = std::move(handler)](const auto&... args) {
        Application::Instance()->Dispatch([&] {
            if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>)
                handler(args...);
            else
                handler();
        });
    });
}

}  // namespace kx
