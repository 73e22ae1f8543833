#pragma once
// Every window of the program, created once, hidden, in the fixed order.
#include "ui/app/Application.h"

void CreateForms(kx::Application& app);
