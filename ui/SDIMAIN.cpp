/*
 * Defines the QMainWindow's global pointer, null at start, and its empty constructor.
 */
#include "ui/SDIMAIN.h"

TSDIAppForm* SDIAppForm = nullptr;

TSDIAppForm::TSDIAppForm() {}
