// SPDX-License-Identifier: MIT
// ieee32_sin_u, ieee32_cos_u, ieee32_tan_u and ieee32_sincos_u: sine, cosine and tangent of a
// word under IEEE 754's contract, correctly rounded for every word (trig.hpp).
//
// sin and cos are one body (trig.hpp's sine_of_quadrants) that both wrappers reach with one
// branch; tan and sincos are not flattened, so that the steps they share with it (the
// reduction, the polynomials, the rounding and the accurate path) stay one copy in an image that
// calls several.
#include "ieee32/ieee32.h"

#include "trig.hpp"

uint32_t ieee32_sin_u(uint32_t x) { return ieee32::math::sin(x); }
uint32_t ieee32_cos_u(uint32_t x) { return ieee32::math::cos(x); }
uint32_t ieee32_tan_u(uint32_t x) { return ieee32::math::tan(x); }

void ieee32_sincos_u(uint32_t x, uint32_t *s, uint32_t *c) {
    const ieee32::math::SineCosine r = ieee32::math::sincos(x);
    *s = r.sin;
    *c = r.cos;
}
