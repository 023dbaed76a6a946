// SPDX-License-Identifier: MIT
// ieee32_atan_u, ieee32_atan2_u, ieee32_asin_u, ieee32_acos_u: the inverse trigonometric
// functions on words under IEEE 754's contract, correctly rounded to nearest (atan.hpp,
// asin.hpp). NaN results are 0x7FC00000; no errno.
#include "ieee32/ieee32.h"

#include "asin.hpp"
#include "atan.hpp"

[[gnu::flatten]] uint32_t ieee32_atan_u(uint32_t x) { return ieee32::math::atan(x); }
[[gnu::flatten]] uint32_t ieee32_atan2_u(uint32_t y, uint32_t x) { return ieee32::math::atan2(y, x); }
[[gnu::flatten]] uint32_t ieee32_asin_u(uint32_t x) { return ieee32::math::asin(x); }
[[gnu::flatten]] uint32_t ieee32_acos_u(uint32_t x) { return ieee32::math::acos(x); }
