// SPDX-License-Identifier: MIT
// 1 / x on a binary32 word, rounded to nearest, ties to even.
//
// Correctly rounded for normal |x| <= 2^126. Departures: for |x| > 2^126 the true reciprocal is
// below 2^-126 and the result is the zero of x's sign; an exponent-field-0 x is read as
// 1.f * 2^-127, so its reciprocal is finite, between 2^126 and 2^127 in magnitude. NaN results
// are 0x7FC00000. One 64-bit division, or on 32-bit cores, which have none (a Cortex-M0 has no
// divide instruction at all), Newton's iteration in 32-bit multiplications and the exact
// remainder; on cores without a multiply instruction, long division one bit a step.
#ifndef IEEE32_SRC_INV_HPP
#define IEEE32_SRC_INV_HPP

#include <stdint.h>

#include "../core/round.hpp"
#include "../core/word.hpp"
#include "significands.hpp"

namespace ieee32::op {
namespace {

using namespace ieee32::word;

inline uint32_t inv(uint32_t x) {
    const uint32_t sign = sign_of(x);

    // Finite non-zero |x| <= 2^126, exponent field 0 included, skips the ladder: nothing there
    // can be a special operand or underflow.
    if (magnitude(x) - 1 >= two_to_126) {
        if (is_nan(x)) return canonical_nan;              // 1 / NaN = NaN
        if (is_infinity(x)) return sign;                  // 1 / +-inf = +-0
        if (is_zero(x)) return sign | positive_infinity;  // 1 / +-0 = +-inf
        return sign;  // |x| > 2^126: the reciprocal is below 2^-126, the zero of x's sign
    }

    const uint32_t e = exponent_field(x);
    const uint32_t m = significand(x);
    auto [q, r] = reciprocal_of_significand(m);

    // Nearest: up when the remainder is above half the divisor. An exact half would need
    // 2^48 = (2q + 1) * m with 2q + 1 odd and above 1, which no power of two allows, so the
    // tie rule never applies. Rounding never reaches 2^24: q = 2^24 comes with r = 0.
    q += r > (m >> 1) ? 1 : 0;

    // The exponent field is 253 - e, or 254 - e when q = 2^24 (x a power of two): pack() with
    // 253 - e gives both, and 253 - e lies in [0, 253] for the e that reach here.
    return pack(sign, 253 - e, q);
}

}  // namespace
}  // namespace ieee32::op

#endif
