// SPDX-License-Identifier: MIT
// ieee32_log_u, ieee32_log2_u, ieee32_log10_u, ieee32_log1p_u and the inverse hyperbolic
// functions on words: IEEE 754's contract (subnormal operands), correctly rounded to nearest,
// ties to even, for every word; NaN results are 0x7FC00000 (log.hpp, inverse_hyperbolic.hpp).
#include "ieee32/ieee32.h"

#include "inverse_hyperbolic.hpp"
#include "log.hpp"

[[gnu::flatten]] uint32_t ieee32_log_u(uint32_t x) { return ieee32::math::log(x); }
[[gnu::flatten]] uint32_t ieee32_log2_u(uint32_t x) { return ieee32::math::log2(x); }
[[gnu::flatten]] uint32_t ieee32_log10_u(uint32_t x) { return ieee32::math::log10(x); }
[[gnu::flatten]] uint32_t ieee32_log1p_u(uint32_t x) { return ieee32::math::log1p(x); }
[[gnu::flatten]] uint32_t ieee32_atanh_u(uint32_t x) { return ieee32::math::atanh(x); }
[[gnu::flatten]] uint32_t ieee32_asinh_u(uint32_t x) { return ieee32::math::asinh(x); }
[[gnu::flatten]] uint32_t ieee32_acosh_u(uint32_t x) { return ieee32::math::acosh(x); }
