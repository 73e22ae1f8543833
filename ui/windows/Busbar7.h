#pragma once
// The linear conversion window; its layout is in ConversionWindows.cpp.
#include "ui/windows/UnitConvert.h"

namespace kx {

class TLinConvert : public TUnitConvert {
public:
    TLinConvert();
};

}  // namespace kx
