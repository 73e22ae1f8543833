#pragma once
// The pressure conversion window.
#include "ui/windows/UnitConvert.h"

class TPressureConvert : public TUnitConvert {
public:
    TPressureConvert();
    void InputGroupClick(QObject* Sender);

    QLineEdit* const PressureInput = InputBox;
    QLineEdit* const PressureOutput = OutputBox;
};

extern TPressureConvert* PressureConvert;
