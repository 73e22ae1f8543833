#pragma once
// The torque conversion window.
#include "ui/windows/UnitConvert.h"

class TTorqueConvert : public TUnitConvert {
public:
    TTorqueConvert();
    // The boxes under the names this window gives them.
    QLineEdit* const TorqueInput = InputBox;
    QLineEdit* const TorqueOutput = OutputBox;
};
