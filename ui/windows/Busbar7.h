#pragma once
// The linear conversion window.
#include "ui/windows/UnitConvert.h"

class TLinConvert : public TUnitConvert {
public:
    TLinConvert();
};
