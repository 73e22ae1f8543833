#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>

#include "tests/ui/fixture.h"
#include "ui/widgets/ListBox.h"

namespace {

// The pixels of the item's row in the colour c.
int PixelsOf(const QImage& image, const QRect& row, QColor c) {
    int n = 0;
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x <= row.right(); ++x)
            if (image.pixelColor(x, y).rgb() == c.rgb()) ++n;
    return n;
}

// The chosen rating or pole must be seen before the list takes the focus:
// its selection is drawn in the active highlight, not the grey that Windows'
// palette gives an inactive window.
TEST(ListBoxTest, UnfocusedSelectionInAnActiveWindowIsDrawnInTheHighlight) {
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    auto* list = new kx::ListBox({QStringLiteral("22"), QStringLiteral("30")}, 16, &window);
    column->addWidget(edit);
    column->addWidget(list);
    const QColor active(0, 120, 215), inactive(242, 242, 242);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Active, QPalette::Highlight, active);
    palette.setColor(QPalette::Inactive, QPalette::Highlight, inactive);
    list->setPalette(palette);
    list->SetItemIndex(1);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    ASSERT_FALSE(list->hasFocus());

    const QImage image = list->viewport()->grab().toImage();
    const QRect row = list->visualItemRect(list->item(1)).intersected(image.rect());
    EXPECT_GT(PixelsOf(image, row, active), 0);
    EXPECT_EQ(PixelsOf(image, row, inactive), 0);
}

}  // namespace
