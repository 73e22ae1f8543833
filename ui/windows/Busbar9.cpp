/*
 * Gives the shared conversion window its volume units, starting texts and control places through
 * one constant layout.
 */
#include "ui/windows/Busbar9.h"

namespace {
using L = TUnitConvertLayout;
// The handler is VolumeOutputClick, where the five other conversion layouts name InputGroupClick;
// keep the difference when copying a layout. FromUnit ends at 150 + 52 = 202, just 6 before Output
// at 208, so a wider label needs Output moved too.
constexpr L Window{
    .windowName = "VolConvert",
    .table = kx::VolumeUnits,
    .title = u" Volume Conversions",
    .clientWidth = 456,
    .clientHeight = 370,
    .resizable = false,
    .helpContext = ConversionHelpContext,
    .inputName = "VolumeInput",
    .outputName = "VolumeOutput",
    .firstInput = u"1.0",
    .firstOutput = u"1.0",
    .firstFromUnit = u"Cu Inch",
    .firstToUnit = u"Cu cm",
    .firstFrom = 3,
    .firstTo = 1,
    .labels = L::LabelKind::Static,
    .boldFromUnit = false,
    .recalculates = L::Recalculates::AtShowing,
    .handler = &TUnitConvert::VolumeOutputClick,
    .places = {{
        {L::InputGroup, 24, 64, 161, 273, 0},
        {L::OutputGroup, 240, 64, 177, 273, 2},
        {L::FromUnit, 150, 20, 52, 20, 1},
        {L::ToUnit, 373, 20, 44, 20, 3},
        {L::Input, 25, 16, 121, 24, 4},
        {L::Output, 208, 16, 159, 24, 5},
    }},
};
}  // namespace

TVolConvert::TVolConvert() : TUnitConvert(Window) {}
