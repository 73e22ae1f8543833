#include "ui/windows/SDIMAIN.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "ui/windows/ABOUT.h"
#include "ui/windows/Busbar10.h"
#include "ui/windows/Busbar12.h"
#include "ui/windows/Busbar13.h"
#include "ui/windows/Busbar7.h"
#include "ui/windows/Busbar8.h"
#include "ui/windows/Busbar9.h"
#include "ui/widgets/AllFilesDialog.h"
#include "ui/widgets/StripToolBar.h"
#include "ui/windows/Softstart.h"
#include "ui/windows/StaticPF.h"
#include "ui/app/AccessKeys.h"
#include "ui/app/Fonts.h"
#include "ui/app/HelpContext.h"

std::function<void(QFileDialog&)> TSDIAppForm::RunFileDialog = [](QFileDialog& dialog) { dialog.exec(); };

namespace {

// A hint's short part (before the first "|") is the tooltip, its long part the
// status bar text; a hint without "|" serves whole for both.
void SetHint(QAction* action, const QString& hint) {
    qsizetype bar = hint.indexOf(u'|');
    action->setToolTip(bar < 0 ? hint : hint.left(bar));
    action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

QAction* MakeCommand(QObject* owner, const char* name, const QString& caption, const QString& hint) {
    auto* command = new QAction(caption, owner);
    command->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) SetHint(command, hint);
    return command;
}

// A menu entry that stands for a command: its caption, hints and enabled
// state follow the command's, and choosing it runs the command; the key
// stays with the command (BindCommand). It is an action of its own, not the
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

// Shows the created window of class T modally; one not created yet is
// skipped.
template <class T>
void Show() {
    if (T* window = kx::Application::Instance()->FindForm<T>()) window->ShowModal();
}

}  // namespace

TSDIAppForm::TSDIAppForm() {
    setObjectName(QStringLiteral("SDIAppForm"));
    setWindowTitle(QStringLiteral("Kestrix Calculations"));
    setFont(kx::WindowFont(kx::kSystemFamily, kx::kTenPointPixels));
    // No tool bar or dock toggles on a right click.
    setContextMenuPolicy(Qt::PreventContextMenu);

    CreateCommands();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    // The client area is 611 x 347 below the menu bar, which a main window
    // holds inside.
    resize(611, 347 + MainMenu1->sizeHint().height());

    FollowMenus();
    BindHandlers();
    BindKeys();
}

// The command list: what the menus and the tool bar show.
void TSDIAppForm::CreateCommands() {
    FileNew1 = MakeCommand(this, "FileNew1", "&New", "New|Create a new file");
    FileOpen1 = MakeCommand(this, "FileOpen1", "&Open", "Open|Open a file");
    FileSave1 = MakeCommand(this, "FileSave1", "&Save", "Save|Save current file");
    FileSaveAs1 = MakeCommand(this, "FileSaveAs1", "Save &As...", "Save As|Save current file with different name");
    FileExit1 = MakeCommand(this, "FileExit1", "E&xit", "Exit|Exit application");
    EditCut1 = MakeCommand(this, "EditCut1", "Cu&t", "Cut|Cuts the selection and puts it on the Clipboard");
    EditCopy1 = MakeCommand(this, "EditCopy1", "&Copy", "Copy|Copies the selection and puts it on the Clipboard");
    EditPaste1 = MakeCommand(this, "EditPaste1", "&Paste", "Paste|Inserts Clipboard contents");
    HelpAbout1 = MakeCommand(this, "HelpAbout1", "&About...",
                             "About|Displays program information, version number, and copyright");
    Action1 = MakeCommand(this, "Action1", "Action1", QString());
    // The edit commands act on a focused edit box, and this window has none.
    for (QAction* edit : {EditCut1, EditCopy1, EditPaste1}) edit->setEnabled(false);
}

void TSDIAppForm::CreateMenus() {
    // The menu bar stays inside the window on every desktop.
    MainMenu1 = new kx::MainMenuBar(*this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setNativeMenuBar(false);
    kx::UseSystemFont(*MainMenu1);

    File1 = AddMenu(MainMenu1, "File1", "&File", "File related commands");
    FileNewItem = AddEntry(File1, "FileNewItem", FileNew1);
    FileOpenItem = AddEntry(File1, "FileOpenItem", FileOpen1);
    FileSaveItem = AddEntry(File1, "FileSaveItem", FileSave1);
    FileSaveAsItem = AddEntry(File1, "FileSaveAsItem", FileSaveAs1);
    N1 = File1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    FileExitItem = AddEntry(File1, "FileExitItem", FileExit1);
    for (QAction* hidden : {FileNewItem, FileOpenItem, FileSaveItem, FileSaveAsItem, N1}) Hide(File1, hidden);

    Edit1 = AddMenu(MainMenu1, "Edit1", "&Edit", "Edit commands");
    CutItem = AddEntry(Edit1, "CutItem", EditCut1);
    CopyItem = AddEntry(Edit1, "CopyItem", EditCopy1);
    PasteItem = AddEntry(Edit1, "PasteItem", EditPaste1);
    Hide(MainMenu1, Edit1->menuAction());

    Conversions1 = AddMenu(MainMenu1, "Conversions1", "Conversions", "Unit Conversions");
    Area1 = AddEntry(Conversions1, "Area1", "Area");
    Linear1 = AddEntry(Conversions1, "Linear1", "Linear");
    Mass1 = AddEntry(Conversions1, "Mass1", "Mass");
    Pressure1 = AddEntry(Conversions1, "Pressure1", "Pressure");
    orque1 = AddEntry(Conversions1, "orque1", "Torque");
    Volume1 = AddEntry(Conversions1, "Volume1", "Volume");

    PowerFactor1 = AddMenu(MainMenu1, "PowerFactor1", "Power Factor", "Power Factor Calculations");
    Bulk1 = AddEntry(PowerFactor1, "Bulk1", "Bulk Correction");
    Hide(PowerFactor1, Bulk1);
    Static1 = AddEntry(PowerFactor1, "Static1", "Static Correction");

    SoftStarter1 = AddMenu(MainMenu1, "SoftStarter1", "Soft Starter", QString());
    SoftStarterSelection1 = AddEntry(SoftStarter1, "SoftStarterSelection1", "Soft Starter Selection");

    Help1 = AddMenu(MainMenu1, "Help1", "&Help", "Help topics");
    HelpAboutItem = AddEntry(Help1, "HelpAboutItem", HelpAbout1);

    kx::AssignAccessKeys(*MainMenu1);
}

// An empty tool bar strip: every button is hidden. Untitled: a screen reader
// calls it a tool bar, and the window offers no menu listing it.
void TSDIAppForm::CreateToolBar() {
    ToolBar1 = new kx::StripToolBar(QString(), 30);
    addToolBar(ToolBar1);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setFixedHeight(30);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setContentsMargins(5, 0, 0, 0);
    const std::pair<const char*, QAction*> buttons[] = {
        {"ToolButton9", FileNew1}, {"ToolButton1", FileOpen1}, {"ToolButton2", FileSave1}, {"ToolButton3", nullptr},
        {"ToolButton4", EditCut1}, {"ToolButton5", EditCopy1}, {"ToolButton6", EditPaste1},
    };
    for (const auto& [name, command] : buttons) AddHiddenButton(ToolBar1, name, command);
}

void TSDIAppForm::CreateStatusBar() {
    StatusBar = statusBar();
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFixedHeight(19);
    kx::UseSystemFont(*StatusBar);
}

// Menu hints go to the status bar while a menu is open (the main window shows
// each entry's status tip); closing the menu empties it. F1 in an open menu,
// or in the bar's keyboard mode, asks for help (see eventFilter).
void TSDIAppForm::FollowMenus() {
    for (QMenu* menu : {File1, Edit1, Conversions1, PowerFactor1, SoftStarter1, Help1}) {
        connect(menu, &QMenu::aboutToHide, StatusBar, &QStatusBar::clearMessage);
        menu->installEventFilter(this);
    }
    MainMenu1->installEventFilter(this);
}

// What each command or entry runs, through the dispatch point; the handler is
// told which action sent it.
void TSDIAppForm::BindHandlers() {
    const std::pair<QAction*, void (TSDIAppForm::*)(QObject*)> handlers[] = {
        {Area1, &TSDIAppForm::Area1Click}, {Linear1, &TSDIAppForm::Linear1Click},
        {Mass1, &TSDIAppForm::Mass1Click}, {Pressure1, &TSDIAppForm::Pressure1Click},
        {orque1, &TSDIAppForm::orque1Click}, {Volume1, &TSDIAppForm::Volume1Click},
        {Static1, &TSDIAppForm::Static1Click}, {SoftStarterSelection1, &TSDIAppForm::SoftStarterSelection1Click},
        {HelpAbout1, &TSDIAppForm::HelpAbout1Execute}, {FileExit1, &TSDIAppForm::FileExit1Execute},
        {FileNew1, &TSDIAppForm::FileNew1Execute}, {FileOpen1, &TSDIAppForm::FileOpen1Execute},
        {FileSave1, &TSDIAppForm::FileSave1Execute}, {FileSaveAs1, &TSDIAppForm::FileSave1Execute},
    };
    for (const auto& [action, handler] : handlers)
        kx::On(action, &QAction::triggered, this, [this, sender = action, run = handler] { (this->*run)(sender); });
}

// The commands answer their keys although their menu entries are hidden, and
// only while this window is the active one.
void TSDIAppForm::BindKeys() {
    BindCommand(FileNew1, QKeySequence(Qt::CTRL | Qt::Key_N));
    BindCommand(FileOpen1, QKeySequence(Qt::CTRL | Qt::Key_O));
    BindCommand(FileSave1, QKeySequence(Qt::CTRL | Qt::Key_S));
    BindCommand(EditCut1, QKeySequence(Qt::CTRL | Qt::Key_X));
    BindCommand(EditCopy1, QKeySequence(Qt::CTRL | Qt::Key_C));
    BindCommand(EditPaste1, QKeySequence(Qt::CTRL | Qt::Key_V));
}

void TSDIAppForm::BindCommand(QAction* command, const QKeySequence& shortcut) {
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
        kx::Application::Instance()->Dispatch(
            [] { throw kx::EHelpError(u"No context-sensitive help installed"); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TSDIAppForm::Area1Click(QObject*) { Show<TAreaConvert>(); }
void TSDIAppForm::Linear1Click(QObject*) { Show<TLinConvert>(); }
void TSDIAppForm::Mass1Click(QObject*) { Show<TMassConvert>(); }
void TSDIAppForm::Pressure1Click(QObject*) { Show<TPressureConvert>(); }
void TSDIAppForm::orque1Click(QObject*) { Show<TTorqueConvert>(); }
void TSDIAppForm::Volume1Click(QObject*) { Show<TVolConvert>(); }
void TSDIAppForm::Static1Click(QObject*) { Show<TStaticpfform>(); }
void TSDIAppForm::SoftStarterSelection1Click(QObject*) { Show<TSoftStartSelect>(); }
void TSDIAppForm::HelpAbout1Execute(QObject*) { Show<TAboutBox>(); }

void TSDIAppForm::FileExit1Execute(QObject*) { close(); }

void TSDIAppForm::FileNew1Execute(QObject*) {}

// What the user picks, or a cancel, is ignored: nothing is read or written.
void TSDIAppForm::FileOpen1Execute(QObject*) {
    std::unique_ptr<QFileDialog> dialog = MakeFileDialog(this, QFileDialog::AcceptOpen);
    RunFileDialog(*dialog);
}

void TSDIAppForm::FileSave1Execute(QObject*) {
    std::unique_ptr<QFileDialog> dialog = MakeFileDialog(this, QFileDialog::AcceptSave);
    RunFileDialog(*dialog);
}

std::unique_ptr<QFileDialog> TSDIAppForm::MakeFileDialog(QWidget* owner, QFileDialog::AcceptMode mode) {
    auto dialog = std::make_unique<kx::AllFilesDialog>(owner);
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
