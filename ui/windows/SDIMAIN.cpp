#include "ui/windows/SDIMAIN.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/widgets/AllFilesDialog.h"
#include "ui/widgets/StripToolBar.h"
#include "ui/app/AccessKeys.h"
#include "ui/app/Application.h"
#include "ui/app/Fonts.h"
#include "ui/app/Form.h"
#include "ui/app/HelpContext.h"

namespace kx {

std::function<void(QFileDialog&)> TSDIAppForm::RunFileDialog = [](QFileDialog& dialog) { dialog.exec(); };

namespace {

// A hint's short part (before the first "|") is the tooltip, its long part the
// status bar text; a hint without "|" serves whole for both.
void SetHint(QAction* action, const QString& hint) {
    qsizetype bar = hint.indexOf(u'|');
    action->setToolTip(bar < 0 ? hint : hint.left(bar));
    action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

// A menu entry that stands for a command: its caption, hints and enabled
// state follow the command's, and choosing it runs the command; the key
// stays with the command (BindKey). It is an action of its own, not the
// command: entry and command each have a name of their own, and an entry is
// hidden on its own (a hidden action is hidden, and disabled, wherever it
// shows).
QAction* AddEntry(QMenu* menu, const char* name, QAction* command) {
    QAction* entry = menu->addAction(QString());
    entry->setObjectName(QString::fromLatin1(name));
    const auto follow = [entry, command] {
        entry->setText(command->text());
        entry->setToolTip(command->toolTip());
        entry->setStatusTip(command->statusTip());
        entry->setEnabled(command->isEnabled());
    };
    follow();
    QObject::connect(command, &QAction::changed, entry, follow);
    QObject::connect(entry, &QAction::triggered, command, &QAction::trigger);
    return entry;
}

QAction* AddEntry(QMenu* menu, const char* name, const QString& caption) {
    QAction* entry = menu->addAction(caption);
    entry->setObjectName(QString::fromLatin1(name));
    return entry;
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption, const QString& hint) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setStatusTip(hint);
    return menu;
}

// A hidden entry or menu stays out of its menu (or bar), though it lives on
// with it: Qt's accessibility lists every action of a menu, shown or not, so
// a screen reader would count entries nobody sees ("Exit. 5 of 5").
void Hide(QWidget* menu, QAction* entry) {
    entry->setVisible(false);
    menu->removeAction(entry);
}

// A tool bar button that shows a command (a separator where there is none),
// hidden. The button is hidden rather than the command, which has other
// uses: a hidden action is hidden, and disabled, wherever it shows.
void AddHiddenButton(QToolBar* bar, const char* name, QAction* command) {
    QWidget* button = nullptr;
    if (command) {
        auto* tool = new QToolButton(bar);
        tool->setFocusPolicy(Qt::NoFocus);  // as the tool bar's own buttons
        tool->setDefaultAction(command);
        bar->addWidget(tool)->setVisible(false);
        button = tool;
    } else {
        QAction* separator = bar->addSeparator();
        separator->setVisible(false);
        button = bar->widgetForAction(separator);
    }
    button->setObjectName(QString::fromLatin1(name));
}

using Handler = TSDIAppForm::Handler;

// The client area below the menu bar, which a main window holds inside.
constexpr QSize kClientSize(611, 347);
constexpr int kToolBarHeight = 30;
constexpr int kFirstButtonIndent = 5;
constexpr QSize kPictureSize(16, 16);
constexpr int kStatusBarHeight = 19;

constexpr QKeyCombination kNoKey{};

// The command list: what the menu entries and the tool bar buttons stand
// for, and what runs them by key.
struct CommandRow {
    const char* name;
    const char* caption;
    const char* hint;
    QKeyCombination key;
    Handler handler;  // none: it runs nothing
    bool enabled = true;
};
constexpr CommandRow kCommands[] = {
    {"FileNew1", "&New", "New|Create a new file", Qt::CTRL | Qt::Key_N, &TSDIAppForm::FileNew1Execute},
    {"FileOpen1", "&Open", "Open|Open a file", Qt::CTRL | Qt::Key_O, &TSDIAppForm::FileOpen1Execute},
    {"FileSave1", "&Save", "Save|Save current file", Qt::CTRL | Qt::Key_S, &TSDIAppForm::FileSave1Execute},
    {"FileSaveAs1", "Save &As...", "Save As|Save current file with different name", kNoKey,
     &TSDIAppForm::FileSave1Execute},
    {"FileExit1", "E&xit", "Exit|Exit application", kNoKey, &TSDIAppForm::FileExit1Execute},
    // The edit commands act on a focused edit box, and this window has none.
    {"EditCut1", "Cu&t", "Cut|Cuts the selection and puts it on the Clipboard", Qt::CTRL | Qt::Key_X, nullptr,
     false},
    {"EditCopy1", "&Copy", "Copy|Copies the selection and puts it on the Clipboard", Qt::CTRL | Qt::Key_C, nullptr,
     false},
    {"EditPaste1", "&Paste", "Paste|Inserts Clipboard contents", Qt::CTRL | Qt::Key_V, nullptr, false},
    {"HelpAbout1", "&About...", "About|Displays program information, version number, and copyright", kNoKey,
     &TSDIAppForm::HelpAbout1Execute},
    {"Action1", "Action1", "", kNoKey, nullptr},
};

// The menu bar in order: each menu's title, then its entries. An entry for a
// command shows the command's caption and hints and runs it; any other entry
// has its own caption and runs its handler, if it has one. Hints are the
// status bar's texts.
enum class Shown { Yes, No };
struct MenuRow {
    enum Kind { Title, Entry, Line } kind;
    const char* name;
    Shown shown;
    const char* caption = "";
    const char* hint = "";
    const char* command = nullptr;
    Handler handler = nullptr;
};
constexpr MenuRow Title(const char* name, const char* caption, const char* hint, Shown shown) {
    return {MenuRow::Title, name, shown, caption, hint};
}
constexpr MenuRow For(const char* name, const char* command, Shown shown) {
    return {MenuRow::Entry, name, shown, "", "", command};
}
constexpr MenuRow Entry(const char* name, const char* caption, Shown shown, Handler handler) {
    return {MenuRow::Entry, name, shown, caption, "", nullptr, handler};
}
constexpr MenuRow Line(const char* name, Shown shown) { return {MenuRow::Line, name, shown}; }

constexpr MenuRow kMenus[] = {
    Title("File1", "&File", "File related commands", Shown::Yes),
    For("FileNewItem", "FileNew1", Shown::No),
    For("FileOpenItem", "FileOpen1", Shown::No),
    For("FileSaveItem", "FileSave1", Shown::No),
    For("FileSaveAsItem", "FileSaveAs1", Shown::No),
    Line("N1", Shown::No),  // nothing shown above it
    For("FileExitItem", "FileExit1", Shown::Yes),
    Title("Edit1", "&Edit", "Edit commands", Shown::No),
    For("CutItem", "EditCut1", Shown::Yes),
    For("CopyItem", "EditCopy1", Shown::Yes),
    For("PasteItem", "EditPaste1", Shown::Yes),
    Title("Conversions1", "Conversions", "Unit Conversions", Shown::Yes),
    Entry("Area1", "Area", Shown::Yes, &TSDIAppForm::Area1Click),
    Entry("Linear1", "Linear", Shown::Yes, &TSDIAppForm::Linear1Click),
    Entry("Mass1", "Mass", Shown::Yes, &TSDIAppForm::Mass1Click),
    Entry("Pressure1", "Pressure", Shown::Yes, &TSDIAppForm::Pressure1Click),
    Entry("orque1", "Torque", Shown::Yes, &TSDIAppForm::orque1Click),
    Entry("Volume1", "Volume", Shown::Yes, &TSDIAppForm::Volume1Click),
    Title("PowerFactor1", "Power Factor", "Power Factor Calculations", Shown::Yes),
    Entry("Bulk1", "Bulk Correction", Shown::No, nullptr),
    Entry("Static1", "Static Correction", Shown::Yes, &TSDIAppForm::Static1Click),
    Title("SoftStarter1", "Soft Starter", "", Shown::Yes),
    Entry("SoftStarterSelection1", "Soft Starter Selection", Shown::Yes, &TSDIAppForm::SoftStarterSelection1Click),
    Title("Help1", "&Help", "Help topics", Shown::Yes),
    For("HelpAboutItem", "HelpAbout1", Shown::Yes),
};

// The tool bar's buttons in order, each showing a command, or a separator.
struct ButtonRow {
    const char* name;
    const char* command;  // none: a separator
};
constexpr ButtonRow kToolButtons[] = {
    {"ToolButton9", "FileNew1"}, {"ToolButton1", "FileOpen1"}, {"ToolButton2", "FileSave1"},
    {"ToolButton3", nullptr},    {"ToolButton4", "EditCut1"},  {"ToolButton5", "EditCopy1"},
    {"ToolButton6", "EditPaste1"},
};

constexpr bool IsCommand(const char* name) {
    for (const CommandRow& row : kCommands)
        if (std::string_view(row.name) == name) return true;
    return false;
}
constexpr bool EveryCommandNamedIsListed() {
    for (const MenuRow& row : kMenus)
        if (row.command && !IsCommand(row.command)) return false;
    for (const ButtonRow& row : kToolButtons)
        if (row.command && !IsCommand(row.command)) return false;
    return true;
}
static_assert(EveryCommandNamedIsListed(), "an entry or a button stands for a command not in the list");
static_assert(kMenus[0].kind == MenuRow::Title, "an entry stands in a menu");

QString Text(const char* text) { return QString::fromUtf8(text); }

}  // namespace

TSDIAppForm::TSDIAppForm() {
    setObjectName(QStringLiteral("SDIAppForm"));
    setWindowTitle(QStringLiteral("Kestrix Calculations"));
    setFont(WindowFont(kSystemFamily, kTenPointPixels));
    // No tool bar or dock toggles on a right click.
    setContextMenuPolicy(Qt::PreventContextMenu);

    CreateCommands();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    resize(kClientSize + QSize(0, MainMenu1->sizeHint().height()));
}

void TSDIAppForm::Shows(const char* action, Form& window) {
    const QAction* shownBy = findChild<QAction*>(QString::fromLatin1(action));
    if (!shownBy) throw std::logic_error(std::string("the main window has no action ") + action);
    // A second window for one action would leave another action without.
    if (!shows_.emplace(shownBy, &window).second)
        throw std::logic_error(std::string("two windows are given to ") + action);
}

void TSDIAppForm::ShowWindowOf(QObject* sender) {
    const auto shown = shows_.find(sender);
    if (shown == shows_.end())
        throw std::logic_error("no window was given to " + sender->objectName().toStdString());
    shown->second->ShowModal();
}

// Runs handler through the dispatch point whenever action is triggered,
// telling it which action sent it.
void TSDIAppForm::Connect(QAction* action, Handler handler) {
    if (handler) On(action, &QAction::triggered, this, [this, action, handler] { (this->*handler)(action); });
}

QAction* TSDIAppForm::Command(const char* name) const {
    return findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void TSDIAppForm::CreateCommands() {
    for (const CommandRow& row : kCommands) {
        auto* command = new QAction(Text(row.caption), this);
        command->setObjectName(QString::fromLatin1(row.name));
        if (*row.hint) SetHint(command, Text(row.hint));
        command->setEnabled(row.enabled);
        if (row.key != kNoKey) BindKey(command, row.key);
        Connect(command, row.handler);
    }
}

void TSDIAppForm::CreateMenus() {
    // The menu bar stays inside the window on every desktop.
    MainMenu1 = new MainMenuBar(*this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setNativeMenuBar(false);
    UseSystemFont(*MainMenu1);

    QMenu* menu = nullptr;
    for (const MenuRow& row : kMenus) {
        QAction* action = nullptr;
        QWidget* holder = menu;
        switch (row.kind) {
        case MenuRow::Title:
            menu = AddMenu(MainMenu1, row.name, Text(row.caption), Text(row.hint));
            action = menu->menuAction();
            holder = MainMenu1;
            break;
        case MenuRow::Entry:
            action = row.command ? AddEntry(menu, row.name, Command(row.command))
                                 : AddEntry(menu, row.name, Text(row.caption));
            Connect(action, row.handler);
            break;
        case MenuRow::Line:
            action = menu->addSeparator();
            action->setObjectName(QString::fromLatin1(row.name));
            break;
        }
        if (row.shown == Shown::No) Hide(holder, action);
    }
    AssignAccessKeys(*MainMenu1);
}

// An empty tool bar strip: every button is hidden. Untitled: a screen reader
// calls it a tool bar, and the window offers no menu listing it.
void TSDIAppForm::CreateToolBar() {
    ToolBar1 = new StripToolBar(QString(), kToolBarHeight);
    addToolBar(ToolBar1);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setFixedHeight(kToolBarHeight);
    ToolBar1->setIconSize(kPictureSize);
    ToolBar1->setContentsMargins(kFirstButtonIndent, 0, 0, 0);
    for (const ButtonRow& row : kToolButtons)
        AddHiddenButton(ToolBar1, row.name, row.command ? Command(row.command) : nullptr);
}

// Menu hints go to the status bar while a menu is open (the main window shows
// each entry's status tip); closing the menu empties it. F1 in an open menu,
// or in the bar's keyboard mode, asks for help (see eventFilter).
void TSDIAppForm::CreateStatusBar() {
    StatusBar = statusBar();
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFixedHeight(kStatusBarHeight);
    UseSystemFont(*StatusBar);

    for (QMenu* menu : MainMenu1->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        connect(menu, &QMenu::aboutToHide, StatusBar, &QStatusBar::clearMessage);
        menu->installEventFilter(this);
    }
    MainMenu1->installEventFilter(this);
}

// The commands answer their keys although their menu entries are hidden, and
// only while this window is the active one.
void TSDIAppForm::BindKey(QAction* command, QKeySequence shortcut) {
    // The command carries its key, and the shortcut below answers it. The
    // command's own stays inert (no widget showing a command takes the
    // focus): a shown tool button would otherwise make the key ambiguous.
    command->setShortcut(shortcut);
    command->setShortcutContext(Qt::WidgetShortcut);
    auto* key = new QShortcut(shortcut, this);
    key->setContext(Qt::WindowShortcut);
    // The key is used up even when the command is disabled.
    connect(key, &QShortcut::activated, command, &QAction::trigger);
}

bool TSDIAppForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        (qobject_cast<QMenu*>(watched) || (watched == MainMenu1 && MainMenu1->activeAction()))) {
        // Help on the highlighted entry: the program installs none. The
        // report closes the menu first, and ends the bar's keyboard mode.
        MainMenu1->LeaveKeyboardMode();
        Application::Instance()->Dispatch(
            [] { throw EHelpError(u"No context-sensitive help installed"); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

std::unique_ptr<QFileDialog> TSDIAppForm::MakeFileDialog(QWidget* owner, QFileDialog::AcceptMode mode) {
    auto dialog = std::make_unique<AllFilesDialog>(owner);
    dialog->setObjectName(mode == QFileDialog::AcceptOpen ? QStringLiteral("OpenDialog") : QStringLiteral("SaveDialog"));
    dialog->setAcceptMode(mode);
    // Qt's own dialog calls itself so; the system's would show no title at
    // all where Qt hands it an empty one.
    dialog->setWindowTitle(mode == QFileDialog::AcceptOpen ? QStringLiteral("Open") : QStringLiteral("Save As"));
    // Nothing is ever written, so there is no file to replace and nothing to
    // confirm.
    if (mode == QFileDialog::AcceptSave) dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setNameFilter(QStringLiteral("All Files (*.*)"));
    dialog->MatchEveryName();
    return dialog;
}

}  // namespace kx
