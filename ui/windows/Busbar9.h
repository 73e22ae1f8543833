#pragma once
// The volume conversion window.
#include "ui/windows/UnitConvert.h"

class TVolConvert : public TUnitConvert {
public:
    TVolConvert();
    void VolumeOutputClick(QObject* Sender);

    QLineEdit* const VolumeInput = InputBox;
    QLineEdit* const VolumeOutput = OutputBox;
};

extern TVolConvert* VolConvert;
