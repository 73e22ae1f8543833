// The file dialog's name completion: its list read name by name, as it
// shows them, and a name picked from it with the keys is the one chosen.
#include <QAbstractItemView>
#include <QAccessible>
#include <QCompleter>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "tests/ui/fixture.h"
#include "ui/widgets/AllFilesDialog.h"

namespace {

TEST(AllFilesDialog, CompletionListReadAndPickedNameByName) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "on Windows the program shows the system's file dialog, whose completion is the system's";
#endif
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

}  // namespace
