#pragma once
// What the file dialogs show of each file: an icon and a type judged by its
// name and its kind (folder, file, link) only. Qt's own provider reads the
// start of every listed file to guess its type, on the interface thread for
// what the name box completes: a file whose read blocks (a pipe, a device,
// /proc/kmsg) would freeze the program.
#include <QFileIconProvider>
#include <QHash>
#include <QIcon>
#include <QMimeDatabase>
#include <QMutex>
#include <QString>

namespace kx {

class FileIconsByName : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

private:
    // One icon for each type, looked up in the icon theme once: a folder of
    // 100,000 files has a few dozen types, and a theme lookup (some hundred
    // file system checks) for each file kept the window busy for seconds.
    // The dialog's listing asks from its own thread, the name box's
    // completer from the interface thread.
    QIcon IconOfType(const QMimeType& type) const;

    QMimeDatabase types_;
    mutable QMutex iconsLock_;
    mutable QHash<QString, QIcon> icons_;  // by type name
};

}  // namespace kx
