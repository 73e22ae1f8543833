/*
 * Fixes this window's placement at ScreenCenter; its pointer stays null until assigned.
 */
#include "ui/Busbar12.h"

TTorqueConvert* TorqueConvert = nullptr;

TTorqueConvert::TTorqueConvert() : kx::Form(kx::Placement::ScreenCenter) {}
