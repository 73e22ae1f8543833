// The linear conversion window.

#include "tests/ui/fixture.h"
#include "ui/widgets/EditBox.h"
#include "ui/windows/Busbar7.h"

namespace {

using EditBoxTest = UiTest;

// The whole pasted text reaches the conversion.
TEST_F(EditBoxTest, LinearWindowConvertsALongPastedNumber) {
    TLinConvert window;
    window.InputGroup->SetItemIndex(2);   // Meter
    window.OutputGroup->SetItemIndex(0);  // Millimeter
    window.show();
    Paste(*window.InputBox, QString(kx::EditBox::MaxLength - 1, u'0') + u'1', true);
    EXPECT_EQ(window.OutputBox->text(), "1000");
    EXPECT_TRUE(reports.empty());
}

}  // namespace
