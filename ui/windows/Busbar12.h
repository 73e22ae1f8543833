#pragma once
// The torque conversion window.
#include "ui/windows/UnitConvert.h"

class TTorqueConvert : public TUnitConvert {
public:
    TTorqueConvert();
};
