// Modal showing of a window: its results, what it blocks, its keys and clicks.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <cstddef>
#include <functional>

#include "tests/ui/fixture.h"
#include "core/failure.h"
#include "tests/support/memory.h"

namespace {

using ModalShowing = UiTest;

TEST_F(ModalShowing, ResultsAndHiddenAfterwards) {
    Probe form;
    const ModalCase cases[] = {
        {"modal result set", [](kx::Form& f) { f.SetModalResult(kx::ModalResult::Ok); return kx::ModalResult::None; }, kx::ModalResult::Ok},
        {"Close", [](kx::Form& f) { f.Close(); return kx::ModalResult::None; }, kx::ModalResult::Cancel},
        {"title bar close", [](kx::Form& f) { f.close(); return kx::ModalResult::None; }, kx::ModalResult::Cancel},
        EscDoesNothing,
    };
    for (const ModalCase& c : cases) {
        EXPECT_EQ(ShowModalAnd(form, c.body), c.result) << c.how;
        EXPECT_FALSE(form.isVisible()) << c.how;
    }
    EXPECT_EQ(form.shown, 4);
}

// The other windows are blocked by Qt's modality, not disabled: they keep
// their look and their focused control, hidden ones included, and take no input.
// A window closed by its title bar only hides: it keeps its native window,
// and nothing made for a showing outlives it (Qt destroyed the native window
// of a closed window and kept one connection of each for good).
TEST_F(ModalShowing, ClosedByTheTitleBarTheWindowKeepsNothingOfTheShowing) {
    Probe form;
    const auto closeByTitleBar = [](kx::Form& f) {
        f.activateWindow();
        QCoreApplication::processEvents();
        f.close();
        return kx::ModalResult::None;
    };
    ShowModalAnd(form, closeByTitleBar);
    QPlatformWindow* native = form.windowHandle()->handle();
    ASSERT_NE(native, nullptr);
    const std::size_t before = HeapInUse();
    constexpr int kShowings = 1000;
    for (int i = 0; i < kShowings; ++i) ASSERT_EQ(ShowModalAnd(form, closeByTitleBar), kx::ModalResult::Cancel);
    EXPECT_EQ(form.windowHandle()->handle(), native) << "the native window was made anew";
    // Some 90 bytes a showing were kept; the heap may move by a few kilobytes.
    EXPECT_LT(HeapInUse(), before + 16 * 1024) << "memory kept over " << kShowings << " showings";
}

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
        return kx::ModalResult::Ok;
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
        return kx::ModalResult::Ok;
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
        return kx::ModalResult::Ok;
    });
    EXPECT_EQ(focusAtNextShowing, second);
    (void)first;
}

TEST_F(ModalShowing, FailureInShowHandlerReportedAndWindowStillShown) {
    Probe form;
    form.OnShow = [] { throw kx::Failure(u"in show"); };
    bool visible = false;
    ShowModalAnd(form, [&](kx::Form& f) {
        visible = f.isVisible();
        return kx::ModalResult::Ok;
    });
    EXPECT_TRUE(visible);
    EXPECT_EQ(ReportTexts(), QStringList({"in show."}));
}

TEST_F(ModalShowing, EnterClicksOnlyADefaultButton) {
    Probe plain;
    auto* exit = new QPushButton("Exit", &plain);
    auto* box = new QLineEdit(&plain);
    kx::On(exit, &QPushButton::clicked, &plain, [&] { plain.Close(); });
    kx::ModalResult result = ShowModalAnd(plain, [&](kx::Form& f) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(f.isVisible()) << "closed by Enter in an edit box of a window without a default button";
        EXPECT_EQ(f.Result(), kx::ModalResult::None) << "a result set by Enter in an edit box";
        return kx::ModalResult::Ok;
    });
    EXPECT_EQ(result, kx::ModalResult::Ok) << "Enter in an edit box of a window without a default button";

    Probe withDefault;
    auto* ok = new QPushButton("OK", &withDefault);
    auto* input = new QLineEdit(&withDefault);
    ok->setDefault(true);
    kx::On(ok, &QPushButton::clicked, &withDefault, [&] { withDefault.SetModalResult(kx::ModalResult::Ok); });
    result = ShowModalAnd(withDefault, [&](kx::Form&) {
        input->setFocus();
        QTest::keyClick(input, Qt::Key_Return);
        return kx::ModalResult::None;
    });
    EXPECT_EQ(result, kx::ModalResult::Ok);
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
        return kx::ModalResult::Ok;
    });
    EXPECT_EQ(clicks, 1);
}

// Work for the first showing waits through the event loop's polish request,
// runs in order before the window shows, and runs at once afterwards; a
// control's work goes to its window.
TEST_F(ModalShowing, FirstShowWorkWaitsForTheFirstShowing) {
    Probe form;
    QLabel label(&form);
    QStringList ran;
    form.BeforeFirstShow([&] { ran << "form"; });
    kx::BeforeFirstShow(label, [&] { ran << "label"; });
    QCoreApplication::processEvents();  // delivers Qt's polish request
    EXPECT_TRUE(ran.isEmpty());
    ShowModalAnd(form, [&](kx::Form&) {
        EXPECT_EQ(ran, QStringList({"form", "label"}));
        return kx::ModalResult::Ok;
    });
    kx::BeforeFirstShow(label, [&] { ran << "now"; });
    EXPECT_EQ(ran, QStringList({"form", "label", "now"}));

    QWidget plain;  // not a Form: nothing to wait for
    QLabel inPlain(&plain);
    kx::BeforeFirstShow(inPlain, [&] { ran << "plain"; });
    EXPECT_EQ(ran.last(), "plain");
}

}  // namespace
