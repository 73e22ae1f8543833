#pragma once
// The linear conversion window.
#include "ui/windows/UnitConvert.h"

class TLinConvert : public TUnitConvert {
public:
    TLinConvert();
    void InputGroupClick(QObject* Sender);

    QLineEdit* const LinInput = InputBox;
    QLineEdit* const LinOutput = OutputBox;
};

extern TLinConvert* LinConvert;
