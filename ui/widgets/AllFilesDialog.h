#pragma once
// The file dialog of the File menu: "All Files (*.*)" lists every file, with
// or without a dot in its name, pipes, sockets and devices as well, and a file
// is shown by its name and kind only, never by reading it. On Windows it is
// the system's dialog, which users know; elsewhere Qt's own.
#include <QFileDialog>

namespace kx {

class AllFilesDialog : public QFileDialog {
public:
    explicit AllFilesDialog(QWidget* owner);
    // The platform's "*.*" matches only names with a dot here: the model's
    // filter is widened once the dialog has set it.
    void MatchEveryName();

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace kx
