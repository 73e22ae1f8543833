// The main window's menu and command list against tests/data/windows.txt:
// every entry's caption, access key, whether it shows, its status bar text
// and what it runs; every command's caption, shortcut, hints and what it
// runs. The windows are built as the program builds them.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <memory>
#include <vector>

#include "tests/ui/fixture.h"
#include "tests/ui/windows/golden.h"
#include "ui/windows/Forms.h"
#include "ui/windows/SDIMAIN.h"

namespace {

using Row = golden::QtRow;

// The caption without its access key's marks.
QString Plain(QString caption) { return caption.remove(u'&'); }

// The key a caption marks ("" for none).
QString MarkedKey(const QString& caption) {
    const qsizetype amp = caption.indexOf(u'&');
    return amp >= 0 && amp + 1 < caption.size() ? caption.mid(amp + 1, 1).toUpper() : QString();
}

class GoldenMenus : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_EQ(app().MainForm(), nullptr) << "a window of another test is still there";
        kx::CreateForms(app());
        main = dynamic_cast<kx::TSDIAppForm*>(app().MainForm());
        ASSERT_NE(main, nullptr);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<kx::Form*>(w)) tools.emplace_back(w);
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        kx::TSDIAppForm::RunFileDialog = [this](QFileDialog& d) { ran << d.objectName(); };
        app().SetModalLoop([this](kx::Form& f) {
            ran << "shows " + f.objectName();
            return kx::ModalResult::Ok;
        });
    }
    void TearDown() override {
        kx::TSDIAppForm::RunFileDialog = [](QFileDialog& d) { d.exec(); };
        tools.clear();
        delete main;
        UiTest::TearDown();
    }

    QAction* Action(const QString& name) const { return main->findChild<QAction*>(name); }

    // What running an action did: the windows and dialogs it showed, and
    // whether it closed the main window.
    QStringList Run(const std::function<void()>& act) {
        ran.clear();
        act();
        QCoreApplication::processEvents();
        if (!main->isVisible()) {
            ran << "closes";
            main->show();
            main->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(main));
        }
        return ran;
    }

    kx::TSDIAppForm* main = nullptr;
    std::vector<std::unique_ptr<QWidget>> tools;
    QStringList ran;
};

TEST_F(GoldenMenus, EveryEntry) {
    std::map<QString, QStringList> keysTaken;  // per menu, the shown entries' keys
    for (const Row& row : golden::QtRows("windows.txt", "MainMenu")) {
        const std::string where = row.Where();
        QAction* entry = Action(row[1]);
        ASSERT_NE(entry, nullptr) << where;
        const QString& caption = row[2];
        const QString& key = row[3];
        const QString& shown = row[4];
        if (caption.isEmpty()) {
            EXPECT_TRUE(entry->isSeparator()) << where;
        } else if (key.isEmpty()) {
            EXPECT_EQ(entry->text(), caption) << where;
        } else {
            EXPECT_EQ(Plain(entry->text()), Plain(caption)) << where;
            EXPECT_EQ(MarkedKey(entry->text()), key) << where << ": " << entry->text().toStdString();
            EXPECT_FALSE(keysTaken[row[0]].contains(key)) << where << ": key taken twice";
            keysTaken[row[0]] << key;
        }
        // Shown: the entry, and for an entry of a menu its menu's title.
        QMenu* menu = qobject_cast<QMenu*>(entry->parent());
        const bool inBar = row[0] == "bar";
        EXPECT_EQ(entry->isVisible(), shown != "no") << where;
        if (!inBar) {
            ASSERT_NE(menu, nullptr) << where;
            EXPECT_EQ(menu->menuAction()->isVisible(), shown != "with its menu") << where;
            EXPECT_EQ(Plain(menu->title()), row[0]) << where;
        }
        EXPECT_EQ(entry->statusTip(), row[5]) << where;
        EXPECT_TRUE(entry->shortcut().isEmpty()) << where;
        const QString& runs = row[6];
        if (runs == "menu") {
            EXPECT_NE(entry->menu(), nullptr) << where;
            // A hidden menu is out of the bar, as a hidden entry is out of its menu.
            EXPECT_EQ(main->MainMenu1->actions().contains(entry), shown != "no") << where;
        } else if (menu && shown == "no") {
            EXPECT_FALSE(menu->actions().contains(entry)) << where;
        } else if (runs.startsWith("command ")) {
            QAction* command = Action(runs.mid(8));
            ASSERT_NE(command, nullptr) << where;
            // A hidden action is disabled too: only a shown entry follows its command.
            if (entry->isVisible()) {
                EXPECT_EQ(entry->isEnabled(), command->isEnabled()) << where;
            }
            if (entry->isEnabled()) {
                QSignalSpy spy(command, &QAction::triggered);
                Run([&] { entry->trigger(); });
                EXPECT_EQ(spy.count(), 1) << where;
            }
        } else if (runs.startsWith("shows ")) {
            EXPECT_EQ(Run([&] { entry->trigger(); }), QStringList{runs}) << where;
        } else if (!entry->isSeparator()) {
            EXPECT_EQ(Run([&] { entry->trigger(); }), QStringList{}) << where;
        }
    }
    EXPECT_TRUE(reports.empty()) << ReportTexts().join('\n').toStdString();
}

// The shown entries of the bar and of each menu stand in the table's order
// (a hidden one is left out of its menu, so that no reader counts it).
TEST_F(GoldenMenus, EntriesInOrder) {
    std::map<QString, QStringList> expected, found;
    for (const Row& row : golden::QtRows("windows.txt", "MainMenu")) {
        if (row[4] != "no") expected[row[0]] << row[1];
        if (found.count(row[0])) continue;
        QAction* entry = Action(row[1]);
        ASSERT_NE(entry, nullptr) << row.Where();
        const QList<QAction*> actions =
            row[0] == "bar" ? main->MainMenu1->actions() : qobject_cast<QMenu*>(entry->parent())->actions();
        for (QAction* a : actions) found[row[0]] << a->objectName();
    }
    EXPECT_EQ(found, expected);
}

// A command with a shortcut runs by its key in the active main window.
TEST_F(GoldenMenus, EveryCommand) {
    for (const Row& row : golden::QtRows("windows.txt", "Commands")) {
        const std::string where = row.Where();
        QAction* command = Action(row[0]);
        ASSERT_NE(command, nullptr) << where;
        EXPECT_EQ(command->text(), row[1]) << where;
        const QKeySequence shortcut = QKeySequence::fromString(row[2], QKeySequence::PortableText);
        EXPECT_EQ(command->shortcut(), shortcut) << where;
        const QString& hint = row[3];
        const qsizetype bar = hint.indexOf(u'|');
        if (hint.isEmpty()) {
            EXPECT_TRUE(command->statusTip().isEmpty()) << where;
        } else {
            EXPECT_EQ(command->toolTip(), bar < 0 ? hint : hint.left(bar)) << where;
            EXPECT_EQ(command->statusTip(), bar < 0 ? hint : hint.mid(bar + 1)) << where;
        }
        const QString& runs = row[4];
        const QStringList expected = runs == "nothing" || runs == "disabled" ? QStringList{} : QStringList{runs};
        EXPECT_EQ(command->isEnabled(), runs != "disabled") << where;
        if (!shortcut.isEmpty()) {
            EXPECT_EQ(Run([&] { QTest::keySequence(main, shortcut); }), expected) << where << ": by its key";
        }
        if (runs != "disabled") {
            EXPECT_EQ(Run([&] { command->trigger(); }), expected) << where;
        }
    }
    EXPECT_TRUE(reports.empty()) << ReportTexts().join('\n').toStdString();
}

}  // namespace
