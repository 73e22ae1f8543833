#pragma once
// The pressure conversion window; its layout is in ConversionWindows.cpp.
#include "ui/windows/UnitConvert.h"

namespace kx {

class TPressureConvert : public TUnitConvert {
public:
    TPressureConvert();
};

}  // namespace kx
