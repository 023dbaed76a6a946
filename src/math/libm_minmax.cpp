// SPDX-License-Identifier: MIT
// fminf, fmaxf, fdimf and nextafterf under the C library's names, on the bodies of the word
// functions (minmax.hpp): exact, NaN results 0x7FC00000; fminf and fmaxf give the number where
// one operand is a NaN and order -0 below +0. They set no errno and raise no flag.
#include "../core/float_bits.hpp"
#include "minmax.hpp"

using namespace ieee32::ieee;
using namespace ieee32::math;

extern "C" {

[[gnu::flatten]] float fminf(float x, float y) { return float_of(fmin(word_of(x), word_of(y))); }
[[gnu::flatten]] float fmaxf(float x, float y) { return float_of(fmax(word_of(x), word_of(y))); }
[[gnu::flatten]] float fdimf(float x, float y) { return float_of(fdim(word_of(x), word_of(y))); }
[[gnu::flatten]] float nextafterf(float x, float y) { return float_of(nextafter(word_of(x), word_of(y))); }

}  // extern "C"
