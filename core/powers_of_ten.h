#pragma once
// The powers of ten of the number text (core/powers_of_ten.inc, generated):
// those that the three-step scaling multiplies and divides by, each rounded
// once to the extended format, and the 128-bit cuts of 10^(28 j) that the
// exact comparison with a power of ten starts from. Internal to the core.
#include <cstdint>

#include "core/extended.h"

namespace kx::detail {

#include "core/powers_of_ten.inc"

}  // namespace kx::detail
