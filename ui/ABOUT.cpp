/*
 * Defines a window placed at ScreenCenter, plus its global pointer, null at start.
 */
#include "ui/ABOUT.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox() : kx::Form(kx::Placement::ScreenCenter) {}
