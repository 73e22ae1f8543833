/*
 * Holds the area conversion window's settings in one constant and starts the shared conversion
 * window with them.
 */
#include "ui/windows/Busbar8.h"

namespace {
using L = TUnitConvertLayout;
// The unnamed namespace keeps this constant local to the file, which lets each conversion window
// define its own Window without a clash at link time. Widening Output needs room on its right: it
// ends at 201 + 168 = 369, and ToUnit starts at 384.
constexpr L Window{
    .windowName = "AreaConvert",
    .table = kx::AreaUnits,
    .title = u" Area Conversions",
    .clientWidth = 426,
    .clientHeight = 361,
    .resizable = false,
    .helpContext = ConversionHelpContext,
    .inputName = "AreaInput",
    .outputName = "AreaOutput",
    .firstInput = u"1.0",
    .firstOutput = u"1",
    .firstFromUnit = u"Unit",
    .firstToUnit = u"Unit",
    .firstFrom = 2,
    .firstTo = 0,
    .labels = L::LabelKind::Static,
    .boldFromUnit = false,
    .recalculates = L::Recalculates::AtShowing,
    .handler = &TUnitConvert::InputGroupClick,
    .places = {{
        {L::InputGroup, 24, 72, 145, 273, 0},
        {L::OutputGroup, 224, 72, 145, 273, 2},
        {L::FromUnit, 151, 20, 30, 20, 1},
        {L::ToUnit, 384, 20, 30, 20, 3},
        {L::Input, 24, 16, 121, 24, 4},
        {L::Output, 201, 16, 168, 24, 5},
    }},
};
}  // namespace

TAreaConvert::TAreaConvert() : TUnitConvert(Window) {}
