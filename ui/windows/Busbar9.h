#pragma once
// The volume conversion window.
#include "ui/windows/UnitConvert.h"

class TVolConvert : public TUnitConvert {
public:
    TVolConvert();
};
