/*
 * Holds the one definition of this window's pointer and its ScreenCenter placement.
 */
#include "ui/Busbar13.h"

TPressureConvert* PressureConvert = nullptr;

TPressureConvert::TPressureConvert() : kx::Form(kx::Placement::ScreenCenter) {}
