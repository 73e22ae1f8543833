#include "core/capacitors.h"
