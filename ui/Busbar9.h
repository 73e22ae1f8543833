/*
 * Declares a window type and its global pointer; including it creates no window.
 */
#pragma once
#include "ui/application.h"

class TVolConvert : public kx::Form {
public:
    TVolConvert();
};

extern TVolConvert* VolConvert;
