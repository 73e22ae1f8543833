#pragma once
// Every window of the program, created once, hidden, in the fixed order.
#include "ui/application.h"

void CreateForms(kx::Application& app);
