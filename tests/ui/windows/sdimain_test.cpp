// The main window.
#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QCompleter>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QListView>
#include <QSettings>
#include <QStandardPaths>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <functional>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <mutex>
#include <thread>

#include "tests/ui/fixture.h"
#include "tests/ui/platform.h"
#include "tests/ui/windows/golden.h"
#include "ui/windows/ABOUT.h"
#include "ui/windows/Forms.h"
#include "ui/windows/SDIMAIN.h"

namespace {

QStringList VisibleTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (QAction* a : actions)
        if (a->isVisible()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

// Answers each question box that opens while it listens, as told, and notes
// its text: a question would run an event loop of its own.
class Questions {
public:
    enum Answer { Yes, No };
    explicit Questions(Answer answer) {
        QObject::connect(&poll_, &QTimer::timeout, [this, answer] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked << box->text();
                answer == Yes ? box->accept() : box->reject();
            }
        });
        poll_.start(0);
    }
    void Stop() { poll_.stop(); }
    QStringList asked;

private:
    QTimer poll_;
};

// Writes a file of the folder: empty, or with content.
bool WriteFile(const QTemporaryDir& dir, const char* name, const QByteArray& content = {}) {
    QFile file(dir.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

class MainFormTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = std::make_unique<kx::TSDIAppForm>();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        kx::TSDIAppForm::RunFileDialog = [this](QFileDialog& d) { dialogs << d.objectName(); };
    }
    void TearDown() override {
        kx::TSDIAppForm::RunFileDialog = [](QFileDialog& d) { d.exec(); };
        form.reset();
        UiTest::TearDown();
    }

    // Opens a menu of the bar, as a click or Alt+key would.
    void Open(QMenu* menu) {
        form->MainMenu1->setActiveAction(menu->menuAction());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    }

    // The mouse moving onto a title of the bar.
    void Hover(QMenu* menu) {
        const QPoint at = form->MainMenu1->actionGeometry(menu->menuAction()).center();
        QMouseEvent move(QEvent::MouseMove, at, form->MainMenu1->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(form->MainMenu1, &move);
    }

    // A menu or an action of the main window by the name its tables give it.
    QMenu* Menu(const char* name) const {
        auto* menu = form->MainMenu1->findChild<QMenu*>(name, Qt::FindDirectChildrenOnly);
        EXPECT_NE(menu, nullptr) << name;
        return menu;
    }
    QAction* Action(const char* name) const {
        auto* action = form->findChild<QAction*>(name);
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    // A file dialog shown on a folder, and its file list, once the list
    // holds the folder's rows entries (it lists them in the background).
    struct ShownDialog {
        std::unique_ptr<QFileDialog> dialog;
        QFileSystemModel* model = nullptr;
        QModelIndex root;
        bool listed = false;
    };
    ShownDialog ShowDialogOn(QFileDialog::AcceptMode mode, const QString& folder, int rows) {
        ShownDialog shown;
        shown.dialog = kx::TSDIAppForm::MakeFileDialog(form.get(), mode);
        shown.dialog->setDirectory(folder);
        shown.dialog->show();
        shown.model = shown.dialog->findChild<QFileSystemModel*>();
        if (shown.model) {
            shown.root = shown.model->index(folder);
            shown.listed = QTest::qWaitFor([&] { return shown.model->rowCount(shown.root) == rows; });
        }
        EXPECT_TRUE(shown.listed) << (shown.model ? shown.model->rowCount(shown.root) : -1) << " of " << rows;
        return shown;
    }

    QImage TitleImage(QMenu* menu) const {
        return form->MainMenu1->grab(form->MainMenu1->actionGeometry(menu->menuAction())).toImage();
    }

    std::unique_ptr<kx::TSDIAppForm> form;
    QStringList dialogs;
};

TEST_F(MainFormTest, FrameAndLayout) {
    EXPECT_EQ(form->windowTitle(), "Kestrix Calculations");
    const QRect client = form->rect().adjusted(0, form->MainMenu1->height(), 0, 0);
    EXPECT_EQ(client.size(), QSize(611, 347));
    EXPECT_EQ(form->ToolBar1->geometry(), QRect(0, client.top(), 611, 30));
    EXPECT_EQ(form->StatusBar->geometry(), QRect(0, client.bottom() - 18, 611, 19));
    EXPECT_TRUE(VisibleTexts(form->ToolBar1->actions()).isEmpty()) << "an empty strip";
    EXPECT_EQ(form->StatusBar->currentMessage(), "");
    EXPECT_FALSE(form->MainMenu1->isNativeMenuBar());

    // Resizable: the bars follow the window.
    form->resize(800, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->ToolBar1->width(), 800);
    EXPECT_EQ(form->StatusBar->geometry().bottom(), form->height() - 1);
}

TEST_F(MainFormTest, VisibleMenusEntriesAndAccessKeys) {
    EXPECT_EQ(VisibleTexts(form->MainMenu1->actions()),
              (QStringList{"&File", "&Conversions", "&Power Factor", "&Soft Starter", "&Help"}));
    struct Case {
        QMenu* menu;
        QStringList entries;
    };
    const Case cases[] = {
        {Menu("File1"), {"E&xit"}},  // alone, no separator line
        {Menu("Conversions1"), {"&Area", "&Linear", "&Mass", "&Pressure", "&Torque", "&Volume"}},
        {Menu("PowerFactor1"), {"&Static Correction"}},
        {Menu("SoftStarter1"), {"&Soft Starter Selection"}},
        {Menu("Help1"), {"&About..."}},
    };
    for (const Case& c : cases) EXPECT_EQ(VisibleTexts(c.menu->actions()), c.entries) << c.menu->objectName().toStdString();
    EXPECT_FALSE(Menu("Edit1")->menuAction()->isVisible());
    // No shown entry carries a shortcut.
    for (QAction* bar : form->MainMenu1->actions())
        for (QAction* entry : bar->menu()->actions())
            if (entry->isVisible()) {
                EXPECT_TRUE(entry->shortcut().isEmpty()) << entry->text().toStdString();
            }
}

// A screen reader finds what a sighted user sees: the shown titles and
// entries only, each with the key that runs it where it shows (Alt with the
// letter on the bar, the letter alone in an open menu) and the text the
// status bar shows for it.
TEST_F(MainFormTest, MenusReadAsShownWithTheirKeysAndHints) {
    struct Entry {
        QString name, key, hint;
    };
    const auto read = [](QWidget* owner) {
        std::vector<Entry> entries;
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(owner);
        for (int i = 0; i < tree->childCount(); ++i) {
            QAccessibleInterface* entry = tree->child(i);
            entries.push_back({entry->text(QAccessible::Name), entry->text(QAccessible::Accelerator),
                               entry->text(QAccessible::Description)});
        }
        return entries;
    };
    const auto text = [](const std::vector<Entry>& entries) {
        QStringList lines;
        for (const Entry& e : entries) lines << e.name + " | " + e.key + " | " + e.hint;
        return lines.join('\n').toStdString();
    };
    EXPECT_EQ(text(read(form->MainMenu1)),
              "File | Alt+F | File related commands\n"
              "Conversions | Alt+C | Unit Conversions\n"
              "Power Factor | Alt+P | Power Factor Calculations\n"
              "Soft Starter | Alt+S | \n"
              "Help | Alt+H | Help topics");
    struct Case {
        QMenu* menu;
        const char* entries;
    };
    const Case cases[] = {
        {Menu("File1"), "Exit | X | Exit application"},
        {Menu("Conversions1"), "Area | A | \nLinear | L | \nMass | M | \nPressure | P | \nTorque | T | \nVolume | V | "},
        {Menu("PowerFactor1"), "Static Correction | S | "},
        {Menu("SoftStarter1"), "Soft Starter Selection | S | "},
        {Menu("Help1"), "About... | A | Displays program information, version number, and copyright"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(read(c.menu)), c.entries) << c.menu->objectName().toStdString();
    // An entry's place is counted among the shown ones.
    QAccessibleInterface* exit = QAccessible::queryAccessibleInterface(Action("FileExitItem"));
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->parent()->indexOfChild(exit), 0);
    EXPECT_EQ(exit->role(), QAccessible::MenuItem);
}

TEST_F(MainFormTest, AltKeysOpenMenusAndRunEntries) {
    std::unique_ptr<kx::TAboutBox> about(&app().CreateForm<kx::TAboutBox>());
    form->Shows("HelpAbout1", *about);
    QString shown;
    app().SetModalLoop([&](kx::Form& f) {
        shown = f.objectName();
        return kx::ModalResult::Ok;
    });
    QTest::keyClick(form.get(), Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), Menu("Help1"));
    QTest::keyClick(Menu("Help1"), Qt::Key_A);
    EXPECT_EQ(shown, "AboutBox");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    QTest::keyClick(form.get(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), Menu("SoftStarter1"));
    QTest::keyClick(Menu("SoftStarter1"), Qt::Key_Escape);
    QTest::keyClick(form->MainMenu1, Qt::Key_Escape);

    // The hidden Edit menu's key does nothing.
    QTest::keyClick(form.get(), Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// A title's hint shows while its menu is open, an entry's while it is
// highlighted; closing the menu empties the status bar.
TEST_F(MainFormTest, StatusBarShowsLongHintWhileMenuOpen) {
    const struct {
        const char* name;  // a menu's title, or an entry
        const char* status;
    } cases[] = {
        {"File1", "File related commands"},
        {"Conversions1", "Unit Conversions"},
        {"PowerFactor1", "Power Factor Calculations"},
        {"SoftStarter1", ""},
        {"Help1", "Help topics"},
        {"FileExitItem", "Exit application"},
        {"HelpAboutItem", "Displays program information, version number, and copyright"},
        {"Mass1", ""},
        {"SoftStarterSelection1", ""},
        {"Static1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* menu = form->MainMenu1->findChild<QMenu*>(c.name, Qt::FindDirectChildrenOnly);
        QAction* entry = menu ? nullptr : Action(c.name);
        if (entry) {
            ASSERT_FALSE(entry->associatedObjects().isEmpty());
            menu = qobject_cast<QMenu*>(entry->associatedObjects()[0]);
        }
        ASSERT_NE(menu, nullptr);
        form->StatusBar->showMessage("stale");
        Open(menu);
        if (entry) {
            form->StatusBar->showMessage("stale");
            menu->setActiveAction(entry);
        }
        EXPECT_EQ(form->StatusBar->currentMessage(), c.status);
        menu->close();
        EXPECT_EQ(form->StatusBar->currentMessage(), "") << "after closing";
    }
}

// A title's hint shows only while a menu is open: hovering the bar with no
// menu open highlights nothing in the status bar.
TEST_F(MainFormTest, HoveringATitleShowsItsHintOnlyWithAMenuOpen) {
    Hover(Menu("PowerFactor1"));
    EXPECT_EQ(form->StatusBar->currentMessage(), "") << "no menu open";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    Open(Menu("Conversions1"));
    Hover(Menu("PowerFactor1"));
    EXPECT_EQ(QApplication::activePopupWidget(), Menu("PowerFactor1"));
    EXPECT_EQ(form->StatusBar->currentMessage(), "Power Factor Calculations");
    Hover(Menu("Help1"));
    EXPECT_EQ(form->StatusBar->currentMessage(), "Help topics");
    Menu("Help1")->close();
    EXPECT_EQ(form->StatusBar->currentMessage(), "");
}

// F10, or Alt pressed and released alone, puts the bar in keyboard mode: the
// first title highlighted with its hint shown, arrows move along the bar and
// wrap, Enter opens, Esc closes the menu and then leaves. The same key again
// leaves too. Once left, a letter opens nothing.
TEST_F(MainFormTest, F10AndLoneAltPutTheMenuBarInKeyboardMode) {
    QMenuBar* bar = form->MainMenu1;
    struct Case {
        const char* how;
        std::function<void()> press;
    };
    const Case cases[] = {
        {"F10", [&] { QTest::keyClick(form.get(), Qt::Key_F10); }},
        {"lone Alt", [&] { QTest::keyClick(form.get(), Qt::Key_Alt, Qt::AltModifier); }},
    };
    const QImage idleTitle = TitleImage(Menu("File1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        c.press();
        ASSERT_EQ(bar->activeAction(), Menu("File1")->menuAction());
        EXPECT_TRUE(bar->hasFocus());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opens yet";
        EXPECT_EQ(form->StatusBar->currentMessage(), "File related commands");
        EXPECT_NE(TitleImage(Menu("File1")), idleTitle) << "the title is drawn highlighted";

        QTest::keyClick(bar, Qt::Key_Right);
        EXPECT_EQ(bar->activeAction(), Menu("Conversions1")->menuAction());
        QTest::keyClick(bar, Qt::Key_Left);
        QTest::keyClick(bar, Qt::Key_Left);
        EXPECT_EQ(bar->activeAction(), Menu("Help1")->menuAction()) << "wraps past the first title";
        QTest::keyClick(bar, Qt::Key_Right);
        QTest::keyClick(bar, Qt::Key_Right);
        EXPECT_EQ(bar->activeAction(), Menu("Conversions1")->menuAction()) << "skips the hidden Edit menu";

        QTest::keyClick(bar, Qt::Key_Return);
        EXPECT_EQ(QApplication::activePopupWidget(), Menu("Conversions1"));
        QTest::keyClick(Menu("Conversions1"), Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(bar->activeAction(), Menu("Conversions1")->menuAction()) << "back on the bar";
        QTest::keyClick(bar, Qt::Key_Escape);
        EXPECT_EQ(bar->activeAction(), nullptr);
        EXPECT_FALSE(bar->hasFocus());
        EXPECT_EQ(form->StatusBar->currentMessage(), "");
        QCoreApplication::processEvents();
        QTest::keyClick(form.get(), Qt::Key_C);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a letter alone opens nothing";

        // The offscreen platform leaves the closed menu as the active window.
        form->windowHandle()->requestActivate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }));
        c.press();
        ASSERT_EQ(bar->activeAction(), Menu("File1")->menuAction());
        c.press();
        EXPECT_EQ(bar->activeAction(), nullptr) << "the same key leaves";
        EXPECT_FALSE(bar->hasFocus());
    }
    EXPECT_TRUE(reports.empty());
}

// A mouse click anywhere ends keyboard mode and empties the status bar: on
// the window's body, on another title (which then opens its menu, as a click
// does) or in another window. The next lone Alt enters the mode again.
TEST_F(MainFormTest, MouseClickAnywhereEndsKeyboardMode) {
    QMenuBar* bar = form->MainMenu1;
    QWidget other;
    other.resize(100, 100);
    other.show();
    const QPoint body = form->StatusBar->geometry().topLeft() - QPoint(-20, 40);
    struct Case {
        const char* where;
        std::function<void()> click;
        QMenu* opens;
    };
    const Case cases[] = {
        {"the body", [&] { QTest::mouseClick(form.get(), Qt::LeftButton, {}, body); }, nullptr},
        {"another title",
         [&] {
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(Menu("Help1")->menuAction()).center());
         },
         Menu("Help1")},
        {"another window", [&] { QTest::mouseClick(&other, Qt::LeftButton, {}, QPoint(50, 50)); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_F10);
        ASSERT_EQ(bar->activeAction(), Menu("File1")->menuAction());
        ASSERT_EQ(form->StatusBar->currentMessage(), "File related commands");
        c.click();
        EXPECT_EQ(QApplication::activePopupWidget(), c.opens);
        if (c.opens) {
            c.opens->close();
            EXPECT_EQ(bar->activeAction(), nullptr);
        }
        EXPECT_FALSE(bar->hasFocus());
        EXPECT_EQ(form->StatusBar->currentMessage(), "");
    }
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(bar->activeAction(), Menu("File1")->menuAction()) << "a lone Alt enters keyboard mode";
}

// F1 in keyboard mode asks for help on the highlighted title; the mode ends
// before the report.
TEST_F(MainFormTest, F1InKeyboardModeReports) {
    QTest::keyClick(form.get(), Qt::Key_F10);
    ASSERT_NE(form->MainMenu1->activeAction(), nullptr);
    bool modeEndedFirst = false;
    app().SetReporter([&](QWidget*, const QString& caption, const QString& text) {
        modeEndedFirst = form->MainMenu1->activeAction() == nullptr;
        reports.push_back({nullptr, caption, text});
    });
    QTest::keyClick(form->MainMenu1, Qt::Key_F1);
    EXPECT_EQ(ReportTexts(), QStringList({"No context-sensitive help installed."}));
    EXPECT_TRUE(modeEndedFirst);
    EXPECT_FALSE(form->MainMenu1->hasFocus());
}

TEST_F(MainFormTest, ShortcutsWorkOnlyInTheActiveMainWindow) {
    struct Case {
        Qt::Key key;
        QStringList dialogs;
    };
    const Case cases[] = {
        {Qt::Key_O, {"OpenDialog"}}, {Qt::Key_S, {"SaveDialog"}}, {Qt::Key_N, {}},
        {Qt::Key_X, {}},             {Qt::Key_C, {}},             {Qt::Key_V, {}},
    };
    for (const Case& c : cases) {
        dialogs.clear();
        QTest::keyClick(form.get(), c.key, Qt::ControlModifier);
        EXPECT_EQ(dialogs, c.dialogs) << QKeySequence(c.key).toString().toStdString();
    }
    EXPECT_TRUE(reports.empty());

    // With the About box shown, the keys reach its own controls only.
    kx::TAboutBox about;
    dialogs.clear();
    ShowModalAnd(about, [&](kx::Form& f) {
        for (const Case& c : cases) QTest::keyClick(&f, c.key, Qt::ControlModifier);
        QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);  // disabled: no input
        return kx::ModalResult::Ok;
    });
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(",").toStdString();
}

// The tool buttons are widgets of their commands, which carry the keys too;
// were the buttons shown, each key would still run its command once.
TEST_F(MainFormTest, ShownToolButtonsLeaveTheKeysToTheWindow) {
    for (QAction* button : form->ToolBar1->actions()) button->setVisible(true);
    auto* open = form->ToolBar1->findChild<QToolButton*>("ToolButton1");
    ASSERT_TRUE(QTest::qWaitFor([open] { return open->isVisible(); }));
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs, (QStringList{"OpenDialog", "SaveDialog"}));
}

TEST_F(MainFormTest, FileDialogsShowAllFilesAndMatchNamesWithoutDot) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"README", "motor.txt", "a.b.c"}) ASSERT_TRUE(WriteFile(dir, name));
    for (QFileDialog::AcceptMode mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        const ShownDialog shown = ShowDialogOn(mode, dir.path(), 3);
        QFileDialog* dialog = shown.dialog.get();
        EXPECT_EQ(dialog->nameFilters(), QStringList{"All Files (*.*)"});
        auto* combo = dialog->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->count(), 1);
        EXPECT_EQ(combo->currentText(), "All Files (*.*)");
        ASSERT_TRUE(shown.listed);
        dialog->hide();
    }
}

// Ends the test run if the interface thread is stuck longer than a test may
// take (a read that never returns cannot be interrupted from that thread).
class Watchdog {
public:
    explicit Watchdog(const char* what, std::chrono::seconds limit) {
        thread_ = std::thread([this, what, limit] {
            std::unique_lock lock(mutex_);
            if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
                std::fprintf(stderr, "FAIL: %s: the interface thread is stuck\n", what);
                std::_Exit(1);
            }
        });
    }
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

// Files a reader would block on (a pipe with no writer; /proc/kmsg), or
// whose start says another type than their name, are listed by name and kind:
// the dialogs open no file, on the interface thread or in the background, not
// even as the name box completes a typed prefix.
TEST_F(MainFormTest, FileDialogsListFilesByNameAndKindWithoutOpeningThem) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Without pipes, the file whose content misleads stands in for one.
    const char* odd = HasNamedPipes ? "kfifo" : "kreport";
    const int rows = HasNamedPipes ? 3 : 2;
    if (HasNamedPipes) {
        ASSERT_TRUE(MakeNamedPipe(dir.filePath(odd)));
    }
    ASSERT_TRUE(WriteFile(dir, "kreport", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n"));  // a PDF by its content, not its name
    ASSERT_TRUE(WriteFile(dir, "motor.txt", "kW\n"));
    // Every opening of a file in the folder from here on is seen.
    FileOpenings openings(dir.path());
    ASSERT_TRUE(openings.IsValid());
    Watchdog watchdog("file dialog over a pipe", std::chrono::seconds(60));
    for (QFileDialog::AcceptMode mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        const ShownDialog shown = ShowDialogOn(mode, dir.path(), rows);
        ASSERT_TRUE(shown.listed);
        QFileDialog* dialog = shown.dialog.get();
        QFileSystemModel* model = shown.model;
        const QModelIndex root = shown.root;
        const auto type = [&](const char* name) {
            return model->index(model->index(dir.filePath(name)).row(), 2, root).data().toString();
        };
        // The types, once the background listing has found them.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return !type("kreport").isEmpty() && !type("motor.txt").isEmpty() && !type(odd).isEmpty();
        }));
        EXPECT_NE(type("kreport").toStdString(), "PDF document");
        EXPECT_EQ(type("motor.txt").toStdString(), "plain text document");

        // A prefix typed in the name box, bare and as a path.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        const QString prefix = QString::fromLatin1(odd).left(2);
        for (const QString& typed : {prefix, dir.filePath(prefix)}) {
            name->clear();
            QTest::keyClicks(name, typed);
            QCompleter* completer = name->completer();
            ASSERT_NE(completer, nullptr);
            EXPECT_TRUE(QTest::qWaitFor([&] { return completer->currentCompletion() == QLatin1String(odd); }))
                << typed.toStdString() << " completed as " << completer->currentCompletion().toStdString();
            completer->popup()->hide();
            }
        dialog->hide();
    }
    const QStringList opened = openings.Opened();
    EXPECT_TRUE(opened.isEmpty()) << "opened: " << opened.join(", ").toStdString();
}

// A screen reader reads the dialogs' combo boxes with the labels shown
// beside them and the values they show; and the name completion's list
// closes with the dialog, whichever way the dialog closes, so that it takes
// no activation with it.
TEST_F(MainFormTest, FileDialogsReadLabelledAndCloseTheirCompletion) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"alpha.txt", "alpine.txt"}) ASSERT_TRUE(WriteFile(dir, name));
    struct Close {
        const char* how;
        std::function<void(QFileDialog&, QLineEdit&)> close;
        int result;
    };
    const Close closes[] = {
        {"Enter on a typed name", [](QFileDialog&, QLineEdit& name) { QTest::keyClick(&name, Qt::Key_Return); },
         QDialog::Accepted},
        {"reject", [](QFileDialog& d, QLineEdit&) { d.reject(); }, QDialog::Rejected},
    };
    for (QFileDialog::AcceptMode mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        for (const Close& c : closes) {
            SCOPED_TRACE(c.how);
            std::unique_ptr<QFileDialog> dialog = kx::TSDIAppForm::MakeFileDialog(form.get(), mode);
            dialog->setDirectory(dir.path());
            dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
            // The names are listed in the background: the completion offers
            // them once they are.
            auto* model = dialog->findChild<QFileSystemModel*>();
            ASSERT_NE(model, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(model->index(dir.path())) == 2; }));
            const struct {
                const char* box;
                const char* label;
                QString value;
            } combos[] = {{"lookInCombo", "Look in:", QDir::toNativeSeparators(dir.path())},
                          {"fileTypeCombo", "Files of type:", "All Files (*.*)"}};
            for (const auto& combo : combos) {
                auto* box = dialog->findChild<QComboBox*>(combo.box);
                ASSERT_NE(box, nullptr) << combo.box;
                QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box);
                ASSERT_TRUE(read);
                EXPECT_EQ(read->role(), QAccessible::ComboBox);
                const auto labels = read->relations(QAccessible::Label);
                ASSERT_EQ(labels.size(), 1) << combo.box;
                EXPECT_EQ(labels[0].first->text(QAccessible::Name), combo.label);
                ASSERT_TRUE(read->textInterface()) << combo.box;
                const int length = read->textInterface()->characterCount();
                EXPECT_EQ(read->textInterface()->text(0, length), combo.value) << combo.box;
                EXPECT_EQ(read->text(QAccessible::Name), combo.value) << combo.box;
                EXPECT_TRUE(read->rect().contains(read->textInterface()->characterRect(0))) << combo.box;
                EXPECT_FALSE(read->textInterface()->characterRect(0).isEmpty()) << combo.box;
            }
            // The file list's pages are a plain container, not a pane a
            // sighted user never sees.
            QAccessibleInterface* pages =
                QAccessible::queryAccessibleInterface(dialog->findChild<QWidget*>("stackedWidget"));
            ASSERT_TRUE(pages);
            EXPECT_EQ(pages->role(), QAccessible::Client);
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setFocus();
            QTest::keyClicks(name, "alp");
            QCompleter* completer = name->completer();
            ASSERT_TRUE(QTest::qWaitFor([&] { return completer->popup()->isVisible(); }));
            QTest::keyClicks(completer->popup(), "ha.txt");
            c.close(*dialog, *name);
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(dialog->result(), c.result);
            EXPECT_FALSE(completer->popup()->isVisible());
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        }
    }
}

// The program stores nothing: the dialogs keep no history in the user's
// settings (Qt's own file dialog writes one as it closes), neither in a
// file nor, on Windows, in the registry.
TEST_F(MainFormTest, FileDialogsStoreNothing) {
    const QString stored =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/QtProject.conf");
    const QFileInfo before(stored);
    for (QFileDialog::AcceptMode mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        std::unique_ptr<QFileDialog> dialog = kx::TSDIAppForm::MakeFileDialog(form.get(), mode);
        dialog->show();
        dialog->reject();
    }
    QFileInfo after(stored);
    after.refresh();
    EXPECT_EQ(after.exists(), before.exists()) << stored.toStdString();
    if (before.exists()) {
        EXPECT_EQ(after.lastModified(), before.lastModified()) << stored.toStdString();
    }
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        const QSettings settings(format, QSettings::UserScope, QStringLiteral("QtProject"));
        EXPECT_TRUE(settings.allKeys().isEmpty()) << settings.allKeys().join(", ").toStdString();
        if (format == QSettings::IniFormat) {
            EXPECT_FALSE(settings.isWritable());
        }
    }
}

// The dialogs change nothing on disk: no new folder, and a file selected
// stays whatever the keys and entries for renaming and deleting are asked
// (a question, if one came, is answered Yes, as a user would).
TEST_F(MainFormTest, FileDialogsCreateRenameAndDeleteNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(WriteFile(dir, "motor.txt"));
    const auto listing = [&] { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System); };
    Questions questions(Questions::Yes);
    for (QFileDialog::AcceptMode mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        const ShownDialog shown = ShowDialogOn(mode, dir.path(), 1);
        ASSERT_TRUE(shown.listed);
        QFileDialog* dialog = shown.dialog.get();
        QFileSystemModel* model = shown.model;
        const QModelIndex root = shown.root;
        const QModelIndex file = model->index(dir.filePath("motor.txt"));
        EXPECT_FALSE(model->flags(file) & Qt::ItemIsEditable) << "a file can be renamed in place";
        EXPECT_FALSE(model->flags(root) & Qt::ItemIsDropEnabled) << "files can be dropped into the folder";

        auto* newFolder = dialog->findChild<QToolButton*>("newFolderButton");
        ASSERT_NE(newFolder, nullptr);
        // The context menu's New Folder entry follows the button.
        EXPECT_FALSE(newFolder->isEnabled());
        QTest::mouseClick(newFolder, Qt::LeftButton);
        for (const char* name : {"qt_rename_action", "qt_delete_action"}) {
            auto* action = dialog->findChild<QAction*>(name);
            ASSERT_NE(action, nullptr) << name;
            EXPECT_FALSE(action->isEnabled()) << name;
        }
        auto* list = dialog->findChild<QListView*>("listView");
        ASSERT_NE(list, nullptr);
        list->setFocus();
        list->setCurrentIndex(file);
        QTest::keyClick(list, Qt::Key_Delete);
        QCoreApplication::processEvents();
        EXPECT_EQ(listing(), QStringList{"motor.txt"});
        dialog->reject();
    }
    questions.Stop();
    EXPECT_TRUE(questions.asked.isEmpty()) << questions.asked.join('\n').toStdString();
}

// Nothing is ever written, so choosing an existing file asks nothing and
// leaves the file as it was.
TEST_F(MainFormTest, SaveDialogNeverAsksToReplaceAFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("motor.txt");
    ASSERT_TRUE(WriteFile(dir, "motor.txt", "kept"));
    std::unique_ptr<QFileDialog> dialog = kx::TSDIAppForm::MakeFileDialog(form.get(), QFileDialog::AcceptSave);
    dialog->setDirectory(dir.path());
    dialog->show();
    dialog->selectFile(path);
    Questions questions(Questions::No);
    auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_NE(buttons, nullptr);
    QAbstractButton* save = buttons->button(QDialogButtonBox::Save);
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(save->isEnabled());
    save->click();
    questions.Stop();
    EXPECT_TRUE(questions.asked.isEmpty()) << questions.asked.join('\n').toStdString();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "kept");
}

TEST_F(MainFormTest, F1ReportsOnlyWithAMenuOpen) {
    QTest::keyClick(form.get(), Qt::Key_F1);
    EXPECT_TRUE(reports.empty());

    Open(Menu("Conversions1"));
    QWidget* popupWhenReported = Menu("Conversions1");
    app().SetReporter([&](QWidget*, const QString& caption, const QString& text) {
        popupWhenReported = QApplication::activePopupWidget();
        reports.push_back({nullptr, caption, text});
    });
    QTest::keyClick(Menu("Conversions1"), Qt::Key_F1);
    EXPECT_EQ(ReportTexts(), QStringList({"No context-sensitive help installed."}));
    EXPECT_EQ(popupWhenReported, nullptr) << "the menu closes first";
    EXPECT_FALSE(Menu("Conversions1")->isVisible());
}

// A command's menu entry and tool button show the command as it is: a
// caption, hint or enabled state changed later reaches them.
TEST_F(MainFormTest, EntriesAndButtonsFollowTheirCommands) {
    struct Case {
        QAction* command;
        QAction* entry;
        const char* button;  // none for a command not on the tool bar
    };
    const Case cases[] = {
        {Action("FileNew1"), Action("FileNewItem"), "ToolButton9"},   {Action("FileOpen1"), Action("FileOpenItem"), "ToolButton1"},
        {Action("FileSave1"), Action("FileSaveItem"), "ToolButton2"}, {Action("FileSaveAs1"), Action("FileSaveAsItem"), nullptr},
        {Action("FileExit1"), Action("FileExitItem"), nullptr},       {Action("EditCut1"), Action("CutItem"), "ToolButton4"},
        {Action("EditCopy1"), Action("CopyItem"), "ToolButton5"},     {Action("EditPaste1"), Action("PasteItem"), "ToolButton6"},
        {Action("HelpAbout1"), Action("HelpAboutItem"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command->objectName().toStdString());
        EXPECT_EQ(c.entry->text(), c.command->text());
        const bool enabled = !c.command->isEnabled();
        c.command->setText("Changed");
        c.command->setToolTip("Short");
        c.command->setStatusTip("Long");
        c.command->setEnabled(enabled);
        EXPECT_EQ(c.entry->text(), "Changed");
        EXPECT_EQ(c.entry->toolTip(), "Short");
        EXPECT_EQ(c.entry->statusTip(), "Long");
        EXPECT_EQ(c.entry->isEnabled(), enabled && c.entry->isVisible()) << "a hidden entry reads as disabled";
        if (c.button) {
            auto* button = form->ToolBar1->findChild<QToolButton*>(c.button);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->defaultAction(), c.command);
            EXPECT_EQ(button->isEnabled(), enabled);
            EXPECT_FALSE(button->isVisible());
        }
    }
}

// Each entry shows its own window modally; an entry whose window was never
// given fails loudly, with a report, rather than doing nothing.
TEST_F(MainFormTest, EntriesShowTheirWindows) {
    std::vector<QString> shown;
    app().SetModalLoop([&](kx::Form& f) {
        shown.push_back(f.objectName());
        return kx::ModalResult::Ok;
    });
    Action("HelpAboutItem")->trigger();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(ReportTexts(), QStringList{"no window was given to HelpAbout1."});
    reports.clear();
    kx::TAboutBox unshown;
    EXPECT_THROW(form->Shows("NoSuchEntry", unshown), std::logic_error) << "a name that is no action";
    form->Shows("Bulk1", unshown);
    EXPECT_THROW(form->Shows("Bulk1", unshown), std::logic_error) << "an action given a second window";

    // Created as start-up creates them; the application owns them until
    // they are deleted here.
    std::vector<std::unique_ptr<QWidget>> windows;
    for (const kx::ToolWindow& row : kx::ToolWindows) {
        kx::Form& window = row.create(app());
        windows.emplace_back(&window);
        form->Shows(row.shownBy, window);
    }
    const std::pair<QAction*, QString> entries[] = {
        {Action("Area1"), "AreaConvert"},         {Action("Linear1"), "LinConvert"},
        {Action("Mass1"), "MassConvert"},         {Action("Pressure1"), "PressureConvert"},
        {Action("orque1"), "TorqueConvert"},      {Action("Volume1"), "VolConvert"},
        {Action("Static1"), "Staticpfform"},      {Action("SoftStarterSelection1"), "SoftStartSelect"},
        {Action("HelpAboutItem"), "AboutBox"},
    };
    for (const auto& [entry, window] : entries) {
        shown.clear();
        entry->trigger();
        EXPECT_EQ(shown, std::vector<QString>{window}) << entry->objectName().toStdString();
        EXPECT_TRUE(form->isEnabled());
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(MainFormTest, ExitClosesTheMainWindow) {
    Action("FileExitItem")->trigger();
    EXPECT_FALSE(form->isVisible());
}

using StartUp = UiTest;

// Start-up creates every window once, in the order of the windows' table,
// the main window first; each tool window opens from its own entry.
TEST_F(StartUp, CreatesEveryWindowOnceInOrder) {
    ASSERT_EQ(app().MainForm(), nullptr) << "a window of another test is still there";
    const kx::CreatedForms created = kx::CreateForms(app());
    QStringList names;
    for (QWidget* window : app().Forms()) names << window->objectName();
    QStringList expected;
    for (const golden::QtRow& row : golden::Windows()) expected << row[0];
    EXPECT_EQ(names, expected);
    EXPECT_EQ(app().MainForm(), &created.main);
    ASSERT_EQ(created.tools.size(), app().Forms().size() - 1);
    for (std::size_t i = 0; i < created.tools.size(); ++i)
        EXPECT_EQ(&created.tools[i].window, app().Forms()[i + 1]) << created.tools[i].row.unit;
    while (!app().Forms().empty()) delete app().Forms().back();  // the last created first, as at the end
}

}  // namespace
