/*
 * Declares a kx::Form subclass and a global pointer to one.
 */
#pragma once
#include "ui/application.h"

class TStaticpfform : public kx::Form {
public:
    TStaticpfform();
};

extern TStaticpfform* Staticpfform;
