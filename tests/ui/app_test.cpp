// The application layer: title, failure report, modal showing, placement,
// access keys and help requests.
#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QKeyEvent>
#include <algorithm>
#include <stdexcept>

#include "tests/ui/fixture.h"
#include "ui/windows/Busbar7.h"
#include "ui/app/AccessKeys.h"
#include "ui/widgets/EditBox.h"
#include "ui/app/FailureReport.h"
#include "ui/app/Fonts.h"
#include "ui/app/HelpContext.h"

namespace {

struct TitleCase {
    const char* path;
    const char* title;
};

TEST(ApplicationTitle, FileNameCutAtFirstDotRestLowerCase) {
    const TitleCase cases[] = {
        {"ABC.Tool.exe", "Abc"},
        {"/usr/local/bin/KestrixCalcs", "Kestrixcalcs"},
        {"C:\\Programs\\SOFT.START.EXE", "Soft"},
        {"/opt/v1.2/mIXed", "mixed"},  // a dot in a folder does not count
        {"kestrix", "kestrix"},         // the first character keeps its case
        {"x", "x"},
        {".hidden", ""},
    };
    for (const TitleCase& c : cases)
        EXPECT_EQ(kx::Application::TitleFromFileName(QString::fromUtf8(c.path)), QString::fromUtf8(c.title))
            << c.path;
}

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

using FailureReport = UiTest;

TEST_F(FailureReport, DispatchReportsWithTitleAsCaptionAndGoesOn) {
    bool after = false;
    app().Dispatch([] { throw kx::Failure(u"'1,5' is not a valid floating point value"); });
    app().Dispatch([] { throw std::runtime_error("plain library failure"); });
    app().Dispatch([] { throw 42; });
    app().Dispatch([&] { after = true; });

    ASSERT_EQ(reports.size(), 3u);
    for (const Report& r : reports) EXPECT_EQ(r.caption, app().Title());
    EXPECT_EQ(reports[0].text, "'1,5' is not a valid floating point value.");
    EXPECT_EQ(reports[1].text, "plain library failure.");
    EXPECT_FALSE(reports[2].text.isEmpty());
    EXPECT_TRUE(after);
}

TEST_F(FailureReport, MessageKeepsUtf16Text) {
    app().Dispatch([] { throw kx::Failure(u"\u00B0C \u2126 \U0001F600"); });
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, QString::fromUtf16(u"\u00B0C \u2126 \U0001F600."));
}

TEST_F(FailureReport, OwnerIsTheActiveWindow) {
    app().Dispatch([] { throw kx::Failure(u"none active"); });
    QWidget window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    app().Dispatch([] { throw kx::Failure(u"one active"); });

    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].owner, nullptr);
    EXPECT_EQ(reports[1].owner, &window);
}

TEST_F(FailureReport, ClosesAnOpenMenuFirst) {
    QWidget window;
    window.show();
    QMenu menu(&window);
    menu.addAction("Entry");
    bool menuOpenWhenReported = true;
    app().SetReporter([&](QWidget*, const QString&, const QString&) {
        menuOpenWhenReported = QApplication::activePopupWidget() != nullptr;
    });
    menu.popup(window.geometry().center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);

    app().Dispatch([] { throw kx::Failure(u"x"); });
    EXPECT_FALSE(menuOpenWhenReported);
    EXPECT_FALSE(menu.isVisible());
}

// Failures that escape an event handler outside any handler connected by the
// layer are still caught at the event's dispatch.
class Throwing : public QObject {
protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw kx::Failure(u"from an event");
        return QObject::event(e);
    }
};

TEST_F(FailureReport, EventHandlerFailureCaughtAtDispatch) {
    Throwing target;
    QEvent sent(QEvent::User);
    QCoreApplication::sendEvent(&target, &sent);
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(ReportTexts(), QStringList({"from an event.", "from an event."}));
}

TEST_F(FailureReport, SignalHandlerFailureCaughtAtDispatch) {
    QPushButton button;
    int ran = 0;
    kx::On(&button, &QPushButton::clicked, &button, [&] {
        ++ran;
        throw kx::Failure(u"from a click");
    });
    button.click();
    button.click();
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(ReportTexts(), QStringList({"from a click.", "from a click."}));
}

class FailsOnCreate : public kx::Form {
public:
    FailsOnCreate() : kx::Form(kx::Placement::ScreenCenter) {
        OnCreate = [] { throw kx::Failure(u"creation failed"); };
    }
};

TEST_F(FailureReport, CreationHandlerFailureReportedAndStartUpGoesOn) {
    FailsOnCreate* failing = nullptr;
    QWidget* next = nullptr;
    app().CreateForm(failing);
    app().CreateForm(next);
    ASSERT_NE(failing, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(failing->isVisible());
    EXPECT_EQ(ReportTexts(), QStringList({"creation failed."}));
    delete next;
    delete failing;
}

TEST_F(FailureReport, LocaleChangeRereadsNumberFormat) {
    kx::GetFormatSettings();
    const char16_t expected = kx::FormatSettings.DecimalSeparator;
    kx::FormatSettings.DecimalSeparator = u'#';
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&app(), &change);
    EXPECT_EQ(kx::FormatSettings.DecimalSeparator, expected);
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
        {"the longest input an edit box takes", "'" + QString(kx::EditBox::MaxLength, u'0') + "x' is not a valid floating point value.", true},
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

// A window that records its handlers.
class Probe : public kx::Form {
public:
    explicit Probe(kx::Placement rule = kx::Placement::ScreenCenter) : kx::Form(rule) {
        setObjectName("Probe");
        SetClientSize(301, 201);
        OnShow = [this] { ++shown; };
    }
    int shown = 0;
};

using ModalShowing = UiTest;

TEST_F(ModalShowing, ResultsAndHiddenAfterwards) {
    Probe form;
    struct Case {
        const char* how;
        std::function<int(kx::Form&)> body;
        int result;
    };
    const Case cases[] = {
        {"modal result set", [](kx::Form& f) { f.SetModalResult(kx::mrOk); return kx::mrNone; }, kx::mrOk},
        {"Close", [](kx::Form& f) { f.Close(); return kx::mrNone; }, kx::mrCancel},
        {"title bar close", [](kx::Form& f) { f.close(); return kx::mrNone; }, kx::mrCancel},
        {"Esc does nothing",
         [](kx::Form& f) {
             QTest::keyClick(&f, Qt::Key_Escape);
             return f.isVisible() && f.ModalResult() == kx::mrNone ? 7 : -1;
         },
         7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShowModalAnd(form, c.body), c.result) << c.how;
        EXPECT_FALSE(form.isVisible()) << c.how;
    }
    EXPECT_EQ(form.shown, 4);
}

// The other windows are blocked by Qt's modality, not disabled: they keep
// their look and their focused control, hidden ones included, and take no input.
TEST_F(ModalShowing, OtherWindowsBlockedKeepTheirLookAndFocusAndActiveWindowComesBack) {
    QWidget main;
    QPushButton a("a", &main);
    QPushButton b("b", &main);
    a.setGeometry(0, 0, 80, 30);
    b.setGeometry(0, 40, 80, 30);
    int clicks = 0;
    QObject::connect(&a, &QPushButton::clicked, [&] { ++clicks; });
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    b.setFocus();

    // A hidden tool window closed with the focus on its second box.
    Probe other;
    auto* first = new QLineEdit(&other);
    auto* second = new QLineEdit(&other);
    ShowModalAnd(other, [&](kx::Form&) {
        second->setFocus();
        return kx::mrOk;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &main; }));

    Probe form;
    bool mainEnabled = false, blocked = false, transient = false;
    ShowModalAnd(form, [&](kx::Form& f) {
        mainEnabled = main.isEnabled() && a.isEnabled();
        blocked = QApplication::activeModalWidget() == &f && f.windowModality() == Qt::ApplicationModal;
        transient = f.windowHandle() && f.windowHandle()->transientParent() == main.windowHandle();
        // A click that comes from the window system is not delivered.
        QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, a.geometry().center());
        return kx::mrOk;
    });
    EXPECT_TRUE(mainEnabled) << "a blocked window keeps its normal look";
    EXPECT_TRUE(blocked);
    EXPECT_TRUE(transient) << "the window manager keeps the modal window above the one it blocks";
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &main; }));
    EXPECT_EQ(QApplication::focusWidget(), &b);
    EXPECT_EQ(other.focusWidget(), second) << "the hidden window lost its focused control";

    QWidget* focusAtNextShowing = nullptr;
    ShowModalAnd(other, [&](kx::Form&) {
        focusAtNextShowing = QApplication::focusWidget();
        return kx::mrOk;
    });
    EXPECT_EQ(focusAtNextShowing, second);
    (void)first;
}

// Leaving a window through one of its menu commands leaves the menu bar
// without the focus: given back, the bar would be heard as focused while it
// takes no keys. A control that had the focus gets it back.
TEST_F(ModalShowing, MenuBarFocusIsNotGivenBack) {
    QMainWindow main;
    QMenu* menu = main.menuBar()->addMenu("&File");
    menu->addAction("Exit");
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    main.menuBar()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), main.menuBar());
    Probe form;
    ShowModalAnd(form, [&](kx::Form&) { return kx::mrOk; });
    QTRY_COMPARE(QApplication::activeWindow(), &main);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(main.focusWidget(), nullptr);
}

TEST_F(ModalShowing, FailureInShowHandlerReportedAndWindowStillShown) {
    Probe form;
    form.OnShow = [] { throw kx::Failure(u"in show"); };
    bool visible = false;
    ShowModalAnd(form, [&](kx::Form& f) {
        visible = f.isVisible();
        return kx::mrOk;
    });
    EXPECT_TRUE(visible);
    EXPECT_EQ(ReportTexts(), QStringList({"in show."}));
}

TEST_F(ModalShowing, EnterClicksOnlyADefaultButton) {
    Probe plain;
    auto* exit = new QPushButton("Exit", &plain);
    auto* box = new QLineEdit(&plain);
    kx::On(exit, &QPushButton::clicked, &plain, [&] { plain.Close(); });
    int result = ShowModalAnd(plain, [&](kx::Form& f) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        return f.ModalResult() == kx::mrNone && f.isVisible() ? 7 : -1;
    });
    EXPECT_EQ(result, 7) << "Enter in an edit box of a window without a default button";

    Probe withDefault;
    auto* ok = new QPushButton("OK", &withDefault);
    auto* input = new QLineEdit(&withDefault);
    ok->setDefault(true);
    kx::On(ok, &QPushButton::clicked, &withDefault, [&] { withDefault.SetModalResult(kx::mrOk); });
    result = ShowModalAnd(withDefault, [&](kx::Form&) {
        input->setFocus();
        QTest::keyClick(input, Qt::Key_Return);
        return kx::mrNone;
    });
    EXPECT_EQ(result, kx::mrOk);
}

TEST_F(ModalShowing, HelpKeyWalksFromFocusOutwards) {
    Probe form;
    auto* group = new QWidget(&form);
    auto* inside = new QLineEdit(group);
    auto* outside = new QLineEdit(&form);
    kx::SetHelpContext(*group, 5);

    ShowModalAnd(form, [&](kx::Form&) {
        outside->setFocus();
        QTest::keyClick(outside, Qt::Key_F1);
        EXPECT_TRUE(reports.empty()) << "no context on the way out from the focused box";
        inside->setFocus();
        QTest::keyClick(inside, Qt::Key_F1);
        return kx::mrOk;
    });
    EXPECT_EQ(ReportTexts(), QStringList({"No context-sensitive help installed."}));
    reports.clear();

    kx::SetHelpContext(*group, 0);
    kx::SetHelpContext(form, 9);  // the window itself ends the walk
    ShowModalAnd(form, [&](kx::Form&) {
        outside->setFocus();
        QTest::keyClick(outside, Qt::Key_F1);
        return kx::mrOk;
    });
    EXPECT_EQ(ReportTexts(), QStringList({"No context-sensitive help installed."}));
}

TEST_F(ModalShowing, ClickOnSurfaceOutsideEveryChild) {
    Probe form;
    auto* child = new QLabel("label", &form);
    child->setGeometry(10, 10, 50, 20);
    int clicks = 0;
    form.OnClick = [&] { ++clicks; };
    ShowModalAnd(form, [&](kx::Form& f) {
        QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(200, 150));
        QTest::mouseClick(child, Qt::LeftButton, {}, QPoint(5, 5));
        return kx::mrOk;
    });
    EXPECT_EQ(clicks, 1);
}

// Where a window of `size` lands when centred on `area` inside `desktop`.
// Where a window of that outer size lands: centred on the area, but at the
// work area's edge on an axis where it does not fit the work area.
QPoint Centred(const QRect& area, const QSize& size, const QRect& desktop, const QRect& work) {
    const int left = size.width() > work.width() ? work.left() : area.left() + (area.width() - size.width()) / 2;
    const int top = size.height() > work.height() ? work.top() : area.top() + (area.height() - size.height()) / 2;
    return {std::max(left, desktop.left()), std::max(top, desktop.top())};
}

using Placement = UiTest;

// The outer frame is centred once the window is shown, whatever frame the
// platform gives it (the offscreen platform draws one of its own).
TEST_F(Placement, CentredByRuleDroppingRemainderNeverLeftOrAboveDesktop) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen->virtualGeometry();
    QMainWindow* created = nullptr;
    if (!app().MainForm()) app().CreateForm(created);
    QWidget* main = app().MainForm();
    main->setGeometry(desktop.left() + 40, desktop.top() + 30, 611, 347);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));

    struct Case {
        kx::Placement rule;
        QRect area;
        QSize size;
    };
    const Case cases[] = {
        {kx::Placement::DesktopCenter, desktop, {301, 201}},
        {kx::Placement::ScreenCenter, screen->availableGeometry(), {301, 201}},
        {kx::Placement::MainFormCenter, main->frameGeometry(), {300, 200}},
        {kx::Placement::MainFormCenter, main->frameGeometry(), {701, 501}},  // wider than the main window
        {kx::Placement::ScreenCenter, screen->availableGeometry(), desktop.size() + QSize(101, 51)},
        // Larger than the work area one way: its title bar starts on screen.
        {kx::Placement::DesktopCenter, desktop, {301, screen->availableGeometry().height() + 40}},
        {kx::Placement::MainFormCenter, main->frameGeometry(), {screen->availableGeometry().width() + 40, 201}},
    };
    for (const Case& c : cases) {
        QWidget window;
        window.resize(c.size);
        kx::PlaceWindow(window, c.rule);
        EXPECT_FALSE(window.windowHandle()) << "created before its position was set";
        window.show();
        kx::PlaceAgainWhenFrameKnown(window, c.rule);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        EXPECT_EQ(window.frameGeometry().topLeft(),
                  Centred(c.area, window.frameGeometry().size(), desktop, screen->availableGeometry()))
            << c.size.width() << "x" << c.size.height();
    }
    main->hide();
    delete created;
}

TEST_F(Placement, FirstShowingByRuleThenWhereLastLeft) {
    Probe form(kx::Placement::ScreenCenter);
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QPoint first;
    ShowModalAnd(form, [&](kx::Form& f) {
        first = f.frameGeometry().topLeft();
        f.move(first + QPoint(37, 23));  // the user moves it
        return kx::mrOk;
    });
    EXPECT_EQ(first, Centred(area, form.frameGeometry().size(), desktop, area));

    QPoint second;
    ShowModalAnd(form, [&](kx::Form& f) {
        second = f.frameGeometry().topLeft();
        return kx::mrOk;
    });
    EXPECT_EQ(second, first + QPoint(37, 23));
}

struct AccessKeyCase {
    const char* what;
    QStringList captions;  // "!" first: a hidden entry
    QStringList shown;
};

TEST(AccessKeys, MarkedKeyElseFirstFreeLetterOrDigit) {
    const AccessKeyCase cases[] = {
        {"marked keys kept", {"&File", "E&xit"}, {"&File", "E&xit"}},
        {"unmarked gets its first letter", {"Area", "Linear"}, {"&Area", "&Linear"}},
        {"first letter taken", {"Power Factor", "Pressure"}, {"&Power Factor", "P&ressure"}},
        {"marked key already taken", {"&Open", "&Options"}, {"&Open", "O&ptions"}},
        {"case does not matter", {"soft", "Start", "SETUP"}, {"&soft", "S&tart", "S&ETUP"}},
        {"digits count, other characters not", {"- 1st", "-- 1x"}, {"- &1st", "-- 1&x"}},
        {"hidden entries take no key", {"!Save", "Static"}, {"Save", "&Static"}},
        {"no free character leaves it without a key", {"ab", "ba", "a"}, {"&ab", "&ba", "a"}},
        {"literal ampersand kept", {"R&&D"}, {"&R&&D"}},
    };
    for (const AccessKeyCase& c : cases) {
        QMenu menu;
        QList<QAction*> actions;
        for (QString caption : c.captions) {
            bool hidden = caption.startsWith('!');
            QAction* a = menu.addAction(hidden ? caption.mid(1) : caption);
            a->setVisible(!hidden);
            actions << a;
        }
        kx::AssignAccessKeys(menu);
        QStringList shown;
        for (QAction* a : actions) shown << a->text();
        EXPECT_EQ(shown, c.shown) << c.what;
    }
}

TEST(WindowFontTest, MissingFamilyFallsBackToSansSerifAtSameHeight) {
    QFont font = kx::WindowFont("No Such Family 123", 13, true);
    EXPECT_EQ(font.pixelSize(), 13);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(font.styleHint(), QFont::SansSerif);
    EXPECT_GT(font.families().size(), 1);
    EXPECT_EQ(QFontInfo(font).pixelSize(), 13);
}

}  // namespace

namespace {

void Paste(QLineEdit& box, const QString& text, bool replaceAll) {
    QGuiApplication::clipboard()->setText(text);
    if (replaceAll) box.selectAll();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
}

using EditBoxTest = UiTest;

// What is pasted reaches the handlers whole, past Qt's default cut at 32,767
// characters, up to the box's limit; beyond it the box refuses with a report
// and keeps what it had.
TEST_F(EditBoxTest, PasteTakenWholeUpToTheLimitThenRefusedWithAReport) {
    kx::EditBox box("12");
    QStringList seen;
    kx::On(&box, &QLineEdit::textEdited, &box, [&] { seen << box.text(); });
    box.show();

    const QString longest = QString(kx::EditBox::MaxLength - 1, u'0') + u'1';
    for (const QString& text : {QString(40000, u'7'), longest}) {
        seen.clear();
        Paste(box, text, true);
        EXPECT_EQ(box.text().size(), text.size());
        EXPECT_EQ(seen, QStringList{text});
    }
    EXPECT_TRUE(reports.empty());

    box.setText("12");
    box.setCursorPosition(1);
    seen.clear();
    Paste(box, QString(kx::EditBox::MaxLength, u'5'), false);
    QCoreApplication::processEvents();  // the report is posted
    EXPECT_EQ(box.text(), "12");
    EXPECT_EQ(box.cursorPosition(), 1);
    EXPECT_EQ(ReportTexts(), QStringList{"Text longer than 65536 characters is not accepted."});
    EXPECT_EQ(seen, QStringList{}) << "a handler ran for the refused edit";

    // Refused over a text that does not parse: the one report is the refusal's.
    TLinConvert window;
    window.show();
    QTest::keyClick(window.LinInput, Qt::Key_X);
    const QString kept = window.LinInput->text();
    reports.clear();
    Paste(*window.LinInput, QString(kx::EditBox::MaxLength + 1, u'5'), true);
    QCoreApplication::processEvents();
    EXPECT_EQ(ReportTexts(), QStringList{"Text longer than 65536 characters is not accepted."});
    EXPECT_EQ(window.LinInput->text(), kept);
}

// Keys that reach a full box faster than the program takes them (a slow
// machine, a paste of many keys) give one report, as a modal box that takes
// the keyboard at once would: keys sent before the report shows and while it
// is open change nothing behind it and stack no second report; once it is
// closed the box takes keys again.
TEST_F(EditBoxTest, BurstOfKeysAtTheLimitGivesOneReportAndChangesNothing) {
    const QString full(kx::EditBox::MaxLength, u'5');
    kx::EditBox box(full);
    int handled = 0;
    kx::On(&box, &QLineEdit::textEdited, &box, [&] { ++handled; });
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.setFocus();
    box.end(false);

    const auto post = [&](Qt::Key key, const QString& text) {
        QCoreApplication::postEvent(&box, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
        QCoreApplication::postEvent(&box, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
    };
    const auto openReports = [] {
        int open = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<kx::FailureBox*>(w) && w->isVisible()) ++open;
        return open;
    };

    // The real report, closed by the timer below: at its first tick with a
    // report open it sends more, at the next it closes the report.
    int mostOpen = 0, closed = 0;
    bool moreSent = false;
    app().SetReporter([&](QWidget* owner, const QString& caption, const QString& text) {
        reports.push_back({owner, caption, text});
        kx::ShowFailureBox(owner, caption, text);
    });
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* report = dynamic_cast<kx::FailureBox*>(QApplication::activeModalWidget());
        if (!report) return;
        mostOpen = std::max(mostOpen, openReports());
        if (!moreSent) {
            // Keys meant for the box while the report is open, and a failure
            // raised meanwhile: neither gets through nor stacks a report.
            moreSent = true;
            post(Qt::Key_Backspace, QString());
            post(Qt::Key_7, QStringLiteral("7"));
            QTimer::singleShot(0, [] { app().Dispatch([] { throw kx::Failure(u"raised while a report is open"); }); });
            return;
        }
        report->OkButton->click();
        ++closed;
    });
    closer.start(5);

    for (int i = 0; i < 200; ++i) {
        post(Qt::Key_7, QStringLiteral("7"));
        if (i == 100) post(Qt::Key_Backspace, QString());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed > 0 && !QApplication::activeModalWidget(); }, 20000));
    QCoreApplication::processEvents();
    closer.stop();

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, "Text longer than 65536 characters is not accepted.");
    EXPECT_EQ(mostOpen, 1);
    EXPECT_EQ(openReports(), 0);
    EXPECT_TRUE(box.text() == full) << "the text changed, to " << box.text().size() << " characters";
    EXPECT_EQ(handled, 0);
    EXPECT_FALSE(app().Reporting());

    // Closed: keys reach the box again.
    post(Qt::Key_Backspace, QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(box.text().size(), full.size() - 1);
    EXPECT_EQ(handled, 1);
}

// The caret of a focused box holding a long text is lit without blinking (a
// blink repaints the whole text); a short text, or no focus, blinks again
// at the platform's rate.
TEST_F(EditBoxTest, CaretSteadyOnlyWhileALongTextHasTheFocus) {
    const int platform = QApplication::cursorFlashTime();
    ASSERT_GT(platform, 0);
    QWidget window;
    auto* box = new kx::EditBox("1", &window);
    auto* other = new kx::EditBox("2", &window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    EXPECT_EQ(QApplication::cursorFlashTime(), platform);

    Paste(*box, QString(kx::EditBox::SteadyCaretLength + 1, u'0'), true);
    EXPECT_EQ(QApplication::cursorFlashTime(), 0);
    other->setFocus();
    EXPECT_EQ(QApplication::cursorFlashTime(), platform);
    box->setFocus();
    EXPECT_EQ(QApplication::cursorFlashTime(), 0);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(QApplication::cursorFlashTime(), platform);
    QTest::keyClick(box, Qt::Key_0);
    EXPECT_EQ(QApplication::cursorFlashTime(), 0);
    delete box;  // gone with the focus: the caret blinks again elsewhere
    EXPECT_EQ(QApplication::cursorFlashTime(), platform);
}

// Small edits keep their undo; large ones drop the history instead of keeping
// a record of every pasted character for good.
TEST_F(EditBoxTest, UndoKeptForTypingDroppedAfterLargePastes) {
    kx::EditBox box("5");
    box.show();
    box.end(false);
    QTest::keyClicks(&box, "12");
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "5");

    // The same long text pasted over itself: Qt would record it twice over.
    const QString text(kx::EditBox::MaxLength, u'3');
    Paste(box, text, true);
    Paste(box, text, true);
    EXPECT_FALSE(box.isUndoAvailable());
    EXPECT_EQ(box.text(), text);
}

// The whole pasted text reaches the conversion.
TEST_F(EditBoxTest, LinearWindowConvertsALongPastedNumber) {
    TLinConvert window;
    window.InputGroup->SetItemIndex(2);   // Meter
    window.OutputGroup->SetItemIndex(0);  // Millimeter
    window.show();
    Paste(*window.LinInput, QString(kx::EditBox::MaxLength - 1, u'0') + u'1', true);
    EXPECT_EQ(window.LinOutput->text(), "1000");
    EXPECT_TRUE(reports.empty());
}

}  // namespace
