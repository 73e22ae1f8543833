#pragma once
// The linear conversion window.
#include "ui/windows/UnitConvert.h"

class TLinConvert : public TUnitConvert {
public:
    TLinConvert();
    // The boxes under the names this window gives them.
    QLineEdit* const LinInput = InputBox;
    QLineEdit* const LinOutput = OutputBox;
};
