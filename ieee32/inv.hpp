// ieee32_inv_u: 1 / x on a binary32 word, rounded to nearest, ties to even.
//
// Correctly rounded for normal |x| <= 2^126. Departures: for |x| > 2^126 the true reciprocal is
// below 2^-126 and the result is the zero of x's sign; an exponent-field-0 x is read as
// 1.f * 2^-127, so its reciprocal is finite, between 2^126 and 2^127 in magnitude. NaN results
// are 0x7FC00000. One 64-bit division, whose remainder comes with the quotient.
//
// Inline, so that the text functions can build on it without a call (steps.hpp);
// ieee32_inv_u.cpp exports it.
#ifndef IEEE32_INV_HPP
#define IEEE32_INV_HPP

#include <cstdint>

#include "ieee32/fields.hpp"

namespace ieee32::core {

using namespace ieee32::fields;

inline uint32_t inv(uint32_t x) {
    const uint32_t sign = sign_of(x);

    // Finite non-zero |x| <= 2^126, exponent field 0 included, skips the ladder: nothing there
    // can be a special operand or underflow.
    if (magnitude(x) - 1 >= 0x7E800000u) {
        if (is_nan(x)) return canonical_nan;              // 1 / NaN = NaN
        if (is_infinity(x)) return sign;                  // 1 / +-inf = +-0
        if (is_zero(x)) return sign | positive_infinity;  // 1 / +-0 = +-inf
        return sign;  // |x| > 2^126: the reciprocal is below 2^-126, the zero of x's sign
    }

    const uint32_t e = exponent_field(x);
    const uint64_t m = significand(x);

    // 2^23 <= m < 2^24, so q = 2^47 / m lies in (2^23, 2^24], with 2^24 only for m = 2^23.
    constexpr uint64_t dividend = uint64_t{1} << 47;
    uint64_t q = dividend / m;
    const uint64_t r = dividend % m;

    // Nearest: up when the remainder is above half the divisor. An exact half would need
    // 2^48 = (2q + 1) * m with 2q + 1 odd and above 1, which no power of two allows, so the
    // tie rule never applies. Rounding never reaches 2^24: q = 2^24 comes with r = 0.
    q += r > (m >> 1) ? 1 : 0;

    // The exponent field is 253 - e, or 254 - e when q = 2^24 (x a power of two). With the
    // hidden bit of q at 23 (or its 2^24 at 24), adding q to (252 - e) << 23 gives both.
    return sign | (((252 - e) << 23) + static_cast<uint32_t>(q));
}

}  // namespace ieee32::core

#endif
