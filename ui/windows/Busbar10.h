#pragma once
// The mass conversion window; its layout is in ConversionWindows.cpp.
#include "ui/windows/UnitConvert.h"

namespace kx {

class TMassConvert : public TUnitConvert {
public:
    TMassConvert();
};

}  // namespace kx
