#include "core/softstarters.h"
