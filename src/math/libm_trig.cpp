// SPDX-License-Identifier: MIT
// sinf, cosf, tanf and sincosf under the C library's names: correctly rounded for every float
// (trig.hpp); an infinity or a NaN gives 0x7FC00000. They set no errno. Flattened and not as
// in trig.cpp, for the same reason.
#include "../core/float_bits.hpp"
#include "trig.hpp"

using namespace ieee32::ieee;

extern "C" [[gnu::flatten]] float sinf(float x) { return float_of(ieee32::math::sin(word_of(x))); }
extern "C" [[gnu::flatten]] float cosf(float x) { return float_of(ieee32::math::cos(word_of(x))); }
extern "C" float tanf(float x) { return float_of(ieee32::math::tan(word_of(x))); }

extern "C" void sincosf(float x, float *s, float *c) {
    const ieee32::math::SineCosine r = ieee32::math::sincos(word_of(x));
    *s = float_of(r.sin);
    *c = float_of(r.cos);
}
