#pragma once
// The area conversion window; its layout is in ConversionWindows.cpp.
#include "ui/windows/UnitConvert.h"

namespace kx {

class TAreaConvert : public TUnitConvert {
public:
    TAreaConvert();
};

}  // namespace kx
