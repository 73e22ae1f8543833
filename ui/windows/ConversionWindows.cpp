// The six conversion windows, each its layout: one file, so that they read
// side by side and a seventh is one more layout and its constructor.
#include "ui/windows/Busbar7.h"
#include "ui/windows/Busbar8.h"
#include "ui/windows/Busbar9.h"
#include "ui/windows/Busbar10.h"
#include "ui/windows/Busbar12.h"
#include "ui/windows/Busbar13.h"

namespace kx {

namespace {
using L = TUnitConvertLayout;

// A place reads left, top, width, height, then an order number. Input spans 32 to 32 + 121 = 153,
// FromUnit 159 to 186, and Output starts at 192, so FromUnit can widen by 6 pixels before it meets
// the output column. ToUnit ends at 319 + 31 = 350, inside the client width of 358. The order
// numbers run from 0 to 3 without a repeat, and the two Plain labels have -1 instead. This is the
// one layout with empty first units, a bold FromUnit and AtCreationAndFocus.
constexpr L Linear{
    .windowName = "LinConvert",
    .table = LinearUnits,
    .title = u"Linear Conversions",
    .clientWidth = 358,
    .clientHeight = 336,
    .resizable = false,
    .helpContext = kConversionHelpContext,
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

// The labels are Plain here too, so both have -1 and the other four places share 0 to 3. The row
// across the top is tight: FromUnit ends at 160 + 59 = 219, ten pixels before Output at 229, and
// ToUnit ends at 347 + 42 = 389 of 399. The space that opens the title is part of its text.
constexpr L Mass{
    .windowName = "MassConvert",
    .table = MassUnits,
    .title = u" Mass Conversions",
    .clientWidth = 399,
    .clientHeight = 246,
    .resizable = false,
    .helpContext = kConversionHelpContext,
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

// Static labels take part in the numbering, so it runs from 0 to 5 and a label added or dropped
// means renumbering the rest. Output starts left of its group but ends level with it: 201 + 168 =
// 224 + 145 = 369.
constexpr L Area{
    .windowName = "AreaConvert",
    .table = AreaUnits,
    .title = u" Area Conversions",
    .clientWidth = 426,
    .clientHeight = 361,
    .resizable = false,
    .helpContext = kConversionHelpContext,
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

// The one layout whose handler is VolumeOutputClick; a layout copied from this one takes that
// handler along. ToUnit ends level with the output group, 373 + 44 = 240 + 177 = 417, and starts 6
// pixels after Output ends at 208 + 159 = 367.
constexpr L Volume{
    .windowName = "VolConvert",
    .table = VolumeUnits,
    .title = u" Volume Conversions",
    .clientWidth = 456,
    .clientHeight = 370,
    .resizable = false,
    .helpContext = kConversionHelpContext,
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

// Unlike the four layouts above, this one and Pressure are resizable and have 0 for the help
// context. The labels come first in the numbering here: FromUnit 0 and ToUnit 2, each just ahead
// of its group at 1 and 3.
constexpr L Torque{
    .windowName = "TorqueConvert",
    .table = TorqueUnits,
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

// Numbered as Torque is. The groups end at 59 + 265 = 324 of the 338 client height, so a taller
// group needs a taller window.
constexpr L Pressure{
    .windowName = "PressureConvert",
    .table = PressureUnits,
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

// The constructors add nothing of their own, so the windows differ only by the layout each passes
// on. The layouts are constants with static storage: they are ready before any constructor runs
// and outlive every window, even if the base keeps a reference.
TLinConvert::TLinConvert() : TUnitConvert(Linear) {}
TMassConvert::TMassConvert() : TUnitConvert(Mass) {}
TAreaConvert::TAreaConvert() : TUnitConvert(Area) {}
TVolConvert::TVolConvert() : TUnitConvert(Volume) {}
TTorqueConvert::TTorqueConvert() : TUnitConvert(Torque) {}
TPressureConvert::TPressureConvert() : TUnitConvert(Pressure) {}

}  // namespace kx
