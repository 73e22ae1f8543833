#pragma once
// What the file dialogs show of each file: an icon and a type judged by its
// name and its kind (folder, file, link) only. Qt's own provider reads the
// start of every listed file to guess its type, on the interface thread for
// what the name box completes: a file whose read blocks (a pipe, a device,
// /proc/kmsg) would freeze the program.
#include <QFileIconProvider>
#include <QMimeDatabase>

namespace kx {

class FileIconsByName : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    QMimeDatabase types_;
};

}  // namespace kx
