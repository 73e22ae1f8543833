/*
 * Supplies the pressure units, texts and control places that turn the shared conversion window
 * into the pressure one; the click handler named here is a TUnitConvert method.
 */
#include "ui/windows/Busbar13.h"

namespace {
using L = TUnitConvertLayout;
// A taller group needs a taller client area: the edits end at 16 + 24 = 40, the groups start at 59
// and end at 59 + 265 = 324, inside the height of 338.
constexpr L Window{
    .windowName = "PressureConvert",
    .table = kx::PressureUnits,
    .title = u"Pressure Conversions",
    .clientWidth = 469,
    .clientHeight = 338,
    .resizable = true,
    .helpContext = 0,
    .inputName = "PressureInput",
    .outputName = "PressureOutput",
    .firstInput = u"1.0",
    .firstOutput = u"1.0",
    .firstFromUnit = u"FromUnit",
    .firstToUnit = u"ToUnit",
    .firstFrom = 4,
    .firstTo = 2,
    .labels = L::LabelKind::Static,
    .boldFromUnit = false,
    .recalculates = L::Recalculates::AtShowing,
    .handler = &TUnitConvert::InputGroupClick,
    .places = {{
        {L::InputGroup, 32, 59, 169, 265, 1},
        {L::OutputGroup, 248, 59, 161, 265, 3},
        {L::FromUnit, 160, 18, 63, 20, 0},
        {L::ToUnit, 384, 18, 46, 20, 2},
        {L::Input, 24, 16, 121, 24, 4},
        {L::Output, 232, 16, 146, 24, 5},
    }},
};
}  // namespace

TPressureConvert::TPressureConvert() : TUnitConvert(Window) {}
