/*
 * Defines a null window pointer and a constructor that only chooses ScreenCenter.
 */
#include "ui/Busbar9.h"

TVolConvert* VolConvert = nullptr;

TVolConvert::TVolConvert() : kx::Form(kx::Placement::ScreenCenter) {}
