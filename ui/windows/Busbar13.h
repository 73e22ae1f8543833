#pragma once
// The pressure conversion window.
#include "ui/windows/UnitConvert.h"

class TPressureConvert : public TUnitConvert {
public:
    TPressureConvert();
    // The boxes under the names this window gives them.
    QLineEdit* const PressureInput = InputBox;
    QLineEdit* const PressureOutput = OutputBox;
};
