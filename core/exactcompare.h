#pragma once
// The exact comparison of a value with a power of ten, which the format
// needs only for a value within a few units of one. Internal to the core;
// PowerOfTenBelow, its table, is in core/numbertext_internal.h.
#include "core/extended.h"

namespace kx::detail {

// x >= 10^n exactly, for a positive normal x and -4956 <= n <= 4955.
bool AtLeastPowerOfTen(Extended x, int n) noexcept;

}  // namespace kx::detail
