/*
 * Sets up the mass conversion window purely as data: a constant layout names the unit table,
 * texts, sizes and click handler, and the constructor passes it to TUnitConvert, adding no
 * behaviour of its own.
 */
#include "ui/windows/Busbar10.h"

namespace {
using L = TUnitConvertLayout;
// The top row leaves gaps between its controls: Input spans 33 to 154, FromUnit 160 to 219, Output
// 229 to 339 and ToUnit 347 to 389, within the client width of 399.
constexpr L Window{
    .windowName = "MassConvert",
    .table = kx::MassUnits,
    .title = u" Mass Conversions",
    .clientWidth = 399,
    .clientHeight = 246,
    .resizable = false,
    .helpContext = ConversionHelpContext,
    .inputName = "MassInput",
    .outputName = "MassOutput",
    .firstInput = u"1.0",
    .firstOutput = u"1",
    .firstFromUnit = u"FromUnit",
    .firstToUnit = u"ToUnit",
    .firstFrom = 2,
    .firstTo = 0,
    .labels = L::LabelKind::Plain,
    .boldFromUnit = false,
    .recalculates = L::Recalculates::AtShowing,
    .handler = &TUnitConvert::InputGroupClick,
    .places = {{
        {L::InputGroup, 32, 64, 129, 153, 0},
        {L::OutputGroup, 224, 64, 129, 153, 1},
        {L::Input, 33, 26, 121, 24, 2},
        {L::Output, 229, 26, 110, 24, 3},
        {L::ToUnit, 347, 29, 42, 16, -1},
        {L::FromUnit, 160, 29, 59, 16, -1},
    }},
};
}  // namespace

TMassConvert::TMassConvert() : TUnitConvert(Window) {}
