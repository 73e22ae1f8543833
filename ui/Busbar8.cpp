/*
 * Gives the window ScreenCenter placement and defines its pointer, initially null.
 */
#include "ui/Busbar8.h"

TAreaConvert* AreaConvert = nullptr;

TAreaConvert::TAreaConvert() : kx::Form(kx::Placement::ScreenCenter) {}
