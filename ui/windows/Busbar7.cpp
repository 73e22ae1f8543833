/*
 * Defines the linear conversion window as a constant layout that the base class constructor
 * receives.
 */
#include "ui/windows/Busbar7.h"

namespace {
using L = TUnitConvertLayout;
// Recalculation is set to AtCreationAndFocus here, while the five other conversion layouts use
// AtShowing, so copying a layout between them changes when results are refreshed. The two Plain
// unit labels have -1 as their last number; the groups and edits share 0 to 3, with OutputGroup
// first.
constexpr L Window{
    .windowName = "LinConvert",
    .table = kx::LinearUnits,
    .title = u"Linear Conversions",
    .clientWidth = 358,
    .clientHeight = 336,
    .resizable = false,
    .helpContext = ConversionHelpContext,
    .inputName = "LinInput",
    .outputName = "LinOutput",
    .firstInput = u"1.00",
    .firstOutput = u"1000",
    .firstFromUnit = u"",
    .firstToUnit = u"",
    .firstFrom = 2,
    .firstTo = 0,
    .labels = L::LabelKind::Plain,
    .boldFromUnit = true,
    .recalculates = L::Recalculates::AtCreationAndFocus,
    .handler = &TUnitConvert::InputGroupClick,
    .places = {{
        {L::InputGroup, 32, 56, 121, 265, 1},
        {L::OutputGroup, 192, 56, 121, 265, 0},
        {L::ToUnit, 319, 19, 31, 16, -1},
        {L::FromUnit, 159, 19, 27, 16, -1},
        {L::Input, 32, 16, 121, 24, 2},
        {L::Output, 192, 16, 121, 24, 3},
    }},
};
}  // namespace

TLinConvert::TLinConvert() : TUnitConvert(Window) {}
