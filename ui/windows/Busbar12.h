#pragma once
// The torque conversion window.
#include "ui/windows/UnitConvert.h"

class TTorqueConvert : public TUnitConvert {
public:
    TTorqueConvert();
    void InputGroupClick(QObject* Sender);

    QLineEdit* const TorqueInput = InputBox;
    QLineEdit* const TorqueOutput = OutputBox;
};

extern TTorqueConvert* TorqueConvert;
