// SPDX-License-Identifier: MIT
// fmodf, remainderf and remquof under the C library's names, on the bodies of the word
// functions (remainder.hpp): exact for every pair, NaN results 0x7FC00000, remquof's quotient
// the low three bits with the sign of x / y. They set no errno and raise no flag.
#include "../core/float_bits.hpp"
#include "remainder.hpp"

using namespace ieee32::ieee;
using namespace ieee32::math;

extern "C" {

[[gnu::flatten]] float fmodf(float x, float y) { return float_of(fmod(word_of(x), word_of(y))); }
[[gnu::flatten, gnu::noinline]] float remquof(float x, float y, int *quo) {
    const WithQuotient r = remquo(word_of(x), word_of(y));
    *quo = r.quo;
    return float_of(r.word);
}

// remquof's one body, its quotient left unread, so that an image with both holds it once.
float remainderf(float x, float y) {
    int quo;
    return remquof(x, y, &quo);
}

}  // extern "C"
