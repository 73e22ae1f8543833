// The file dialogs' icons: by name and kind, one looked up for each type.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include "ui/widgets/FileIconsByName.h"

namespace {

// An icon theme with no icons yet, made for the test and taken away after
// it.
class EmptyIconTheme {
public:
    EmptyIconTheme() : paths_(QIcon::themeSearchPaths()), name_(QIcon::themeName()) {
        QDir(dir_.path()).mkpath("kxtest/16x16");
        QFile index(dir_.filePath("kxtest/index.theme"));
        if (index.open(QIODevice::WriteOnly))
            index.write("[Icon Theme]\nName=kxtest\nDirectories=16x16\n\n[16x16]\nSize=16\nType=Fixed\n");
        QIcon::setThemeSearchPaths({dir_.path()});
        QIcon::setThemeName("kxtest");
    }
    ~EmptyIconTheme() {
        QIcon::setThemeName(name_);
        QIcon::setThemeSearchPaths(paths_);
    }
    void Add(const char* icon) const {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::red);
        image.save(dir_.filePath(QStringLiteral("kxtest/16x16/%1.png").arg(QLatin1String(icon))));
    }

private:
    QTemporaryDir dir_;
    QStringList paths_;
    QString name_;
};

// A type is looked up in the theme once, not for each file: Qt looks a name
// its theme lacks up anew at every call (some hundred file checks), which
// for a folder of 100,000 files kept the window busy for seconds. So a second
// file of a type gets the first one's icon, even with the theme changed in
// between.
TEST(FileIconsByName, EachTypeLookedUpInTheThemeOnce) {
    EmptyIconTheme theme;
    QTemporaryDir dir;
    for (const char* name : {"motor.txt", "notes.txt", "curve.csv"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    kx::FileIconsByName icons;
    const QIcon first = icons.icon(QFileInfo(dir.filePath("motor.txt")));
    ASSERT_FALSE(first.isNull()) << "a plain file's icon stands in";
    theme.Add("text-plain");
    theme.Add("text-csv");
    EXPECT_EQ(icons.icon(QFileInfo(dir.filePath("notes.txt"))).cacheKey(), first.cacheKey());
    // A type not asked for before is looked up, and finds the theme's icon.
    const QIcon csv = icons.icon(QFileInfo(dir.filePath("curve.csv")));
    EXPECT_NE(csv.cacheKey(), first.cacheKey());
    EXPECT_EQ(csv.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
}

}  // namespace
