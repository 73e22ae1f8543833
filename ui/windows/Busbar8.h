#pragma once
// The area conversion window.
#include "ui/windows/UnitConvert.h"

class TAreaConvert : public TUnitConvert {
public:
    TAreaConvert();
    // The boxes under the names this window gives them.
    QLineEdit* const AreaInput = InputBox;
    QLineEdit* const AreaOutput = OutputBox;
};
