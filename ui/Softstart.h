/*
 * Declares a kx::Form window and its pointer; the placement is chosen in the source file.
 */
#pragma once
#include "ui/application.h"

class TSoftStartSelect : public kx::Form {
public:
    TSoftStartSelect();
};

extern TSoftStartSelect* SoftStartSelect;
