// A shown value: its name says what it is with the value, it fits its room,
// an unchanged value changes nothing, and a change is announced once.
#include <QTest>

#include "tests/ui/fixture.h"
#include "ui/widgets/ShownValue.h"

namespace {

class ShownValueTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        window.resize(300, 100);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void Show(const QString& text) {
        app().Dispatch([&] { value->Show(text); });
    }

    QWidget window;
    kx::ShownValue* value = new kx::ShownValue(&window, "Value", QString(), {10, 10, 37, 16});
    Announcements heard;
    QStringList& said = heard.said;
};

TEST_F(ShownValueTest, NameSaysWhatItIsWithTheValueOrAloneWhenEmpty) {
    value->Names("Capacitor 1");
    EXPECT_EQ(value->accessibleName(), "Capacitor 1");
    Show("KRA9-2.5");
    EXPECT_EQ(value->accessibleName(), "Capacitor 1: KRA9-2.5");
    value->SetLead("1.00");
    EXPECT_EQ(value->accessibleName(), "Capacitor 1: 1.00 KRA9-2.5");
    value->ShowAfter("25.4", "mm");
    EXPECT_EQ(value->accessibleName(), "Capacitor 1: 25.4 mm");
    Show("");
    value->SetLead("");
    EXPECT_EQ(value->accessibleName(), "Capacitor 1");
}

TEST_F(ShownValueTest, AnnouncedOnlyWhenChangedAndOnlyWhenAsked) {
    Show("KRA9-2.5");  // not named as announced
    value->Names("Capacitor 2", true);
    Show("KRE9-20");
    Show("KRE9-20");
    Show("");
    EXPECT_EQ(said, (QStringList{"Capacitor 2 KRE9-20", "Capacitor 2 none"}));
}

TEST_F(ShownValueTest, UnchangedValueDoesNotRepaint) {
    Show("KRE9-20");
    QCoreApplication::processEvents();
    int paints = 0;
    struct Counter : QObject {
        int* paints;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint || e->type() == QEvent::UpdateRequest) ++*paints;
            return false;
        }
    } counter;
    counter.paints = &paints;
    value->installEventFilter(&counter);
    window.installEventFilter(&counter);
    Show("KRE9-20");
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, 0);
}

// Sized to the text from its left; a text wider than its room is narrowed
// into it, and widened back when a shorter one follows.
TEST_F(ShownValueTest, FitsItsTextIntoItsRoom) {
    const QString wide = "cu ft per minute";
    Show(wide);
    const int natural = value->width();
    EXPECT_EQ(natural, value->sizeHint().width());
    EXPECT_EQ(value->pos(), QPoint(10, 10));
    value->SetRoom(natural * 3 / 4);
    Show("mm");
    EXPECT_EQ(value->width(), value->sizeHint().width());
    EXPECT_EQ(value->font().stretch(), QFont::AnyStretch);
    Show(wide);
    EXPECT_LE(value->width(), natural * 3 / 4);
    EXPECT_GE(value->font().stretch(), 50);
    EXPECT_LT(value->font().stretch(), 100);
    Show("mm");
    EXPECT_EQ(value->font().stretch(), QFont::AnyStretch);
    EXPECT_EQ(value->pos(), QPoint(10, 10));
}

}  // namespace
