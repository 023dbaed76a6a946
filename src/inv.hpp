// SPDX-License-Identifier: MIT
// 1 / x on a binary32 word, rounded to nearest, ties to even.
//
// Correctly rounded for normal |x| <= 2^126. Departures: for |x| > 2^126 the true reciprocal is
// below 2^-126 and the result is the zero of x's sign; an exponent-field-0 x is read as
// 1.f * 2^-127, so its reciprocal is finite, between 2^126 and 2^127 in magnitude. NaN results
// are 0x7FC00000. One 64-bit division, or on 32-bit cores, which have none (a Cortex-M0 has no
// divide instruction at all), Newton's iteration in 32-bit multiplications and the exact
// remainder.
#ifndef IEEE32_SRC_INV_HPP
#define IEEE32_SRC_INV_HPP

#include <cstdint>

#include "word.hpp"

namespace ieee32::op {

using namespace ieee32::word;

// q = floor(2^47 / m) and r = 2^47 - q * m for 2^23 <= m < 2^24; q lies in (2^23, 2^24].
struct Quotient {
    uint32_t q, r;
};

constexpr Quotient reciprocal_by_newton(uint32_t m) {
    // y estimates 2^31 / a for the leading 16 bits a of m, first by the line through the
    // interval's ends, 48/17 - 32/17 * t for t = a / 2^16 (relative error below 1/17), then by
    // two Newton steps y += y * (2^31 - a * y) / 2^31 (below 2^-14 with the truncations).
    // a * y stays below 2^32 and the error terms are below 2^27, so every step is a 32-bit
    // multiplication of small enough numbers; the signed products stay below 2^27.
    const uint32_t a = m >> 8;
    uint32_t y = 92521u - ((a * 61681u) >> 16);
    for (int step = 0; step < 2; ++step) {
        const auto e = static_cast<int32_t>(0x80000000u - a * y);
        y = static_cast<uint32_t>(static_cast<int32_t>(y) + ((static_cast<int32_t>(y) * (e >> 16)) >> 15));
    }

    // Now y ~ 2^39 / m: one Newton step on the whole of m, q = y * 2^8 + y * e / 2^31 with
    // e = 2^39 - m * y. |e| < 2^26, so its low 32 bits, which need no more than m * y modulo
    // 2^32 (2^39 is 0 there), are e itself; the product y * (e >> 11) stays below 2^30. The
    // estimate is floor(2^47 / m) or one less, checked for every m; the exact remainder, again
    // modulo 2^32 as it is below 2^25, tells which.
    const auto e = static_cast<int32_t>(0u - m * y);
    uint32_t q = (y << 8) + static_cast<uint32_t>((static_cast<int32_t>(y) * (e >> 11)) >> 20);
    uint32_t r = 0u - q * m;
    if (r >= m) {
        ++q;
        r -= m;
    }
    return {q, r};
}

// One 64-bit division where that is an instruction, Newton's iteration elsewhere.
constexpr Quotient reciprocal_of_significand(uint32_t m) {
    if constexpr (native_64_bit) {
        constexpr uint64_t dividend = uint64_t{1} << 47;
        return {static_cast<uint32_t>(dividend / m), static_cast<uint32_t>(dividend % m)};
    } else {
        return reciprocal_by_newton(m);
    }
}

static_assert([] {
    constexpr uint32_t samples[] = {0x800000u, 0x800001u, 0xAAAAABu, 0xC00000u, 0xFFFFFEu, 0xFFFFFFu};
    for (uint32_t m : samples) {
        const Quotient q = reciprocal_by_newton(m);
        if (q.q != (uint64_t{1} << 47) / m || q.r != (uint64_t{1} << 47) % m) return false;
    }
    return true;
}());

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

}  // namespace ieee32::op

#endif
