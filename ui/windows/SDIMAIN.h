#pragma once
// The main window: a launcher whose menu commands show the tool windows and
// the About box modally. It computes nothing. Its commands, menus and tool
// bar are built from the tables in SDIMAIN.cpp; a component is found by its
// object name (findChild), as the tables name it.
#include <QFileDialog>
#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>

#include "ui/widgets/MainMenuBar.h"

class QAction;
class QKeySequence;
class QStatusBar;
class QToolBar;

namespace kx {

class Form;

class TSDIAppForm : public QMainWindow {
public:
    TSDIAppForm();

    // The tool window that the entry or command named action shows, given
    // once each as the windows are created (ui/windows/Forms.cpp). A name
    // that is no action of this window, or one given twice, is a fault of
    // the program: it throws.
    void Shows(const char* action, Form& window);

    MainMenuBar* MainMenu1;
    QToolBar* ToolBar1;
    QStatusBar* StatusBar;

    // The handlers the tables run, each told which action sent it. Those
    // that show a tool window show the one given for their sender (Shows).
    using Handler = void (TSDIAppForm::*)(QObject* Sender);
    void Area1Click(QObject* Sender) { ShowWindowOf(Sender); }
    void Linear1Click(QObject* Sender) { ShowWindowOf(Sender); }
    void Mass1Click(QObject* Sender) { ShowWindowOf(Sender); }
    void Pressure1Click(QObject* Sender) { ShowWindowOf(Sender); }
    void orque1Click(QObject* Sender) { ShowWindowOf(Sender); }
    void Volume1Click(QObject* Sender) { ShowWindowOf(Sender); }
    void Static1Click(QObject* Sender) { ShowWindowOf(Sender); }
    void SoftStarterSelection1Click(QObject* Sender) { ShowWindowOf(Sender); }
    void HelpAbout1Execute(QObject* Sender) { ShowWindowOf(Sender); }
    void FileExit1Execute(QObject*) { close(); }
    void FileNew1Execute(QObject*) {}
    // What the user picks, or a cancel, is ignored: nothing is read or written.
    void FileOpen1Execute(QObject*) { RunFileDialog(*MakeFileDialog(this, QFileDialog::AcceptOpen)); }
    void FileSave1Execute(QObject*) { RunFileDialog(*MakeFileDialog(this, QFileDialog::AcceptSave)); }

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
    void BindKey(QAction* command, QKeySequence shortcut);
    void Connect(QAction* action, Handler handler);
    QAction* Command(const char* name) const;
    void ShowWindowOf(QObject* sender);

    std::map<const QObject*, Form*> shows_;  // what Shows was given, by action
};

}  // namespace kx
