#pragma once
// The file dialog of the File menu: "All Files (*.*)" lists every file, with
// or without a dot in its name, pipes, sockets and devices as well, and a file
// is shown by its name and kind only, never by reading it. On Windows it is
// the system's dialog, which users know; elsewhere Qt's own, read-only:
// nothing in it creates, renames or deletes a file or folder.
#include <QFileDialog>

namespace kx {

class AllFilesDialog : public QFileDialog {
public:
    explicit AllFilesDialog(QWidget* owner);
    ~AllFilesDialog() override;
    // The platform's "*.*" matches only names with a dot here: the model's
    // filter is widened once the dialog has set it.
    void MatchEveryName();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // What a screen reader needs of Qt's dialog: the combo boxes labelled
    // as they show, the file lists heard with their current file.
    void MendAccessibility();
};

}  // namespace kx
