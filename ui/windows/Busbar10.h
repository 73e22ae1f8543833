#pragma once
// The mass conversion window.
#include "ui/windows/UnitConvert.h"

class TMassConvert : public TUnitConvert {
public:
    TMassConvert();
};
