// SPDX-License-Identifier: MIT
// ieee32_fmin_u, ieee32_fmax_u, ieee32_fdim_u and ieee32_nextafter_u (minmax.hpp), exact
// under IEEE 754's contract: fmin and fmax give the number where one operand is a NaN and
// order -0 below +0.
#include "ieee32/ieee32.h"

#include "minmax.hpp"

using namespace ieee32::math;

[[gnu::flatten]] uint32_t ieee32_fmin_u(uint32_t x, uint32_t y) { return fmin(x, y); }
[[gnu::flatten]] uint32_t ieee32_fmax_u(uint32_t x, uint32_t y) { return fmax(x, y); }
[[gnu::flatten]] uint32_t ieee32_fdim_u(uint32_t x, uint32_t y) { return fdim(x, y); }
[[gnu::flatten]] uint32_t ieee32_nextafter_u(uint32_t x, uint32_t y) { return nextafter(x, y); }
