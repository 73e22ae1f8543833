/*
 * Declares a window built without arguments and the global pointer to it.
 */
#pragma once
#include "ui/application.h"

class TLinConvert : public kx::Form {
public:
    TLinConvert();
};

extern TLinConvert* LinConvert;
