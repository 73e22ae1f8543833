#include "ui/widgets/AllFilesDialog.h"

#include <QFileSystemModel>

#include "ui/app/FreedMemory.h"
#include "ui/widgets/FileIconsByName.h"
#include "ui/widgets/LineEditAccessible.h"

namespace kx {

AllFilesDialog::AllFilesDialog(QWidget* owner) : QFileDialog(owner) {
    UseLineEditAccessible();  // its name box read whole, as the program's own
    // The platform dialog would apply "*.*" literally; ours shows the same
    // entry and lists every file.
    setOption(QFileDialog::DontUseNativeDialog);
    // One for every dialog, for as long as the program runs: a dialog's file
    // list asks it from its own thread until the list is gone, after the
    // dialog's own members.
    static FileIconsByName* const icons = new FileIconsByName;
    setIconProvider(icons);
    // All files: pipes, sockets and devices as well, as they are never opened.
    setFilter(filter() | QDir::System);
    // The program writes nothing, and its dialog changes nothing on disk
    // either: no new folder, no renaming, no deleting.
    setOption(QFileDialog::ReadOnly);
}

// The listing of a large folder takes a hundred megabytes, freed as the
// dialog's members go after this: handed back once the dialog is wholly gone.
AllFilesDialog::~AllFilesDialog() { HandBackFreedMemoryLater(); }

void AllFilesDialog::MatchEveryName() {
    for (QFileSystemModel* model : findChildren<QFileSystemModel*>()) model->setNameFilters({QStringLiteral("*")});
}

void AllFilesDialog::showEvent(QShowEvent* e) {
    QFileDialog::showEvent(e);
    MatchEveryName();
}

}  // namespace kx
