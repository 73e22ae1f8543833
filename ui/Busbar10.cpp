/*
 * Sets this window's global pointer to null and its placement to ScreenCenter.
 */
#include "ui/Busbar10.h"

TMassConvert* MassConvert = nullptr;

TMassConvert::TMassConvert() : kx::Form(kx::Placement::ScreenCenter) {}
