/*
 * Starts the window's pointer at null and passes ScreenCenter to the kx::Form base.
 */
#include "ui/Busbar7.h"

TLinConvert* LinConvert = nullptr;

TLinConvert::TLinConvert() : kx::Form(kx::Placement::ScreenCenter) {}
