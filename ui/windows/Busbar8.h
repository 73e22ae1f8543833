#pragma once
// The area conversion window.
#include "ui/windows/UnitConvert.h"

class TAreaConvert : public TUnitConvert {
public:
    TAreaConvert();
    void InputGroupClick(QObject* Sender);

    QLineEdit* const AreaInput = InputBox;
    QLineEdit* const AreaOutput = OutputBox;
};

extern TAreaConvert* AreaConvert;
