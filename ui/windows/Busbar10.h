#pragma once
// The mass conversion window.
#include "ui/windows/UnitConvert.h"

class TMassConvert : public TUnitConvert {
public:
    TMassConvert();
    void InputGroupClick(QObject* Sender);

    QLineEdit* const MassInput = InputBox;
    QLineEdit* const MassOutput = OutputBox;
};

extern TMassConvert* MassConvert;
