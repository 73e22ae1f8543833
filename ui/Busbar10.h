/*
 * Declares a window class and the pointer other files reach it by.
 */
#pragma once
#include "ui/application.h"

class TMassConvert : public kx::Form {
public:
    TMassConvert();
};

extern TMassConvert* MassConvert;
