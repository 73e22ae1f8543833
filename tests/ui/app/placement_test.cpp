// Where a window is placed when it is first shown, and afterwards.
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>

#include "tests/ui/fixture.h"
#include "ui/app/Placement.h"

namespace {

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
    QWidget* created = app().MainForm() ? nullptr : &app().CreateForm<QMainWindow>();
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
        return kx::ModalResult::Ok;
    });
    EXPECT_EQ(first, Centred(area, form.frameGeometry().size(), desktop, area));

    QPoint second;
    ShowModalAnd(form, [&](kx::Form& f) {
        second = f.frameGeometry().topLeft();
        return kx::ModalResult::Ok;
    });
    EXPECT_EQ(second, first + QPoint(37, 23));
}

}  // namespace
