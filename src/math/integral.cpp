// SPDX-License-Identifier: MIT
// The integer-rounding functions on words (integral.hpp): ieee32_floor_u, ieee32_ceil_u,
// ieee32_trunc_u, ieee32_round_u, ieee32_rint_u and ieee32_nearbyint_u, exact, the sign kept;
// ieee32_modf_u; ieee32_lround_u, ieee32_llround_u, ieee32_lrint_u and ieee32_llrint_u to
// long and long long, NaN giving 0 and values beyond the range saturating.
#include "ieee32/ieee32.h"

#include "integral.hpp"

using namespace ieee32::math;

[[gnu::flatten]] uint32_t ieee32_floor_u(uint32_t x) { return floor(x); }
[[gnu::flatten]] uint32_t ieee32_ceil_u(uint32_t x) { return ceil(x); }
[[gnu::flatten]] uint32_t ieee32_trunc_u(uint32_t x) { return trunc(x); }
[[gnu::flatten]] uint32_t ieee32_round_u(uint32_t x) { return round(x); }
[[gnu::flatten, gnu::noinline]] uint32_t ieee32_rint_u(uint32_t x) { return rint(x); }
// One rounding mode, and no flags to leave untouched: nearbyint is rint, whose one body it calls
// (a tail call where the core has one).
uint32_t ieee32_nearbyint_u(uint32_t x) { return ieee32_rint_u(x); }

[[gnu::flatten]] uint32_t ieee32_modf_u(uint32_t x, uint32_t *integral) {
    const Parts p = modf(x);
    *integral = p.integral;
    return p.fraction;
}

[[gnu::flatten]] long ieee32_lround_u(uint32_t x) { return static_cast<long>(round_to_integer<unsigned long, false>(x)); }
[[gnu::flatten]] long long ieee32_llround_u(uint32_t x) {
    return static_cast<long long>(round_to_integer<unsigned long long, false>(x));
}
[[gnu::flatten]] long ieee32_lrint_u(uint32_t x) { return static_cast<long>(round_to_integer<unsigned long, true>(x)); }
[[gnu::flatten]] long long ieee32_llrint_u(uint32_t x) {
    return static_cast<long long>(round_to_integer<unsigned long long, true>(x));
}
