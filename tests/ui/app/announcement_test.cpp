// The changes a handler notes are said once, together, as it returns
// through the dispatch point: not when an event it causes returns first,
// and not at all when it fails.
#include <QLabel>
#include <QTest>
#include <stdexcept>

#include "tests/ui/fixture.h"
#include "ui/app/Announcement.h"

namespace {

class AnnouncementTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    QLabel first{&window}, second{&window};
    Announcements heard;
    QStringList& said = heard.said;
};

TEST_F(AnnouncementTest, AHandlersChangesAreSaidTogetherAfterTheEventsItCauses) {
    app().Dispatch([&] {
        kx::NoteChange(first, "Capacitor 1 KRE9-20");
        // An event the handler causes passes the dispatch point too.
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&second, &update);
        EXPECT_TRUE(said.isEmpty()) << said.join('|').toStdString();
        kx::NoteChange(second, "Capacitor 2 none");
    });
    EXPECT_EQ(said, QStringList{"Capacitor 1 KRE9-20, Capacitor 2 none"});
}

TEST_F(AnnouncementTest, AHandlerInsideAnotherIsSaidAsItReturns) {
    app().Dispatch([&] {
        kx::NoteChange(first, "Result in Millimeter 1000");
        app().Dispatch([&] { kx::NoteChange(second, "Capacitor 3 KRE9-10"); });
        EXPECT_EQ(said, QStringList{"Capacitor 3 KRE9-10"});
    });
    EXPECT_EQ(said, (QStringList{"Capacitor 3 KRE9-10", "Result in Millimeter 1000"}));
}

TEST_F(AnnouncementTest, AFailedHandlerSaysNothingAndLeavesNothingForTheNext) {
    app().Dispatch([&] {
        kx::NoteChange(first, "Result in Millimeter 1000");
        throw std::runtime_error("refused");
    });
    EXPECT_TRUE(said.isEmpty()) << said.join('|').toStdString();
    EXPECT_EQ(reports.size(), 1u);
    app().Dispatch([&] { kx::NoteChange(first, "Result in Millimeter 7000"); });
    EXPECT_EQ(said, QStringList{"Result in Millimeter 7000"});
}

// A change that is a list itself is set apart by a full stop.
TEST_F(AnnouncementTest, ChangesThatAreListsAreSetApartByFullStops) {
    app().Dispatch([&] {
        kx::NoteChange(first, "RDV7: RDV70088, IP42");
        kx::NoteChange(second, "HPK5: none, Internal Bypass");
    });
    EXPECT_EQ(said, QStringList{"RDV7: RDV70088, IP42. HPK5: none, Internal Bypass"});
}

TEST_F(AnnouncementTest, AWindowThatIsNotActiveHearsNothing) {
    QWidget hidden;
    QLabel value(&hidden);
    app().Dispatch([&] { kx::NoteChange(value, "Capacitor 1 KRA9-2.5"); });
    EXPECT_TRUE(said.isEmpty()) << said.join('|').toStdString();
}

}  // namespace
