// The active window and its focus given back after a modal showing.
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "tests/ui/fixture.h"

namespace {

using ModalShowing = UiTest;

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
    ShowModalAnd(form, [&](kx::Form&) { return kx::ModalResult::Ok; });
    QTRY_COMPARE(QApplication::activeWindow(), &main);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(main.focusWidget(), nullptr);
}

}  // namespace
