// What a screen reader gets from a line edit, the program's boxes and the
// file dialog's: the whole text, its selection, attribute runs that cover
// every offset, and items at, before and after an offset, the end of the
// text included.
#include <QAccessible>
#include <QTest>

#include "tests/ui/fixture.h"
#include "ui/widgets/AllFilesDialog.h"
#include "ui/widgets/EditBox.h"

namespace {

QAccessibleTextInterface* TextOf(QLineEdit& box) {
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&box);
    return read ? read->textInterface() : nullptr;
}

using LineEditAccessibleTest = UiTest;

// Orca joins the attribute runs from offset 0 up to the text's length and
// speaks that range: a run that ends at its own offset dropped the last
// character ("1000" heard as "100").
TEST_F(LineEditAccessibleTest, SelectionAndAttributeRunsCoverTheWholeText) {
    for (const QString& text : {QStringLiteral("1000"), QStringLiteral("-1.23456789012345E-26"),
                                QStringLiteral("HPK5-0023B"), QStringLiteral("1")}) {
        kx::EditBox box(text);
        box.show();
        box.selectAll();
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&box);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->role(), QAccessible::EditableText);
        EXPECT_TRUE(read->state().editable);
        EXPECT_EQ(read->text(QAccessible::Value), text);
        QAccessibleTextInterface* t = read->textInterface();
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->selectionCount(), 1);
        int start = -1, end = -1;
        t->selection(0, &start, &end);
        EXPECT_EQ(t->text(start, end), text);
        int covered = 0;
        for (int offset = 0; offset < t->characterCount(); offset = end) {
            t->attributes(offset, &start, &end);
            ASSERT_LE(start, offset);
            ASSERT_GT(end, offset) << text.toStdString() << " at " << offset;
            covered = end;
        }
        EXPECT_EQ(covered, text.size());
    }
}

struct ItemCase {
    const char* text;
    int offset;
    QAccessible::TextBoundaryType boundary;
    int step;  // -1 before, 0 at, +1 after
    const char* item;
    int start, end;
};

void PrintTo(const ItemCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" " << c.offset << " boundary " << c.boundary << " step " << c.step;
}

class ItemsOfText : public UiTest, public ::testing::WithParamInterface<ItemCase> {};

// Qt's own line edit never returned from the word at the end of its text.
TEST_P(ItemsOfText, AtBeforeAndAfterAnOffset) {
    const ItemCase& c = GetParam();
    kx::EditBox box(QString::fromUtf8(c.text));
    box.setCursorPosition(int(box.text().size()));
    QAccessibleTextInterface* t = TextOf(box);
    ASSERT_NE(t, nullptr);
    int start = -9, end = -9;
    const QString item = c.step < 0   ? t->textBeforeOffset(c.offset, c.boundary, &start, &end)
                         : c.step > 0 ? t->textAfterOffset(c.offset, c.boundary, &start, &end)
                                      : t->textAtOffset(c.offset, c.boundary, &start, &end);
    EXPECT_EQ(item, QString::fromUtf8(c.item));
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(end, c.end);
}

constexpr auto Char = QAccessible::CharBoundary;
constexpr auto Word = QAccessible::WordBoundary;
constexpr auto Line = QAccessible::LineBoundary;

INSTANTIATE_TEST_SUITE_P(
    Boundaries, ItemsOfText,
    ::testing::Values(ItemCase{"1000", 0, Char, 0, "1", 0, 1},
                      ItemCase{"1000", 3, Char, 0, "0", 3, 4},
                      ItemCase{"1000", 4, Char, 0, "", 4, 4},        // past the last character
                      ItemCase{"1000", 4, Char, -1, "0", 3, 4},
                      ItemCase{"1000", 3, Char, +1, "", 4, 4},
                      ItemCase{"1000", 0, Char, -1, "", 0, 0},
                      ItemCase{"1000", 4, Word, 0, "1000", 0, 4},    // the caret at the end
                      ItemCase{"1000", 2, Word, 0, "1000", 0, 4},
                      ItemCase{"1000", 4, Word, -1, "", 0, 0},
                      ItemCase{"1000", 0, Word, +1, "", 4, 4},
                      ItemCase{"12 345", 1, Word, 0, "12 ", 0, 3},   // a word with its space
                      ItemCase{"12 345", 2, Word, 0, "12 ", 0, 3},
                      ItemCase{"12 345", 6, Word, 0, "345", 3, 6},
                      ItemCase{"12 345", 6, Word, -1, "12 ", 0, 3},
                      ItemCase{"12 345", 0, Word, +1, "345", 3, 6},
                      ItemCase{"1000", 2, Line, 0, "1000", 0, 4},
                      ItemCase{"1000", 4, Line, 0, "1000", 0, 4},
                      ItemCase{"1000", -2, Line, 0, "1000", 0, 4},   // the caret's offset
                      ItemCase{"1000", 5, Char, 0, "", -1, -1},      // outside the text
                      ItemCase{"", 0, Char, 0, "", 0, 0},
                      ItemCase{"", 0, Word, 0, "", 0, 0},
                      ItemCase{"", 0, Line, 0, "", 0, 0}));

// The file dialog's name box is read as the program's own boxes are.
TEST_F(LineEditAccessibleTest, FileDialogNameBoxReadWhole) {
    kx::AllFilesDialog dialog(nullptr);
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText("abcdef");
    QAccessibleTextInterface* t = TextOf(*name);
    ASSERT_NE(t, nullptr);
    int start = -1, end = -1;
    t->attributes(5, &start, &end);
    EXPECT_EQ(end, 6);
    EXPECT_EQ(t->textAtOffset(6, QAccessible::WordBoundary, &start, &end), "abcdef");
}

// A screen reader can edit the text, as the bus allows.
TEST_F(LineEditAccessibleTest, EditsGoThroughTheBox) {
    kx::EditBox box("1000");
    auto* edit = QAccessible::queryAccessibleInterface(&box)->editableTextInterface();
    ASSERT_NE(edit, nullptr);
    edit->replaceText(1, 4, "5");
    EXPECT_EQ(box.text(), "15");
    edit->insertText(0, "-");
    EXPECT_EQ(box.text(), "-15");
    edit->deleteText(0, 1);
    EXPECT_EQ(box.text(), "15");
}

}  // namespace
