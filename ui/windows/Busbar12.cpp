/*
 * Configures the shared unit conversion window for torque by passing one constant layout to the
 * base constructor.
 */
#include "ui/windows/Busbar12.h"

namespace {
using L = TUnitConvertLayout;
// Designated initializers must follow the order in which TUnitConvertLayout declares its fields. A
// field left out may still compile and silently take its default, so compare a changed layout with
// the struct.
constexpr L Window{
    .windowName = "TorqueConvert",
    .table = kx::TorqueUnits,
    .title = u"Torque Conversions",
    .clientWidth = 475,
    .clientHeight = 264,
    .resizable = true,
    .helpContext = 0,
    .inputName = "TorqueInput",
    .outputName = "TorqueOutput",
    .firstInput = u"1.0",
    .firstOutput = u"1.0",
    .firstFromUnit = u"FromUnit",
    .firstToUnit = u"ToUnit",
    .firstFrom = 2,
    .firstTo = 4,
    .labels = L::LabelKind::Static,
    .boldFromUnit = false,
    .recalculates = L::Recalculates::AtShowing,
    .handler = &TUnitConvert::InputGroupClick,
    .places = {{
        {L::InputGroup, 24, 61, 169, 185, 1},
        {L::OutputGroup, 240, 61, 169, 185, 3},
        {L::FromUnit, 160, 8, 63, 20, 0},
        {L::ToUnit, 408, 8, 46, 20, 2},
        {L::Input, 24, 8, 121, 24, 4},
        {L::Output, 229, 8, 164, 24, 5},
    }},
};
}  // namespace

// Window has static storage and is initialized at compile time, so it is ready before this
// constructor runs and outlives the form.
TTorqueConvert::TTorqueConvert() : TUnitConvert(Window) {}
