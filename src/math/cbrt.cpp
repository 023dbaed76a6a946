// SPDX-License-Identifier: MIT
// ieee32_cbrt_u: the cube root, correctly rounded for every word, subnormals included
// (cbrt.hpp).
#include "ieee32/ieee32.h"

#include "cbrt.hpp"

[[gnu::flatten]] uint32_t ieee32_cbrt_u(uint32_t x) { return ieee32::math::cbrt(x); }
