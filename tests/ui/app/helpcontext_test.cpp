// Help requests: F1 walks from the focused control out to the window.
#include <QLineEdit>
#include <QTest>

#include "tests/ui/fixture.h"
#include "ui/app/HelpContext.h"

namespace {

using ModalShowing = UiTest;

TEST_F(ModalShowing, HelpKeyWalksFromFocusOutwards) {
    Probe form;
    auto* group = new QWidget(&form);
    auto* inside = new QLineEdit(group);
    auto* outside = new QLineEdit(&form);
    kx::SetHelpContext(*group, 5);

    ShowModalAnd(form, [&](kx::Form&) {
        // The walk follows parents, not siblings: from outside it reaches only the form, which has
        // no context yet, so the group's 5 is not met.
        outside->setFocus();
        QTest::keyClick(outside, Qt::Key_F1);
        EXPECT_TRUE(reports.empty()) << "no context on the way out from the focused box";
        // From inside the next step out is the group, whose 5 raises the one report expected
        // below.
        inside->setFocus();
        QTest::keyClick(inside, Qt::Key_F1);
        return kx::ModalResult::Ok;
    });
    EXPECT_EQ(ReportTexts(), QStringList({"No context-sensitive help installed."}));
    // Without this the first report would still be listed and the second comparison would find two
    // texts.
    reports.clear();

    kx::SetHelpContext(*group, 0);
    kx::SetHelpContext(form, 9);  // the window itself ends the walk
    ShowModalAnd(form, [&](kx::Form&) {
        outside->setFocus();
        QTest::keyClick(outside, Qt::Key_F1);
        return kx::ModalResult::Ok;
    });
    EXPECT_EQ(ReportTexts(), QStringList({"No context-sensitive help installed."}));
}

}  // namespace
