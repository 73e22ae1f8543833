#include "ui/widgets/FileIconsByName.h"

#include <QFileInfo>
#include <QIcon>
#include <QMimeType>

namespace kx {

// Nothing here opens a file: the file's information comes from the listing
// (its kind), the type from its name's pattern.
QIcon FileIconsByName::icon(const QFileInfo& info) const {
    if (info.isRoot()) return icon(Drive);
    if (info.isDir()) return icon(Folder);
    if (info.isFile()) {
        const QMimeType type = types_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        const QIcon themed = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
        if (!themed.isNull()) return themed;
    }
    return icon(File);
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
