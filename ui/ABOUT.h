/*
 * Declares a kx::Form window and the global pointer CreateForms hands to app.CreateForm.
 */
#pragma once
#include "ui/application.h"

class TAboutBox : public kx::Form {
public:
    TAboutBox();
};

extern TAboutBox* AboutBox;
