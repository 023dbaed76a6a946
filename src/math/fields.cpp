// SPDX-License-Identifier: MIT
// ieee32_copysign_u, ieee32_frexp_u, ieee32_ldexp_u, ieee32_scalbn_u, ieee32_ilogb_u and
// ieee32_logb_u (fields.hpp), exact under IEEE 754's contract; ilogb gives IEEE32_ILOGB0 for
// +-0, IEEE32_ILOGBNAN for a NaN and INT_MAX for the infinities. (fabsf's word function is
// ieee32_abs_u.)
#include "ieee32/ieee32.h"

#include "fields.hpp"

using namespace ieee32::math;

[[gnu::flatten]] uint32_t ieee32_copysign_u(uint32_t x, uint32_t y) { return copysign(x, y); }

[[gnu::flatten]] uint32_t ieee32_frexp_u(uint32_t x, int *exponent) {
    const Scaled s = frexp(x);
    *exponent = s.exponent;
    return s.fraction;
}

[[gnu::flatten, gnu::noinline]] uint32_t ieee32_ldexp_u(uint32_t x, int n) { return ldexp(x, n); }
// The radix is 2: scalbn is ldexp, whose one body it calls (a tail call where the core has one).
uint32_t ieee32_scalbn_u(uint32_t x, int n) { return ieee32_ldexp_u(x, n); }

[[gnu::flatten]] int ieee32_ilogb_u(uint32_t x) { return ilogb(x, {IEEE32_ILOGB0, IEEE32_ILOGBNAN, INT32_MAX}); }
[[gnu::flatten]] uint32_t ieee32_logb_u(uint32_t x) { return logb(x); }
