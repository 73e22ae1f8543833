#pragma once
// The torque conversion window; its layout is in ConversionWindows.cpp.
#include "ui/windows/UnitConvert.h"

namespace kx {

class TTorqueConvert : public TUnitConvert {
public:
    TTorqueConvert();
};

}  // namespace kx
