// Each window's placement rule (tests/data/windows.txt) on two screens of
// known sizes, with the main window moved off the centre, so that centred on
// the desktop, on the primary screen's work area and over the main window are
// three different places; and the place a window keeps at later showings.
// The program is started as it starts: its windows created, then run.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "tests/ui/fixture.h"
#include "tests/ui/windows/golden.h"
#include "ui/windows/Forms.h"

namespace {

// Where a window of outer size `outer` lands centred on `area`, its halves
// rounded down, never left of or above the desktop.
QPoint CentredOn(const QRect& area, const QSize& outer, const QRect& desktop) {
    return {std::max(area.left() + (area.width() - outer.width()) / 2, desktop.left()),
            std::max(area.top() + (area.height() - outer.height()) / 2, desktop.top())};
}

using PlacementRules = UiTest;

TEST_F(PlacementRules, EachWindowByItsRuleAtItsFirstShowingThenWhereLeft) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "the window tests run on two screens (tests/ui/screens.json)";
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_NE(desktop, work);

    ASSERT_EQ(app().MainForm(), nullptr) << "a window of another test is still there";
    kx::CreateForms(app());
    QWidget* main = app().MainForm();
    ASSERT_NE(main, nullptr);
    std::map<QString, kx::Form*> forms;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<kx::Form*>(w)) forms[form->objectName()] = form;

    auto area = [&](const QString& rule) {
        if (rule == "desktop") return desktop;
        if (rule == "screen") return work;
        EXPECT_EQ(rule, "main window");
        return main->frameGeometry();
    };

    struct Seen {
        QString window;
        QPoint first, expected, second, left;
    };
    std::vector<Seen> seen;
    QPoint mainAt, mainExpected;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
        QCoreApplication::processEvents();
        mainAt = main->frameGeometry().topLeft();
        mainExpected = CentredOn(area(golden::WindowRow(main->objectName())[11]), main->frameGeometry().size(), desktop);
        // The user moves the main window off every centre.
        main->move(23, 250);
        QCoreApplication::processEvents();
        for (const golden::QtRow& row : golden::Windows()) {
            auto it = forms.find(row[0]);
            if (it == forms.end()) continue;
            kx::Form& form = *it->second;
            Seen s{row[0], {}, {}, {}, {}};
            // Centred on each area, a window of this size lands in three places.
            const QSize outer = form.frameGeometry().size();
            EXPECT_NE(CentredOn(desktop, outer, desktop), CentredOn(work, outer, desktop));
            EXPECT_NE(CentredOn(main->frameGeometry(), outer, desktop), CentredOn(work, outer, desktop));
            EXPECT_NE(CentredOn(main->frameGeometry(), outer, desktop), CentredOn(desktop, outer, desktop));
            app().SetModalLoop([&](kx::Form& shown) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&shown));
                QCoreApplication::processEvents();
                s.first = shown.frameGeometry().topLeft();
                s.expected = CentredOn(area(row[11]), shown.frameGeometry().size(), desktop);
                s.left = s.first + QPoint(31, 17);  // the user moves it, then closes it
                shown.move(s.left);
                QCoreApplication::processEvents();
                return kx::ModalResult::Cancel;
            });
            form.ShowModal();
            app().SetModalLoop([&](kx::Form& shown) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&shown));
                QCoreApplication::processEvents();
                s.second = shown.frameGeometry().topLeft();
                return kx::ModalResult::Cancel;
            });
            form.ShowModal();
            seen.push_back(s);
        }
        ExpectNoModal();
        main->close();  // ends the program's event loop
    });
    EXPECT_EQ(app().Run(), 0);  // destroys every window as it ends
    EXPECT_EQ(app().MainForm(), nullptr);

    EXPECT_EQ(mainAt, mainExpected) << "the main window, centred on the desktop";
    ASSERT_EQ(seen.size(), golden::Windows().size() - 1);
    for (const Seen& s : seen) {
        EXPECT_EQ(s.first, s.expected) << s.window.toStdString() << ": its first showing, by its rule";
        EXPECT_EQ(s.second, s.left) << s.window.toStdString() << ": a later showing, where it was left";
    }
    EXPECT_TRUE(reports.empty()) << ReportTexts().join('\n').toStdString();
}

}  // namespace
