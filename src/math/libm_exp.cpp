// SPDX-License-Identifier: MIT
// expf, exp2f, exp10f, expm1f, sinhf, coshf and tanhf under the C library's names: correctly
// rounded to nearest for every float, subnormals included (exp.hpp), the special values of C's
// Annex F, NaN results 0x7FC00000. They set no errno.
#include "../core/float_bits.hpp"
#include "exp.hpp"

using namespace ieee32::ieee;
using namespace ieee32::math;

extern "C" {
[[gnu::flatten]] float expf(float x) { return float_of(ieee32::math::exp(word_of(x))); }
[[gnu::flatten]] float exp2f(float x) { return float_of(ieee32::math::exp2(word_of(x))); }
[[gnu::flatten]] float exp10f(float x) { return float_of(ieee32::math::exp10(word_of(x))); }
[[gnu::flatten]] float expm1f(float x) { return float_of(ieee32::math::expm1(word_of(x))); }
[[gnu::flatten]] float sinhf(float x) { return float_of(ieee32::math::sinh(word_of(x))); }
[[gnu::flatten]] float coshf(float x) { return float_of(ieee32::math::cosh(word_of(x))); }
[[gnu::flatten]] float tanhf(float x) { return float_of(ieee32::math::tanh(word_of(x))); }
}
