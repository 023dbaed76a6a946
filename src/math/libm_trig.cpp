// SPDX-License-Identifier: MIT
// sinf, cosf, tanf and sincosf under the C library's names: correctly rounded for every float
// (trig.hpp); an infinity or a NaN gives 0x7FC00000. They set no errno. tanf and sincosf are
// not flattened, as in trig.cpp, so that the steps they share stay one copy.
#include "../core/float_bits.hpp"
#include "trig.hpp"

using namespace ieee32::ieee;

namespace {

// sin(x + k pi/2), the body that sinf and cosf share, returning a float so that each of them is
// one tail call where the core has them (a call that returns a word could not be one).
[[gnu::noinline]] float sine_of_quadrants(float x, uint32_t k) {
    return float_of(ieee32::math::trig::sine_of_quadrants_here(word_of(x), k));
}

}  // namespace

extern "C" float sinf(float x) { return sine_of_quadrants(x, 0); }
extern "C" float cosf(float x) { return sine_of_quadrants(x, 1); }
extern "C" float tanf(float x) { return float_of(ieee32::math::tan(word_of(x))); }

extern "C" void sincosf(float x, float *s, float *c) {
    const ieee32::math::SineCosine r = ieee32::math::sincos(word_of(x));
    *s = float_of(r.sin);
    *c = float_of(r.cos);
}
