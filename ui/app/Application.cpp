#include "ui/app/Application.h"

#include <QEventLoop>
#include <QSettings>
#include <QWidget>
#include <algorithm>

#include "ui/app/FailureReport.h"
#include "ui/app/Form.h"
#include "ui/app/Placement.h"
#include "ui/app/RegionalSettings.h"

namespace kx {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    QString path = QCoreApplication::applicationFilePath();
    if (path.isEmpty() && argc > 0 && argv && argv[0]) path = QString::fromLocal8Bit(argv[0]);
    title_ = TitleFromFileName(path);
    setApplicationName(title_);
    // Only the main window's closing ends the event loop (see notify), not a
    // failure report or file dialog closing while the main window is hidden.
    setQuitOnLastWindowClosed(false);
    // The program stores nothing, but Qt's file dialog writes its history to
    // the user's settings as it closes. A folder among the program's
    // resources, which are read-only, takes the place of the user's: reads
    // find nothing there and writes fail quietly. Where the native settings
    // are the registry, which takes no folder, the Qt the program is built
    // with keeps the dialog's history in the INI format.
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral(":/no-settings"));
}

Application::~Application() { DestroyForms(); }

// The last created first.
void Application::DestroyForms() {
    while (!forms_.empty()) {
        QWidget* form = forms_.back();
        forms_.pop_back();
        delete form;
    }
    mainForm_ = nullptr;
}

void Application::Track(QWidget* form) {
    forms_.push_back(form);
    if (!mainForm_) mainForm_ = form;
    connect(form, &QObject::destroyed, this, [this, form] {
        std::erase(forms_, form);
        if (mainForm_ == form) mainForm_ = nullptr;
    });
}

Application* Application::Instance() { return static_cast<Application*>(QCoreApplication::instance()); }

QString Application::TitleFromFileName(const QString& programPath) {
    // Both separators: a path given in either convention yields its file name.
    qsizetype slash = std::max(programPath.lastIndexOf(u'/'), programPath.lastIndexOf(u'\\'));
    QString name = programPath.mid(slash + 1);
    qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) name.truncate(dot);
    if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
    return name;
}

void Application::Initialize() {
    ReadPlatformFormatSettings();
    FollowSettingChanges(*this, [this] { Dispatch(ReadPlatformFormatSettings); });
}

void Application::RunCreateHandler(Form& form) {
    if (form.OnCreate) Dispatch(form.OnCreate);
}

int Application::Run() {
    if (mainForm_) {
        PlaceWindow(*mainForm_, Placement::DesktopCenter);
        mainForm_->show();
        // A window manager gives a new window the keyboard; without one
        // (a kiosk, a bare X server) the program asks for it, or keys would
        // do nothing until a click.
        mainForm_->activateWindow();
        PlaceAgainWhenFrameKnown(*mainForm_, Placement::DesktopCenter);
        running_ = true;
        exec();
        running_ = false;
    }
    DestroyForms();
    return 0;
}

void Application::HandleException(const std::exception& e) noexcept {
    try {
        EndCaptureAndMenus();
        ShowException(e);
    } catch (...) {
        // Nothing may escape the dispatch point, not even a failing report.
    }
}

void Application::HandleUnknownException() noexcept {
    try {
        HandleException(Failure(u"Unknown failure"));
    } catch (...) {
    }
}

void Application::ShowException(const std::exception& e) {
    if (reportOpen_) return;
    // This report stands for any that was still to come.
    reportPending_ = false;
    QString text = ReportText(MessageOf(e));
    QWidget* owner = QApplication::activeWindow();
    reportOpen_ = true;
    struct Closed {
        bool& open;
        ~Closed() { open = false; }
    } closed{reportOpen_};
    if (reporter_)
        reporter_(owner, title_, text);
    else
        ShowFailureBox(owner, title_, text);
}

void Application::ReportLater(std::function<void()> raise) {
    if (reportPending_ || reportOpen_) return;
    reportPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this, raise = std::move(raise)] {
            if (!reportPending_) return;  // another report came first and stood for it
            Dispatch(raise);
            reportPending_ = false;       // raise threw nothing
        },
        Qt::QueuedConnection);
}

// What a user does to a window, as opposed to what the program or the window
// system does to it (paint, show, focus, timers).
static bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// The report or a window it opened: its text's context menu or a tool tip
// is a window of its own, with the report among its ancestors.
static bool IsReportOrItsOwn(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (dynamic_cast<const FailureBox*>(widget)) return true;
    return false;
}

// While a report is pending or open, input reaches only the report and what
// it shows: its menu holds the keyboard and the mouse, so input kept from it
// would leave nothing that can close the menu or the report (the report
// closes every other popup as it opens). Window-level events are let
// through: Qt passes them on to a widget, and they are judged there.
bool Application::DropsInput(QObject* receiver, const QEvent* event) const {
    if (!reportPending_ && !reportOpen_) return false;
    if (!IsUserInput(event->type())) return false;
    if (receiver->isWidgetType()) return !(reportOpen_ && IsReportOrItsOwn(static_cast<QWidget*>(receiver)));
    // A shortcut of an action or of a window's QShortcut.
    return event->type() == QEvent::Shortcut;
}

void Application::SetReporter(Reporter reporter) { reporter_ = std::move(reporter); }

void Application::SetModalLoop(ModalLoop loop) { modalLoop_ = std::move(loop); }

ModalResult Application::RunModalLoop(Form& form) {
    if (modalLoop_) return modalLoop_(form);
    QEventLoop loop;
    QObject::connect(&form, &QDialog::finished, &loop, &QEventLoop::quit);
    while (form.Result() == ModalResult::None && form.isVisible()) loop.exec(QEventLoop::DialogExec);
    return form.Result();
}

bool Application::notify(QObject* receiver, QEvent* event) {
    if (DropsInput(receiver, event)) {
        event->accept();
        return true;
    }
    bool result = false;
    Dispatch([&] { result = QApplication::notify(receiver, event); });
    // The main window's closing, by any path, ends the event loop; hidden
    // tool windows never hold the program open.
    if (running_ && event->type() == QEvent::Close && receiver == mainForm_ && event->isAccepted()) quit();
    return result;
}

bool Application::event(QEvent* e) {
    if (e->type() == QEvent::LocaleChange) Dispatch(ReadPlatformFormatSettings);
    return QApplication::event(e);
}

}  // namespace kx
