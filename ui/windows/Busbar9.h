#pragma once
// The volume conversion window; its layout is in ConversionWindows.cpp.
#include "ui/windows/UnitConvert.h"

namespace kx {

class TVolConvert : public TUnitConvert {
public:
    TVolConvert();
};

}  // namespace kx
