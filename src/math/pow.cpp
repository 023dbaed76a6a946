// SPDX-License-Identifier: MIT
// ieee32_pow_u: x^y on words, IEEE 754's contract (subnormal operands and results), correctly
// rounded to nearest, ties to even, for every pair; C's Annex F special values; NaN results
// 0x7FC00000 (pow.hpp).
#include "ieee32/ieee32.h"

#include "pow.hpp"

[[gnu::flatten]] uint32_t ieee32_pow_u(uint32_t x, uint32_t y) { return ieee32::math::pow(x, y); }
