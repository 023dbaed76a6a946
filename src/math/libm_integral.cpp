// SPDX-License-Identifier: MIT
// floorf, ceilf, truncf, roundf, rintf, nearbyintf, modff, lroundf, llroundf, lrintf and
// llrintf under the C library's names, on the bodies of the word functions (integral.hpp):
// exact, NaN results 0x7FC00000, the integer ones giving 0 for a NaN and saturating beyond their
// range. They set no errno and raise no flag.
#include "../core/float_bits.hpp"
#include "integral.hpp"

using namespace ieee32::ieee;
using namespace ieee32::math;

extern "C" {

[[gnu::flatten]] float floorf(float x) { return float_of(floor(word_of(x))); }
[[gnu::flatten]] float ceilf(float x) { return float_of(ceil(word_of(x))); }
[[gnu::flatten]] float truncf(float x) { return float_of(trunc(word_of(x))); }
[[gnu::flatten]] float roundf(float x) { return float_of(round(word_of(x))); }
[[gnu::flatten, gnu::noinline]] float rintf(float x) { return float_of(rint(word_of(x))); }
// One rounding mode, and no flags to leave untouched: nearbyintf is rintf, whose one body it
// calls (a tail call where the core has one).
float nearbyintf(float x) { return rintf(x); }

[[gnu::flatten]] float modff(float x, float *integral) {
    const Parts p = modf(word_of(x));
    *integral = float_of(p.integral);
    return float_of(p.fraction);
}

[[gnu::flatten]] long lroundf(float x) { return static_cast<long>(round_to_integer<unsigned long, false>(word_of(x))); }
[[gnu::flatten]] long long llroundf(float x) {
    return static_cast<long long>(round_to_integer<unsigned long long, false>(word_of(x)));
}
[[gnu::flatten]] long lrintf(float x) { return static_cast<long>(round_to_integer<unsigned long, true>(word_of(x))); }
[[gnu::flatten]] long long llrintf(float x) {
    return static_cast<long long>(round_to_integer<unsigned long long, true>(word_of(x)));
}

}  // extern "C"
