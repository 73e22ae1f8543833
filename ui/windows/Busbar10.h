#pragma once
// The mass conversion window.
#include "ui/windows/UnitConvert.h"

class TMassConvert : public TUnitConvert {
public:
    TMassConvert();
    // The boxes under the names this window gives them.
    QLineEdit* const MassInput = InputBox;
    QLineEdit* const MassOutput = OutputBox;
};
