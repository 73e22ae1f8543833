/*
 * Declares a kx::Form window and the shared pointer CreateForms passes on.
 */
#pragma once
#include "ui/application.h"

class TAreaConvert : public kx::Form {
public:
    TAreaConvert();
};

extern TAreaConvert* AreaConvert;
