/*
 * Defines a null window pointer and places the window at DesktopCenter, not ScreenCenter.
 */
#include "ui/Softstart.h"

TSoftStartSelect* SoftStartSelect = nullptr;

TSoftStartSelect::TSoftStartSelect() : kx::Form(kx::Placement::DesktopCenter) {}
