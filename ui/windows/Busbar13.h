#pragma once
// The pressure conversion window.
#include "ui/windows/UnitConvert.h"

class TPressureConvert : public TUnitConvert {
public:
    TPressureConvert();
};
