// The windows' fonts.
#include <QFont>
#include <QFontInfo>

#include "tests/ui/fixture.h"
#include "ui/app/Fonts.h"

namespace {

TEST(WindowFontTest, MissingFamilyFallsBackToSansSerifAtSameHeight) {
    QFont font = kx::WindowFont("No Such Family 123", 13, true);
    EXPECT_EQ(font.pixelSize(), 13);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(font.styleHint(), QFont::SansSerif);
    EXPECT_GT(font.families().size(), 1);
    // QFontInfo describes the font actually matched, so this checks the substitute's height,
    // whereas pixelSize() above only returns the 13 that was asked for.
    EXPECT_EQ(QFontInfo(font).pixelSize(), 13);
}

}  // namespace
