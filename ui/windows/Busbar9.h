#pragma once
// The volume conversion window.
#include "ui/windows/UnitConvert.h"

class TVolConvert : public TUnitConvert {
public:
    TVolConvert();
    // The boxes under the names this window gives them.
    QLineEdit* const VolumeInput = InputBox;
    QLineEdit* const VolumeOutput = OutputBox;
};
