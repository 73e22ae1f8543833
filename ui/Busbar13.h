/*
 * Pairs a window class with its extern pointer, defined in the matching source file.
 */
#pragma once
#include "ui/application.h"

class TPressureConvert : public kx::Form {
public:
    TPressureConvert();
};

extern TPressureConvert* PressureConvert;
