// ieee32_add_u: a + b on binary32 words, rounded to nearest, ties to even.
//
// Bit for bit the IEEE 754 sum for normal operands whose exact sum is 0 or at least 2^-126 in
// magnitude. Departures: +0 + -0 returns the second operand (-0); an exponent-field-0 operand is
// read with its hidden bit, as (2^23 + f) * 2^-150; a non-zero sum below 2^-126 is +0. NaN
// results are 0x7FC00000. Shifts, additions and comparisons only.
#include "ieee32/ieee32.h"

#include <bit>

#include "ieee32/fields.hpp"

using namespace ieee32::fields;

uint32_t ieee32_add_u(uint32_t a, uint32_t b) {
    if (is_nan(a) || is_nan(b)) return canonical_nan;               // NaN + x = x + NaN = NaN
    if (is_infinity(a)) return b == (a ^ sign_bit) ? canonical_nan : a;  // inf - inf = NaN
    if (is_zero(a)) return b;                                        // 0 + b = b, bit for bit
    if (is_infinity(b)) return b;                                    // finite + inf = inf
    if (is_zero(b)) return a;                                        // a + 0 = a, bit for bit

    // The major operand has the larger magnitude; comparing the words without their signs
    // orders them by exponent field, then fraction. Equal magnitudes keep a as major.
    uint32_t major = a, minor = b;
    if (magnitude(b) > magnitude(a)) {
        major = b;
        minor = a;
    }
    const uint32_t sign = sign_of(major);
    int32_t e = static_cast<int32_t>(exponent_field(major));

    // | hidden (bit 26) | fraction (25..3) | G R S (2..0) |, below 2^28 throughout.
    const uint32_t big = significand(major) << 3;
    const uint32_t small = significand(minor) << 3;
    const uint32_t d = exponent_field(major) - exponent_field(minor);

    // Aligned minor operand, with every bit shifted out folded into the sticky bit. From d = 27
    // on only that sticky 1 is left; it can never change the rounded result, which is the major
    // operand itself, so larger differences need no shift (and none reaches the word width).
    uint32_t aligned = 1;
    if (d < 27) aligned = (small >> d) | ((small & ((1u << d) - 1)) != 0 ? 1u : 0u);

    uint32_t m;
    if (sign == sign_of(minor)) {
        m = big + aligned;
        if (m & 0x8000000u) {  // carry to bit 27: renormalise, keeping the sticky bit
            m = (m >> 1) | (m & 1);
            ++e;
        }
    } else {
        m = big - aligned;  // never negative: the major operand has the larger magnitude
        if (m == 0) return 0;  // exact cancellation is +0 whatever the signs
        // Bring the leading bit back to bit 26. The shift is at most 24 (difference 1 or 0
        // leaves at least bit 3 set); an exponent field that would fall to 0 or below is
        // an underflow, +0 with no subnormal result.
        const int32_t shift = std::countl_zero(m) - 5;
        if (e <= shift) return 0;
        m <<= shift;
        e -= shift;
    }

    // Round on G R S: up above half (5, 6, 7), or at exactly half (4) when the kept bit is odd.
    const uint32_t low = m & 0xFu;
    uint32_t r = m >> 3;
    if ((low & 7u) > 4u || low == 0xCu) ++r;
    if (r & 0x1000000u) {  // rounding carried out of 24 bits: 2^24 becomes 2^23, exponent + 1
        r >>= 1;
        ++e;
    }

    if (e >= 255) return sign | positive_infinity;  // overflow keeps the major operand's sign
    return sign | (static_cast<uint32_t>(e) << 23) | (r & fraction_mask);
}
