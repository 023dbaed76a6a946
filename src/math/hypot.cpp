// SPDX-License-Identifier: MIT
// ieee32_hypot_u: sqrt(x^2 + y^2) correctly rounded for every pair, from the exact sum of the
// squares (hypot.hpp).
#include "ieee32/ieee32.h"

#include "hypot.hpp"

[[gnu::flatten]] uint32_t ieee32_hypot_u(uint32_t x, uint32_t y) { return ieee32::math::hypot(x, y); }
