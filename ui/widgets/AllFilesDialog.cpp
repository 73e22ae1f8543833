#include "ui/widgets/AllFilesDialog.h"

#include <QFileSystemModel>

#include "ui/widgets/FileIconsByName.h"
#include "ui/widgets/LineEditAccessible.h"

namespace kx {

AllFilesDialog::AllFilesDialog(QWidget* owner) : QFileDialog(owner) {
    UseLineEditAccessible();  // its name box read whole, as the program's own
#ifndef Q_OS_WIN
    // Qt's own dialog is the platform's here: a native one would apply
    // "*.*" literally, and ours shows the same entry and lists every file.
    // On Windows the system's dialog is the platform's, and there "*.*"
    // matches every file.
    setOption(QFileDialog::DontUseNativeDialog);
#endif
    // One for every dialog, for as long as the program runs: a dialog's file
    // list asks it from its own thread until the list is gone, after the
    // dialog's own members.
    static FileIconsByName* const icons = new FileIconsByName;
    setIconProvider(icons);
    // All files: pipes, sockets and devices as well, as they are never opened.
    setFilter(filter() | QDir::System);
}

void AllFilesDialog::MatchEveryName() {
    for (QFileSystemModel* model : findChildren<QFileSystemModel*>()) model->setNameFilters({QStringLiteral("*")});
}

void AllFilesDialog::showEvent(QShowEvent* e) {
    QFileDialog::showEvent(e);
    MatchEveryName();
}

}  // namespace kx
