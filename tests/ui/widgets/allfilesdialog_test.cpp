// The file dialog's name completion: its list read name by name, as it
// shows them, and a name picked from it with the keys is the one chosen.
// Its List View read as the files it shows.
#include <QAbstractItemView>
#include <QAccessible>
#include <QCompleter>
#include <QFile>
#include <QFileSystemModel>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include "tests/ui/fixture.h"
#include "ui/widgets/AllFilesDialog.h"

namespace {

// Qt's own dialog, which the program shows where it is the platform's. On
// Windows the program opens the system's dialog, with the system's own
// completion and lists; Qt makes its own one's controls there only when no
// system dialog serves, after the program has read them.
class QtOwnFileDialog : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef Q_OS_WIN
        GTEST_SKIP() << "on Windows the program shows the system's file dialog";
#endif
    }
};

TEST_F(QtOwnFileDialog, CompletionListReadAndPickedNameByName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"alpha.txt", "alpine.txt"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    kx::AllFilesDialog dialog(nullptr);
    dialog.setDirectory(dir.path());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(model->index(dir.path())) == 2; }));
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setFocus();
    QTest::keyClicks(name, "alp");
    QAbstractItemView* list = name->completer()->popup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
    // Each shown name is one item of the list, in the order shown: the
    // second item is the second name, not the first one's size.
    auto shown = [&](int row) { return list->model()->index(row, 0).data().toString(); };
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(list);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->childCount(), 2);
    for (int row = 0; row < 2 && row < read->childCount(); ++row)
        EXPECT_EQ(read->child(row)->text(QAccessible::Name), shown(row));
    // Down twice: the second name, written into the name box.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    const QString picked = shown(1);
    EXPECT_EQ(name->text(), picked);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.selectedFiles(), QStringList{dir.filePath(picked)});
}

// The List View holds one item for each file of the folder it shows, each
// read as its name, in the order shown; the item with the focus mark is the
// one it reports as focused, and so after it moves to another folder.
TEST_F(QtOwnFileDialog, ListViewReadAsTheFilesItShows) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"alpha.txt", "alpine.txt", "inner/beta.txt"}) {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QFileInfo(dir.filePath(name)).path()));
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    kx::AllFilesDialog dialog(nullptr);
    dialog.setViewMode(QFileDialog::List);
    dialog.setDirectory(dir.path());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* model = dialog.findChild<QFileSystemModel*>();
    auto* list = dialog.findChild<QListView*>("listView");
    ASSERT_TRUE(model && list && list->isVisible());
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(list);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->role(), QAccessible::List);
    struct Folder {
        QString path;
        int files;
    };
    for (const Folder& folder : {Folder{dir.path(), 3}, Folder{dir.filePath("inner"), 1}}) {
        SCOPED_TRACE(folder.path.toStdString());
        dialog.setDirectory(folder.path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(list->rootIndex()) == folder.files; }));
        ASSERT_EQ(read->childCount(), folder.files);
        for (int row = 0; row < folder.files; ++row) {
            QAccessibleInterface* item = read->child(row);
            ASSERT_TRUE(item);
            EXPECT_EQ(item->text(QAccessible::Name), list->model()->index(row, 0, list->rootIndex()).data().toString());
            EXPECT_EQ(read->indexOfChild(item), row);
        }
        const int last = folder.files - 1;
        list->setCurrentIndex(list->model()->index(last, 0, list->rootIndex()));
        QAccessibleInterface* focused = read->focusChild();
        ASSERT_TRUE(focused);
        EXPECT_EQ(focused, read->child(last));
        EXPECT_TRUE(focused->state().focused);
        if (last > 0) {
            EXPECT_FALSE(read->child(0)->state().focused);
        }
    }
}

}  // namespace
