#include "ui/widgets/FileIconsByName.h"

#include <QFileInfo>
#include <QIcon>
#include <QMimeType>
#include <QMutexLocker>

namespace kx {

// Nothing here opens a file: the file's information comes from the listing
// (its kind), the type from its name's pattern.
QIcon FileIconsByName::icon(const QFileInfo& info) const {
    if (info.isRoot()) return icon(Drive);
    if (info.isDir()) return icon(Folder);
    if (info.isFile()) return IconOfType(types_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension));
    return icon(File);
}

QIcon FileIconsByName::IconOfType(const QMimeType& type) const {
    QMutexLocker lock(&iconsLock_);
    if (auto found = icons_.constFind(type.name()); found != icons_.constEnd()) return *found;
    QIcon themed = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    if (themed.isNull()) themed = icon(File);
    icons_.insert(type.name(), themed);
    return themed;
}

QString FileIconsByName::type(const QFileInfo& info) const {
    if (info.isFile()) {
        const QMimeType type = types_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }
    // Qt reads nothing for the other kinds: a drive, a folder, a link, or
    // something else (a pipe, a device).
    return QFileIconProvider::type(info);
}

}  // namespace kx
