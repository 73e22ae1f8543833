#include "ui/app/FailureReport.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/app/AccessKeys.h"
#include "ui/app/Activation.h"
#include "ui/app/FocusCues.h"
#include "ui/app/WindowFrame.h"
#include "ui/app/Text.h"

namespace kx {

void EndCaptureAndMenus() {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (!popup->close()) break;
    }
}

QString ReportText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
    return message;
}

QString MessageOf(const std::exception& e) {
    if (auto* f = dynamic_cast<const Failure*>(&e)) return ToQString(f->Message());
    return QString::fromUtf8(e.what());
}

QString DisplayText(const QString& message) {
    // C0 controls and DEL as their pictures (U+2400 to U+2421): drawn, a NUL
    // would vanish and a line break would split the quoted input.
    QString shown = message;
    for (QChar& c : shown) {
        if (c.unicode() < 0x20) c = QChar(char16_t(0x2400 + c.unicode()));
        else if (c.unicode() == 0x7F) c = QChar(char16_t(0x2421));
    }
    const qsizetype open = shown.indexOf(u'\'');
    const qsizetype close = shown.lastIndexOf(u'\'');
    if (open < 0 || close <= open) return shown;
    constexpr char16_t kFirstStrongIsolate = u'\u2068', kPopDirectionalIsolate = u'\u2069';
    return shown.left(open + 1) + kFirstStrongIsolate + shown.mid(open + 1, close - open - 1) +
           kPopDirectionalIsolate + shown.mid(close);
}

namespace {

// Screen readers hear the report as they hear a platform message box: an
// alert whose message is its text. The text area is announced as the static
// text it is, named with the message as written (without the isolates added
// for display, which a reader would otherwise spell out). The message labels
// the OK button, so the commands that read the focused control again (Where
// Am I, Say All) read the message with it, in the order a sighted user reads
// them; as the box opens, that is also how it is heard, once.
class ReportTextAccessible : public QAccessibleWidget {
public:
    explicit ReportTextAccessible(QWidget* area) : QAccessibleWidget(area, QAccessible::StaticText) {}
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        auto* box = static_cast<FailureBox*>(widget()->window());
        if (match & QAccessible::Labelled) found.append({QAccessible::queryAccessibleInterface(box->OkButton), QAccessible::Labelled});
        return found;
    }
};

// The OK button as Qt presents a push button (its caption, default, press),
// labelled by the message.
class ReportButtonAccessible : public QAccessibleWidget {
public:
    explicit ReportButtonAccessible(QPushButton* button) : QAccessibleWidget(button, QAccessible::PushButton) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return ReadCaption(Button()->text()).plain;
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.defaultButton = Button()->isDefault();
        s.pressed = Button()->isDown();
        return s;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        auto* box = static_cast<FailureBox*>(widget()->window());
        if (match & QAccessible::Label) found.append({QAccessible::queryAccessibleInterface(box->TextArea), QAccessible::Label});
        return found;
    }
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override {
        if (name == pressAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QPushButton* Button() const { return static_cast<QPushButton*>(widget()); }
};

QAccessibleInterface* FailureBoxAccessible(const QString& key, QObject* object) {
    if (key == QLatin1String("QDialog") && dynamic_cast<FailureBox*>(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    if (!object->isWidgetType() || !dynamic_cast<FailureBox*>(static_cast<QWidget*>(object)->window())) return nullptr;
    if (key == QLatin1String("QPlainTextEdit") && object->objectName() == QLatin1String("FailureText"))
        return new ReportTextAccessible(static_cast<QWidget*>(object));
    if (key == QLatin1String("QPushButton") && object->objectName() == QLatin1String("FailureOk"))
        return new ReportButtonAccessible(static_cast<QPushButton*>(object));
    return nullptr;
}

}  // namespace

FailureBox::FailureBox(QWidget* owner, const QString& caption, const QString& text)
    : QDialog(owner), text_(text) {
    static const bool accessible = (QAccessible::installFactory(FailureBoxAccessible), true);
    (void)accessible;
    setObjectName(QStringLiteral("FailureBox"));
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(false);

    CreateIcon();
    CreateTextArea(text);
    LayOut();
    FitToText();
    UseFixedFrame(*this);  // as large as its text, never resized
}

void FailureBox::CreateIcon() {
    IconLabel = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    IconLabel->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(iconSize));
    IconLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    IconLabel->setAccessibleName(QStringLiteral("Error"));
}

void FailureBox::CreateTextArea(const QString& text) {
    // A read-only text area rather than a label: it wraps inside long runs
    // and scrolls when the message is taller than the screen allows.
    TextArea = new QPlainTextEdit(this);
    TextArea->setObjectName(QStringLiteral("FailureText"));
    TextArea->setReadOnly(true);
    TextArea->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    TextArea->setFrameShape(QFrame::NoFrame);
    TextArea->setFocusPolicy(Qt::NoFocus);
    TextArea->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    TextArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea->viewport()->setAutoFillBackground(false);
    TextArea->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    TextArea->document()->setDocumentMargin(0);
    // The messages are English: a left-to-right paragraph whatever is quoted.
    QTextOption option = TextArea->document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    TextArea->document()->setDefaultTextOption(option);
    TextArea->setPlainText(DisplayText(text));
    TextArea->setAccessibleName(text);
}

// The icon beside the text, the button below both; the box is as large as
// they are.
void FailureBox::LayOut() {
    // Named before its caption is set: the caption's change is the first
    // time a screen reader's interface for it is asked for.
    OkButton = new QPushButton(this);
    OkButton->setObjectName(QStringLiteral("FailureOk"));
    OkButton->setText(QCoreApplication::translate("QPlatformTheme", "OK"));  // Qt's own caption
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(OkButton, QDialogButtonBox::AcceptRole);
    OkButton->setDefault(true);
    // Where the focus is shows from the moment the report opens, however it
    // was raised: the report takes the focus from wherever the user was.
    MarkFocusPlainly(*OkButton, FocusMarkWhen::Always);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(IconLabel, 0, Qt::AlignTop);
    row->addSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this));
    row->addWidget(TextArea, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);
}

namespace {

// The text area's widest, in pixels, however wide the screen: a long message
// wraps into lines a reader can follow. On a 1920-pixel screen, half the
// screen would be 960 pixels; the text wraps at 500, some 80 characters.
constexpr int kMaxTextWidth = 500;
// The text area's narrowest, in pixels, while half the screen allows it: a
// short message ("x.", a dozen pixels) gets a text area 200 pixels wide, so
// the box keeps a message box's proportions and room for its caption.
constexpr int kMinTextWidth = 200;
// The least height, in pixels, the text may take before it scrolls, however
// small the screen: three or four lines. On a 1024-pixel screen the limit is
// three fifths of it, 614; only below 100 pixels does this one count.
constexpr int kMinScrollHeight = 60;
// How much of one long line is measured for its width: a character of the
// report's font is some 3 to 10 pixels wide, so 1000 of them run far past
// kMaxTextWidth, and a paste of 65,536 characters is measured by its first
// 1000 for the same width.
constexpr qsizetype kMeasuredCharacters = 1000;

}  // namespace

// As wide as the text needs up to half the screen (at most kMaxTextWidth), as
// tall as the wrapped text up to most of the screen; beyond that the text
// scrolls.
void FailureBox::FitToText() {
    const QRect screen = (parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
                             ->availableGeometry();
    const int maxWidth = std::min(screen.width() / 2, kMaxTextWidth);
    const int maxHeight = std::max(screen.height() * 3 / 5, kMinScrollHeight);
    const QFontMetrics metrics(TextArea->font());
    // A long single line is measured only as far as it could be shown.
    const QString widest = text_.left(kMeasuredCharacters);
    const int natural = metrics.horizontalAdvance(DisplayText(widest)) + 2 * metrics.averageCharWidth();
    const int width = std::clamp(natural, std::min(kMinTextWidth, maxWidth), maxWidth);
    // Measured on a document laid out as the text area lays out its own.
    QTextDocument measure;
    measure.setDefaultFont(TextArea->font());
    measure.setDocumentMargin(0);
    measure.setDefaultTextOption(TextArea->document()->defaultTextOption());
    measure.setPlainText(TextArea->toPlainText());
    measure.setTextWidth(width);
    int height = int(std::ceil(measure.size().height()));
    height = std::max(height, metrics.height());
    const bool scrolls = height > maxHeight;
    TextArea->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int scrollBar = scrolls ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
    TextArea->setFixedSize(width + scrollBar, std::min(height, maxHeight) + 2);
}

void FailureBox::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    AskForFrame(*this);  // a close button only
    // As a message box does: screen readers announce it.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

std::unique_ptr<FailureBox> MakeFailureBox(QWidget* owner, const QString& caption, const QString& text) {
    return std::make_unique<FailureBox>(owner, caption, text);
}

void ShowFailureBox(QWidget* owner, const QString& caption, const QString& text) {
    const ActiveWindow previous = ActiveWindow::Current();
    std::unique_ptr<FailureBox> box = MakeFailureBox(owner, caption, text);
    box->exec();
    box.reset();
    previous.Restore();
}

}  // namespace kx
