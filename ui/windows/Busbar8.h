#pragma once
// The area conversion window.
#include "ui/windows/UnitConvert.h"

class TAreaConvert : public TUnitConvert {
public:
    TAreaConvert();
};
