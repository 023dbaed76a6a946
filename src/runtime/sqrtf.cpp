// SPDX-License-Identifier: MIT
// sqrtf for programs that take ieee32's square root for the C library's (the opt-in
// ieee32::runtime_sqrtf): IEEE 754's correctly rounded root for every float, subnormals
// included; sqrtf(-0) is -0, every other negative and every NaN gives 0x7FC00000. It sets no
// errno. The root's main path is the library's (src/arith/sqrt.hpp).
#include <stdint.h>

#include "../arith/sqrt.hpp"
#include "../core/target.h"
#include "../core/word.hpp"
#include "ieee.hpp"

// The archive's marker (core/target.h) sits in this object, beside sqrtf: a link that requires
// it takes this sqrtf, so one that has already taken the C library's (-lm named first) fails
// with sqrtf defined twice instead of keeping that one without a word.
IEEE32_MARKER(ieee32_runtime_sqrtf);

using namespace ieee32::ieee;

extern "C" [[gnu::flatten]] float sqrtf(float a) {
    const uint32_t w = word_of(a);
    if (is_nan(w)) return float_of(canonical_nan);                   // sqrt(NaN) = NaN
    if (is_zero(w)) return a;                                        // sqrt(+-0) = +-0
    if (sign_of(w)) return float_of(canonical_nan);                  // sqrt(x < 0) = NaN, -inf included
    if (w == positive_infinity) return a;                            // sqrt(+inf) = +inf

    // x = m * 2^(e - 150) = M * 2^(e - 150 - s), s = 1 for odd e and 2 for even e, so that the
    // power is even and 2^24 <= M < 2^26 (e down to -22 for subnormals). The root's 26 bits go
    // to the rounding step with the leading bit at 30, the sticky bit at 5:
    //   | kept: 30 .. 7 | guard 6 | sticky 5 | 0 .. |
    const Operand x = normalised(w);
    const auto e = static_cast<uint32_t>(x.e);  // modulo 2^32: the parity and the sum below hold
    const uint32_t s = 2 - (e & 1);
    const uint32_t m = ieee32::op::root_of_significand(x.m << s) << 5;

    // The exponent field (e + 128 - s) / 2, from 52 to 190.
    return float_of(pack(0, (e + 128 - s) / 2, round_to_nearest(m, 7)));
}
