// The failure report: its text, and the box that shows it.
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "tests/ui/fixture.h"
#include "ui/app/FailureReport.h"
#include "ui/widgets/EditBox.h"

namespace {

struct ReportTextCase {
    const char16_t* message;
    const char16_t* shown;
};

TEST(ReportText, FullStopOnlyAfterCharactersAboveIt) {
    const ReportTextCase cases[] = {
        {u"Bad value", u"Bad value."},
        {u"Value 12", u"Value 12."},
        {u"Why?", u"Why?."},
        {u"Note:", u"Note:."},
        {u"a/", u"a/."},  // U+002F is just above "."
        {u"Done.", u"Done."},
        {u"Stop!", u"Stop!"},
        {u"(x)", u"(x)"},
        {u"a,", u"a,"},
        {u"a-", u"a-"},
        {u"trailing ", u"trailing "},
        {u"'quoted\"", u"'quoted\""},
        {u"Grüße", u"Grüße."},
        {u"", u""},
    };
    for (const ReportTextCase& c : cases)
        EXPECT_EQ(kx::ReportText(QString::fromUtf16(c.message)), QString::fromUtf16(c.shown))
            << QString::fromUtf16(c.message).toStdString();
}

TEST(FailureBox, ErrorIconPlainTextOneOkApplicationModal) {
    std::unique_ptr<kx::FailureBox> box = kx::MakeFailureBox(nullptr, "Abc", "<b>x</b> & <i>y");
    EXPECT_EQ(box->windowTitle(), "Abc");
    EXPECT_EQ(box->Text(), "<b>x</b> & <i>y");
    // What is drawn: the markup literally.
    EXPECT_EQ(box->TextArea->toPlainText(), "<b>x</b> & <i>y");
    EXPECT_TRUE(box->TextArea->isReadOnly());
    EXPECT_FALSE(box->IconLabel->pixmap().isNull());
    EXPECT_EQ(box->findChildren<QPushButton*>(), QList<QPushButton*>{box->OkButton});
    EXPECT_TRUE(box->OkButton->isDefault());
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
}

// A long message is all there, wrapped (inside long runs too), and the box
// stays on the screen; only a message taller than the screen scrolls.
TEST(FailureBox, LongMessageShownWholeWrappedNeverWiderThanTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* what;
        QString text;
        bool scrolls;
    };
    const Case cases[] = {
        {"300 characters without a blank", "'" + QString(300, u'9') + "x' is not a valid floating point value.", false},
        {"300 characters in words", QString("word ").repeated(60), false},
        {"the longest input an edit box takes", "'" + QString(kx::EditBox::kMaxLength, u'0') + "x' is not a valid floating point value.", true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<kx::FailureBox> box = kx::MakeFailureBox(nullptr, "Abc", c.text);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get())) << c.what;
        EXPECT_EQ(box->Text(), c.text) << c.what;
        EXPECT_EQ(box->TextArea->toPlainText().remove(u'\u2068').remove(u'\u2069'), c.text) << c.what;
        EXPECT_LE(box->frameGeometry().width(), screen.width()) << c.what;
        EXPECT_LE(box->frameGeometry().height(), screen.height()) << c.what;
        EXPECT_GT(box->TextArea->document()->documentLayout()->documentSize().height(), 2)  // lines
            << c.what << ": not wrapped";
        EXPECT_EQ(box->TextArea->verticalScrollBar()->maximum() > 0, c.scrolls) << c.what;
        box->close();
    }
}

// A right-to-left override typed into the input cannot reverse the message
// around it: the message is unchanged, its display isolates the quoted input.
TEST(FailureBox, DirectionControlsInQuotedInputStayIsolated) {
    const QString message = QString::fromUtf16(u"'\u202E1.5' is not a valid floating point value.");
    std::unique_ptr<kx::FailureBox> box = kx::MakeFailureBox(nullptr, "Abc", message);
    EXPECT_EQ(box->Text(), message);
    const QString shown = box->TextArea->toPlainText();
    EXPECT_EQ(shown, QString::fromUtf16(u"'\u2068\u202E1.5\u2069' is not a valid floating point value."));

    // Where the layout puts the words: in reading order, left to right.
    QTextLayout layout(shown, box->TextArea->font());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const auto x = [&](const QString& part) { return line.cursorToX(shown.indexOf(part)); };
    EXPECT_LT(x("' is"), x("is not"));
    EXPECT_LT(x("is not"), x("valid"));
    EXPECT_LT(x("valid"), x("value."));
    EXPECT_EQ(kx::DisplayText("no quote here"), "no quote here");
}

// A screen reader hears the report as a message box: an alert, its caption,
// then its message as a static text, without the isolates added for display.
// The message labels the OK button, so reading the focused button again reads
// the message too.
TEST(FailureBox, ReadAsAnAlertWithItsMessage) {
    const QString message = QString::fromUtf16(u"'\u202E1.5' is not a valid floating point value.");
    std::unique_ptr<kx::FailureBox> box = kx::MakeFailureBox(nullptr, "Abc", message);
    QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(box.get());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
    EXPECT_EQ(alert->text(QAccessible::Name), "Abc");
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(box->TextArea);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->role(), QAccessible::StaticText);
    EXPECT_EQ(text->text(QAccessible::Name), message);

    QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(box->OkButton);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->role(), QAccessible::PushButton);
    EXPECT_EQ(ok->text(QAccessible::Name), "OK");
    EXPECT_TRUE(ok->state().defaultButton);
    const auto labels = ok->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->object(), box->TextArea);
    const auto labelled = text->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled[0].first->object(), box->OkButton);
    ASSERT_TRUE(ok->actionInterface());
    EXPECT_TRUE(ok->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

// Control characters in the input (a pasted NUL, a tab, a line break) are
// drawn as their pictures, so that the quoted input reads as it is; the
// message keeps them.
TEST(FailureBox, ControlCharactersShownAsPictures) {
    const char16_t typed[] = u"'1\u00002\t3\n4\u007F' is not a valid floating point value.";
    const QString message = QString::fromUtf16(typed, std::size(typed) - 1);
    std::unique_ptr<kx::FailureBox> box = kx::MakeFailureBox(nullptr, "Abc", message);
    EXPECT_EQ(box->Text(), message);
    EXPECT_EQ(box->TextArea->toPlainText(),
              QString::fromUtf16(u"'\u20681\u24002\u24093\u240A4\u2421\u2069' is not a valid floating point value."));
}

TEST(FailureBox, DefaultReportBlocksOtherWindowsAndGivesFocusBack) {
    QWidget window;
    QPushButton second("b", &window);
    QPushButton first("a", &window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    second.setFocus();

    bool windowBlocked = false;
    QString shownText;
    QTimer::singleShot(0, [&] {
        auto* box = dynamic_cast<kx::FailureBox*>(QApplication::activeModalWidget());
        if (!box) return;
        windowBlocked = QApplication::activeModalWidget() != &window;
        shownText = box->Text();
        box->OkButton->click();
    });
    kx::ShowFailureBox(&window, "Abc", "<b>x");
    EXPECT_TRUE(windowBlocked);
    EXPECT_EQ(shownText, "<b>x");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &second; }));
}

// WCAG's contrast ratio of two colours.
double Contrast(QRgb a, QRgb b) {
    auto luminance = [](QRgb c) {
        auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The OK button shows where the focus is from the moment the report opens,
// with a mark that stands out (3:1 or more) from the button without it: the
// style draws a default button's outline whether it has the focus or not.
TEST(FailureBox, OkButtonMarksItsFocusFromTheStart) {
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QImage focused, unfocused;
    bool hadFocus = false;
    QTimer::singleShot(0, [&] {
        auto* box = dynamic_cast<kx::FailureBox*>(QApplication::activeModalWidget());
        if (!box) return;
        hadFocus = QTest::qWaitFor([&] { return box->OkButton->hasFocus(); });
        focused = box->OkButton->grab().toImage();
        box->OkButton->clearFocus();
        unfocused = box->OkButton->grab().toImage();
        box->accept();
    });
    kx::ShowFailureBox(&window, "Abc", "x");
    EXPECT_TRUE(hadFocus);
    ASSERT_EQ(focused.size(), unfocused.size());
    int strong = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (Contrast(focused.pixel(x, y), unfocused.pixel(x, y)) >= 3) ++strong;
    // A line around the caption: at least the button's width and height.
    EXPECT_GE(strong, focused.width() + focused.height());
}

}  // namespace
