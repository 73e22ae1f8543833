/*
 * Declares a kx::Form subclass that adds only a default constructor, plus its global pointer.
 */
#pragma once
#include "ui/application.h"

class TTorqueConvert : public kx::Form {
public:
    TTorqueConvert();
};

extern TTorqueConvert* TorqueConvert;
