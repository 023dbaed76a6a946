// SPDX-License-Identifier: MIT
// fabsf, copysignf, frexpf, ldexpf, scalbnf, ilogbf and logbf under the C library's names, on
// the bodies of the word functions (fields.hpp): exact, NaN results 0x7FC00000. ilogbf gives
// the FP_ILOGB0 and FP_ILOGBNAN of the C library's <math.h>, which differ between C libraries
// (glibc's are INT_MIN, newlib's and picolibc's -INT_MAX and INT_MAX): the build reads them
// when it is configured (CMakeLists.txt), and takes the word function's where it cannot. They
// set no errno and raise no flag.
#include "../core/float_bits.hpp"
#include "fields.hpp"
#include "ieee32/ieee32.h"

#ifndef IEEE32_C_FP_ILOGB0
#define IEEE32_C_FP_ILOGB0 IEEE32_ILOGB0
#endif
#ifndef IEEE32_C_FP_ILOGBNAN
#define IEEE32_C_FP_ILOGBNAN IEEE32_ILOGBNAN
#endif

using namespace ieee32::ieee;
using namespace ieee32::math;

extern "C" {

[[gnu::flatten]] float fabsf(float x) { return float_of(fabs(word_of(x))); }
[[gnu::flatten]] float copysignf(float x, float y) { return float_of(copysign(word_of(x), word_of(y))); }

[[gnu::flatten]] float frexpf(float x, int *exponent) {
    const Scaled s = frexp(word_of(x));
    *exponent = s.exponent;
    return float_of(s.fraction);
}

[[gnu::flatten, gnu::noinline]] float ldexpf(float x, int n) { return float_of(ldexp(word_of(x), n)); }
// The radix is 2: scalbnf is ldexpf, whose one body it calls (a tail call where the core has
// one), so that an image with both holds it once.
float scalbnf(float x, int n) { return ldexpf(x, n); }

[[gnu::flatten]] int ilogbf(float x) { return ilogb(word_of(x), {IEEE32_C_FP_ILOGB0, IEEE32_C_FP_ILOGBNAN, INT32_MAX}); }
[[gnu::flatten]] float logbf(float x) { return float_of(logb(word_of(x))); }

}  // extern "C"
