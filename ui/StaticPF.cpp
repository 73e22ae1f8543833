/*
 * Defines a null window pointer and places the window by MainFormCenter, unlike the other windows.
 */
#include "ui/StaticPF.h"

TStaticpfform* Staticpfform = nullptr;

TStaticpfform::TStaticpfform() : kx::Form(kx::Placement::MainFormCenter) {}
