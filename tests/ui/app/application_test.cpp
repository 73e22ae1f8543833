// The application: its title, failures raised in any handler reported with
// that title as the caption while the program goes on, and the number format
// it reads.
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>
#include <stdexcept>

#include "tests/ui/fixture.h"
#include "core/failure.h"
#include "core/numbertext.h"
#include "ui/app/FailureReport.h"

#ifdef Q_OS_WIN
#include <QAbstractEventDispatcher>
#include <windows.h>
#endif

namespace {

// Checks how the application derives its title, turns exceptions into reports, keeps track of
// created windows and reads the decimal symbol. The failure tests throw inside Dispatch, an event
// handler, a connected signal or a creation handler, then look at what the reporter received.
// Reports arrive in the order of the throws, so the tests compare them by position.
struct TitleCase {
    const char* path;
    const char* title;
};

TEST(ApplicationTitle, FileNameCutAtFirstDotRestLowerCase) {
    // "ABC.Tool.exe" is cut to "ABC" and becomes "Abc". A backslash ends a folder just as a slash
    // does, and a name that starts with its dot leaves an empty title.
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

using FailureReport = UiTest;

TEST_F(FailureReport, DispatchReportsWithTitleAsCaptionAndGoesOn) {
    bool after = false;
    app().Dispatch([] { throw kx::Failure(u"'1,5' is not a valid floating point value"); });
    app().Dispatch([] { throw std::runtime_error("plain library failure"); });
    // An int carries no message, so further down only a non-empty text is asked for.
    app().Dispatch([] { throw 42; });
    app().Dispatch([&] { after = true; });

    ASSERT_EQ(reports.size(), 3u);
    for (const Report& r : reports) EXPECT_EQ(r.caption, app().Title());
    // The thrown text has no full stop; the report adds one.
    EXPECT_EQ(reports[0].text, "'1,5' is not a valid floating point value.");
    EXPECT_EQ(reports[1].text, "plain library failure.");
    EXPECT_FALSE(reports[2].text.isEmpty());
    EXPECT_TRUE(after);
}

TEST_F(FailureReport, MessageKeepsUtf16Text) {
    // The last character lies beyond U+FFFF and takes two UTF-16 code units, so a conversion that
    // handled units one by one would break it.
    app().Dispatch([] { throw kx::Failure(u"\u00B0C \u2126 \U0001F600"); });
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text, QString::fromUtf16(u"\u00B0C \u2126 \U0001F600."));
}

TEST_F(FailureReport, OwnerIsTheActiveWindow) {
    // Thrown before any window is shown, so that the report has no owner to find.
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
    // Starts as true so that the test also fails if the reporter is never called.
    bool menuOpenWhenReported = true;
    // The menu is looked at while the report is being made; a check after Dispatch could not tell
    // whether it closed before or after.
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

// While the report is shown, only it takes input; but what it shows of its
// own (its text's context menu, a window of its own) takes input too, or
// nothing could close that menu and the report behind it. Each way of
// closing the report closes it with the menu opened and closed first.
TEST_F(FailureReport, ReportsOwnContextMenuTakesKeysAndTheReportStillCloses) {
    QWidget window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    struct Case {
        const char* how;
        std::function<void(kx::FailureBox&)> close;
    };
    const Case cases[] = {
        {"Escape", [](kx::FailureBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        {"Return", [](kx::FailureBox& box) { QTest::keyClick(&box, Qt::Key_Return); }},
        {"Enter", [](kx::FailureBox& box) { QTest::keyClick(&box, Qt::Key_Enter); }},
        {"the OK button", [](kx::FailureBox& box) { QTest::mouseClick(box.OkButton, Qt::LeftButton); }},
        {"the close button", [](kx::FailureBox& box) { box.close(); }},
    };
    for (const Case& c : cases) {
        bool menuOpened = false, menuClosedByEscape = false, closed = false;
        app().SetReporter(kx::ShowFailureBox);
        QTimer::singleShot(0, [&] {
            auto* box = dynamic_cast<kx::FailureBox*>(QApplication::activeModalWidget());
            if (!box) return;
            // A right click on the message, as the window system sends it.
            QWidget* text = box->TextArea->viewport();
            QContextMenuEvent click(QContextMenuEvent::Mouse, text->rect().center(),
                                    text->mapToGlobal(text->rect().center()));
            QApplication::sendEvent(text, &click);
            QWidget* menu = QApplication::activePopupWidget();
            menuOpened = menu != nullptr;
            if (menu) {
                QTest::keyClick(menu, Qt::Key_Escape);
                menuClosedByEscape = QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 1000);
            }
            c.close(*box);
            closed = QTest::qWaitFor([&] { return !box->isVisible(); }, 1000);
            // Never leave the test waiting on a report that stayed open.
            if (!closed) {
                if (QWidget* popup = QApplication::activePopupWidget()) popup->hide();
                box->done(0);
            }
        });
        app().Dispatch([] { throw kx::Failure(u"Input is empty"); });
        EXPECT_TRUE(menuOpened) << c.how;
        EXPECT_TRUE(menuClosedByEscape) << c.how;
        EXPECT_TRUE(closed) << c.how;
    }
}

// Failures that escape an event handler outside any handler connected by the
// layer are still caught at the event's dispatch.
class Throwing : public QObject {
protected:
    // Only the User event throws, so other events the object receives add no reports.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw kx::Failure(u"from an event");
        return QObject::event(e);
    }
};

TEST_F(FailureReport, EventHandlerFailureCaughtAtDispatch) {
    Throwing target;
    QEvent sent(QEvent::User);
    // sendEvent runs the handler at once, while the posted event waits for processEvents, which
    // also deletes it; hence one on the stack and one from the heap. Both ways must lead to a
    // report.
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
    // The second click shows that a handler which threw stays connected and runs again.
    button.click();
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(ReportTexts(), QStringList({"from a click.", "from a click."}));
}

// The handler is set in the constructor body, so it can only run once the form's base is complete,
// and its failure leaves a whole object behind.
class FailsOnCreate : public kx::Form {
public:
    FailsOnCreate() : kx::Form(kx::Placement::ScreenCenter) {
        OnCreate = [] { throw kx::Failure(u"creation failed"); };
    }
};

TEST_F(FailureReport, CreationHandlerFailureReportedAndStartUpGoesOn) {
    std::unique_ptr<FailsOnCreate> failing(&app().CreateForm<FailsOnCreate>());
    std::unique_ptr<QWidget> next(&app().CreateForm<QWidget>());
    EXPECT_FALSE(failing->isVisible());
    EXPECT_EQ(ReportTexts(), QStringList({"creation failed."}));
    EXPECT_EQ(app().Forms(), (std::vector<QWidget*>{failing.get(), next.get()}));
    next.reset();
    failing.reset();
    EXPECT_TRUE(app().Forms().empty()) << "a deleted window is forgotten";
}

using CreatedWindows = UiTest;

// The windows are kept in creation order, the first as the main window, and
// each is forgotten once deleted.
TEST_F(CreatedWindows, KeptInOrderWhileThere) {
    std::unique_ptr<QWidget> first(&app().CreateForm<QWidget>());
    std::unique_ptr<QWidget> second(&app().CreateForm<QWidget>());
    EXPECT_EQ(app().Forms(), (std::vector<QWidget*>{first.get(), second.get()}));
    EXPECT_EQ(app().MainForm(), first.get());
    first.reset();
    EXPECT_EQ(app().Forms(), std::vector<QWidget*>{second.get()});
    second.reset();
    EXPECT_TRUE(app().Forms().empty());
}

using NumberFormat = UiTest;

// The user's decimal symbol is read as the application starts and again at
// each locale change, and on Windows at each change of its settings.
TEST_F(NumberFormat, ReadAtInitializeAndAtEachLocaleChange) {
    kx::GetFormatSettings();
    const char16_t expected = kx::FormatSettings.DecimalSeparator;
    const struct {
        const char* when;
        std::function<void()> happen;
    } cases[] = {
        {"Initialize", [] { app().Initialize(); }},
        {"locale change",
         [] {
             QEvent change(QEvent::LocaleChange);
             QCoreApplication::sendEvent(&app(), &change);
         }},
#ifdef Q_OS_WIN
        // Windows' word that a setting changed, as Qt hands a window's
        // messages to the program (Windows sends it, and posts no such
        // message; wine keeps the symbol a process first read, so only the
        // re-read itself can be seen here).
        {"WM_SETTINGCHANGE",
         [] {
             MSG message{};
             message.message = WM_SETTINGCHANGE;
             message.lParam = reinterpret_cast<LPARAM>(L"intl");
             qintptr result = 0;
             QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG", &message, &result);
         }},
#endif
    };
    for (const auto& c : cases) {
        kx::FormatSettings.DecimalSeparator = u'#';
        c.happen();
        EXPECT_EQ(kx::FormatSettings.DecimalSeparator, expected) << c.when;
    }
}

}  // namespace
