// SPDX-License-Identifier: MIT
// logf, log2f, log10f, log1pf, asinhf, acoshf and atanhf under the C library's names: correctly
// rounded for every float, subnormals included (log.hpp, inverse_hyperbolic.hpp), the special
// values of C's Annex F, NaN results 0x7FC00000. They set no errno.
#include "../core/float_bits.hpp"
#include "inverse_hyperbolic.hpp"
#include "log.hpp"

using namespace ieee32::ieee;

extern "C" [[gnu::flatten]] float logf(float x) { return float_of(ieee32::math::log(word_of(x))); }
extern "C" [[gnu::flatten]] float log2f(float x) { return float_of(ieee32::math::log2(word_of(x))); }
extern "C" [[gnu::flatten]] float log10f(float x) { return float_of(ieee32::math::log10(word_of(x))); }
extern "C" [[gnu::flatten]] float log1pf(float x) { return float_of(ieee32::math::log1p(word_of(x))); }
extern "C" [[gnu::flatten]] float atanhf(float x) { return float_of(ieee32::math::atanh(word_of(x))); }
extern "C" [[gnu::flatten]] float asinhf(float x) { return float_of(ieee32::math::asinh(word_of(x))); }
extern "C" [[gnu::flatten]] float acoshf(float x) { return float_of(ieee32::math::acosh(word_of(x))); }
