#include "ui/application.h"

#include <algorithm>

#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QWindow>

#include "core/numbertext.h"

namespace kx {

namespace {

const char* const kHelpContextProperty = "kxHelpContext";

// Every visible top-level window of the program except `except`, enabled.
std::vector<QPointer<QWidget>> DisableOtherWindows(QWidget* except) {
    std::vector<QPointer<QWidget>> disabled;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == except || !w->isWindow() || !w->isEnabled()) continue;
        if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
        w->setEnabled(false);
        disabled.emplace_back(w);
    }
    return disabled;
}

void EnableWindows(const std::vector<QPointer<QWidget>>& windows) {
    for (const QPointer<QWidget>& w : windows)
        if (w) w->setEnabled(true);
}

// Gives activation and focus back to a window that was active before a modal
// showing or a message.
void Reactivate(const QPointer<QWidget>& window, const QPointer<QWidget>& focus) {
    if (!window || !window->isVisible()) return;
    window->activateWindow();
    if (focus && focus->window() == window) focus->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace

// ---------------------------------------------------------------- Application

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    QString path = QCoreApplication::applicationFilePath();
    if (path.isEmpty() && argc > 0 && argv && argv[0]) path = QString::fromLocal8Bit(argv[0]);
    title_ = TitleFromFileName(path);
    setApplicationName(title_);
    // Only the main window's closing ends the event loop (see notify), not a
    // failure report or file dialog closing while the main window is hidden.
    setQuitOnLastWindowClosed(false);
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

void Application::Initialize() {}

void Application::RunCreateHandler(Form& form) {
    if (form.OnCreate) Dispatch(form.OnCreate);
}

int Application::Run() {
    if (mainForm_) {
        PlaceWindow(*mainForm_, Placement::DesktopCenter);
        mainForm_->show();
        running_ = true;
        exec();
        running_ = false;
    }
    DestroyForms();
    return 0;
}

void Application::HandleException(const std::exception& e) noexcept {
    try {
        // A floating-point failure may have left the unit in another state.
        SetFloatingPointState();
        if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
        while (QWidget* popup = QApplication::activePopupWidget()) {
            if (!popup->close()) break;
        }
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
    QString text = ReportText(MessageOf(e));
    QWidget* owner = QApplication::activeWindow();
    if (reporter_)
        reporter_(owner, title_, text);
    else
        ShowFailureBox(owner, title_, text);
}

QString Application::ReportText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
    return message;
}

QString Application::MessageOf(const std::exception& e) {
    if (auto* f = dynamic_cast<const Failure*>(&e)) return ToQString(f->Message());
    return QString::fromUtf8(e.what());
}

void Application::SetReporter(Reporter reporter) { reporter_ = std::move(reporter); }

void Application::SetModalLoop(ModalLoop loop) { modalLoop_ = std::move(loop); }

int Application::RunModalLoop(Form& form) {
    if (modalLoop_) return modalLoop_(form);
    QEventLoop loop;
    QObject::connect(&form, &QDialog::finished, &loop, &QEventLoop::quit);
    while (form.ModalResult() == mrNone && form.isVisible()) loop.exec(QEventLoop::DialogExec);
    return form.ModalResult();
}

std::unique_ptr<QMessageBox> Application::MakeFailureBox(QWidget* owner, const QString& caption,
                                                         const QString& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner);
    // Typed input appears in messages: show it literally.
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    return box;
}

void Application::ShowFailureBox(QWidget* owner, const QString& caption, const QString& text) {
    QPointer<QWidget> previous = QApplication::activeWindow();
    QPointer<QWidget> focus = QApplication::focusWidget();
    std::unique_ptr<QMessageBox> box = MakeFailureBox(owner, caption, text);
    box->exec();
    box.reset();
    Reactivate(previous, focus);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool result = false;
    Dispatch([&] { result = QApplication::notify(receiver, event); });
    // The main window's closing, by any path, ends the event loop; hidden
    // tool windows never hold the program open.
    if (running_ && event->type() == QEvent::Close && receiver == mainForm_ && event->isAccepted()) quit();
    return result;
}

bool Application::event(QEvent* e) {
    if (e->type() == QEvent::LocaleChange) Dispatch([] { GetFormatSettings(); });
    return QApplication::event(e);
}

// ---------------------------------------------------------------- placement

void PlaceWindow(QWidget& window, Placement rule) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect desktop = screen->virtualGeometry();
    QRect area;
    switch (rule) {
        case Placement::DesktopCenter: area = desktop; break;
        case Placement::ScreenCenter: area = screen->availableGeometry(); break;
        case Placement::MainFormCenter: {
            QWidget* main = Application::Instance() ? Application::Instance()->MainForm() : nullptr;
            area = main ? main->frameGeometry() : desktop;
            break;
        }
    }
    QSize outer;
    if (window.testAttribute(Qt::WA_WState_Created) && window.isVisible()) {
        outer = window.frameGeometry().size();
    } else {
        // Before the first showing: create the platform window so that its
        // frame is known where the platform can tell it before mapping.
        if (!window.windowHandle()) window.winId();
        const QMargins frame = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
        outer = window.size().grownBy(frame);
    }
    int left = area.left() + (area.width() - outer.width()) / 2;
    int top = area.top() + (area.height() - outer.height()) / 2;
    left = std::max(left, desktop.left());
    top = std::max(top, desktop.top());
    // move() places the outer frame's top left corner.
    window.move(left, top);
}

// ---------------------------------------------------------------- Form

Form::Form(Placement placement, QWidget* parent) : QDialog(parent), placement_(placement) {
    setModal(false);
    setSizeGripEnabled(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

int Form::ShowModal() {
    Application* app = Application::Instance();
    QPointer<QWidget> previous = QApplication::activeWindow();
    QPointer<QWidget> focus = QApplication::focusWidget();
    std::vector<QPointer<QWidget>> disabled = DisableOtherWindows(this);

    modalResult_ = mrNone;
    setEnabled(true);
    if (!placed_) {
        PlaceWindow(*this, placement_);
        placed_ = true;
    }
    show();
    activateWindow();

    int result = mrNone;
    app->Dispatch([&] { result = app->RunModalLoop(*this); });
    if (modalResult_ == mrNone) modalResult_ = result == mrNone ? mrCancel : result;
    result = modalResult_;

    hide();
    EnableWindows(disabled);
    Reactivate(previous, focus);
    return result;
}

void Form::SetModalResult(int result) {
    modalResult_ = result;
    // Wakes the default modal loop.
    if (result != mrNone) emit finished(result);
}

void Form::Close() { SetModalResult(mrCancel); }

// Only the size: whether the frame is fixed is each window's own choice.
void Form::SetClientSize(int width, int height) { resize(width, height); }

void Form::showEvent(QShowEvent* e) {
    // A push button is the default only where the window makes it so; Qt would
    // otherwise make the first one default and let Enter in any box click it.
    for (QPushButton* b : findChildren<QPushButton*>())
        if (!b->isDefault()) b->setAutoDefault(false);
    QDialog::showEvent(e);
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
    // Title-bar close and Alt+F4 end the showing with cancel; the window only hides.
    if (isVisible() && modalResult_ == mrNone) SetModalResult(mrCancel);
    e->accept();
}

// ---------------------------------------------------------------- help

void SetHelpContext(QWidget& widget, int context) { widget.setProperty(kHelpContextProperty, context); }

int HelpContext(const QWidget& widget) { return widget.property(kHelpContextProperty).toInt(); }

void RequestHelp(QWidget& window) {
    QWidget* w = QApplication::focusWidget();
    if (!w || w->window() != &window) w = &window;
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (HelpContext(*w) != 0) throw EHelpError(u"No context-sensitive help installed");
    }
}

// ---------------------------------------------------------------- access keys

namespace {

QString StripAmpersands(const QString& caption, QChar* marked) {
    QString plain;
    *marked = QChar();
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != u'&' && marked->isNull()) *marked = caption[i];
        }
        plain += caption[i];
    }
    return plain;
}

// Puts "&" before position `at` of plain text, escaping literal ampersands.
QString Mark(const QString& plain, qsizetype at) {
    QString out;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (i == at) out += u'&';
        out += plain[i];
        if (plain[i] == u'&') out += u'&';
    }
    return out;
}

void AssignKeys(const QList<QAction*>& actions) {
    QSet<QChar> taken;
    for (QAction* a : actions) {
        if (!a->isVisible() || a->isSeparator() || a->text().isEmpty()) continue;
        QChar marked;
        QString plain = StripAmpersands(a->text(), &marked);
        qsizetype at = -1;
        if (!marked.isNull() && !taken.contains(marked.toUpper())) {
            // The marked key: the first occurrence position of the mark in the caption.
            QString c = a->text();
            qsizetype pos = 0;
            for (qsizetype i = 0; i < c.size(); ++i, ++pos) {
                if (c[i] == u'&' && i + 1 < c.size()) {
                    ++i;
                    if (c[i] != u'&') {
                        at = pos;
                        break;
                    }
                }
            }
        } else {
            for (qsizetype i = 0; i < plain.size(); ++i) {
                if (plain[i].isLetterOrNumber() && !taken.contains(plain[i].toUpper())) {
                    at = i;
                    break;
                }
            }
        }
        if (at >= 0) taken.insert(plain[at].toUpper());
        a->setText(Mark(plain, at));
    }
}

}  // namespace

void AssignAccessKeys(QMenuBar& bar) {
    AssignKeys(bar.actions());
    for (QAction* a : bar.actions())
        if (QMenu* m = a->menu()) AssignAccessKeys(*m);
}

void AssignAccessKeys(QMenu& menu) {
    AssignKeys(menu.actions());
    for (QAction* a : menu.actions())
        if (QMenu* m = a->menu(); m && m != &menu) AssignAccessKeys(*m);
}

QFont WindowFont(const QString& family, int pixelHeight, bool bold) {
    QFont font(family);
    // The missing Windows faces are closest in width to Arial's metrics.
    font.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

}  // namespace kx
