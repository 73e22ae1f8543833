#pragma once
// The main window: a launcher whose menu commands show the tool windows and
// the About box modally. It computes nothing.
#include <QFileDialog>
#include <QMainWindow>
#include <functional>
#include <memory>

#include "ui/widgets/MainMenuBar.h"
#include "ui/app/Application.h"

class QAction;
class QMenu;
class QStatusBar;
class QToolBar;

class TSDIAppForm : public QMainWindow {
public:
    TSDIAppForm();

    // The menu bar and its menus (a menu's bar entry is its menuAction()).
    kx::MainMenuBar* MainMenu1;
    QMenu* File1;
    QMenu* Edit1;
    QMenu* Conversions1;
    QMenu* PowerFactor1;
    QMenu* SoftStarter1;
    QMenu* Help1;

    // Menu entries. The entry of a command (FileNewItem of FileNew1) shows
    // the command's caption, hints and enabled state, and runs it.
    QAction* FileNewItem;
    QAction* FileOpenItem;
    QAction* FileSaveItem;
    QAction* FileSaveAsItem;
    QAction* N1;
    QAction* FileExitItem;
    QAction* CutItem;
    QAction* CopyItem;
    QAction* PasteItem;
    QAction* Area1;
    QAction* Linear1;
    QAction* Mass1;
    QAction* Pressure1;
    QAction* orque1;
    QAction* Volume1;
    QAction* Bulk1;
    QAction* Static1;
    QAction* SoftStarterSelection1;
    QAction* HelpAboutItem;

    // The command list. The tool bar's buttons show these (ToolButton1, 2,
    // 4, 5, 6 and 9, all hidden, with ToolButton3 a hidden separator).
    QAction* FileNew1;
    QAction* FileOpen1;
    QAction* FileSave1;
    QAction* FileSaveAs1;
    QAction* FileExit1;
    QAction* EditCut1;
    QAction* EditCopy1;
    QAction* EditPaste1;
    QAction* HelpAbout1;
    QAction* Action1;

    QToolBar* ToolBar1;
    QStatusBar* StatusBar;

    // Handlers.
    void Area1Click(QObject* Sender);
    void Linear1Click(QObject* Sender);
    void Mass1Click(QObject* Sender);
    void Pressure1Click(QObject* Sender);
    void orque1Click(QObject* Sender);
    void Volume1Click(QObject* Sender);
    void Static1Click(QObject* Sender);
    void SoftStarterSelection1Click(QObject* Sender);
    void HelpAbout1Execute(QObject* Sender);
    void FileExit1Execute(QObject* Sender);
    void FileNew1Execute(QObject* Sender);
    void FileOpen1Execute(QObject* Sender);
    void FileSave1Execute(QObject* Sender);

    // The open and save dialogs: one filter shown as "All Files (*.*)" that
    // matches every name, dot or not.
    static std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* owner, QFileDialog::AcceptMode mode);
    // What runs a file dialog; tests replace it so that nothing blocks.
    static std::function<void(QFileDialog&)> RunFileDialog;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateCommands();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void FollowMenus();
    void BindHandlers();
    void BindKeys();
    void BindCommand(QAction* command, const QKeySequence& shortcut);
};
