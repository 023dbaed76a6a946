// SPDX-License-Identifier: MIT
// The exponentials and hyperbolic functions on words: exp, exp2, exp10, expm1, sinh, cosh and
// tanh under IEEE 754's contract, correctly rounded to nearest for every word (exp.hpp). Each
// exported function is its body flattened; the accurate paths and the 64-bit polynomial stay
// out of line, one copy for all seven.
#include "ieee32/ieee32.h"

#include "exp.hpp"



[[gnu::flatten]] uint32_t ieee32_exp_u(uint32_t x) { return ieee32::math::exp(x); }
[[gnu::flatten]] uint32_t ieee32_exp2_u(uint32_t x) { return ieee32::math::exp2(x); }
[[gnu::flatten]] uint32_t ieee32_exp10_u(uint32_t x) { return ieee32::math::exp10(x); }
[[gnu::flatten]] uint32_t ieee32_expm1_u(uint32_t x) { return ieee32::math::expm1(x); }
[[gnu::flatten]] uint32_t ieee32_sinh_u(uint32_t x) { return ieee32::math::sinh(x); }
[[gnu::flatten]] uint32_t ieee32_cosh_u(uint32_t x) { return ieee32::math::cosh(x); }
[[gnu::flatten]] uint32_t ieee32_tanh_u(uint32_t x) { return ieee32::math::tanh(x); }
