// a + b on binary32 words, rounded to nearest, ties to even.
//
// Bit for bit the IEEE 754 sum for normal operands whose exact sum is 0 or at least 2^-126 in
// magnitude. Departures: +0 + -0 returns the second operand (-0); an exponent-field-0 operand is
// read with its hidden bit, as (2^23 + f) * 2^-150; a non-zero sum below 2^-126 is +0. NaN
// results are 0x7FC00000. 32-bit shifts, additions and comparisons only.
#ifndef IEEE32_SRC_ADD_HPP
#define IEEE32_SRC_ADD_HPP

#include <algorithm>
#include <bit>
#include <cstdint>

#include "word.hpp"

namespace ieee32::op {

using namespace ieee32::word;

inline uint32_t add(uint32_t a, uint32_t b) {
    // Two finite non-zero operands skip the ladder.
    if (!is_finite_non_zero(a) || !is_finite_non_zero(b)) {
        if (is_nan(a) || is_nan(b)) return canonical_nan;                    // NaN + x = NaN
        if (is_infinity(a)) return b == (a ^ sign_bit) ? canonical_nan : a;  // inf - inf = NaN
        if (is_zero(a)) return b;                                            // 0 + b = b
        if (is_infinity(b)) return b;                                        // x + inf = inf
        if (is_zero(b)) return a;                                            // a + 0 = a
    }

    // The major operand has the larger magnitude; comparing magnitudes orders the words by
    // exponent field, then fraction. From here on the operands are their magnitudes, and only
    // the major operand's sign is kept (a's when the magnitudes are equal: then the signs are
    // the same, or the sum cancels to +0).
    const uint32_t ma = magnitude(a), mb = magnitude(b);
    const uint32_t major = std::max(ma, mb), minor = std::min(ma, mb);
    const uint32_t sign = sign_of(mb > ma ? b : a);

    // | hidden (bit 26) | fraction (25..3) | G R S (2..0) |, below 2^27.
    const uint32_t big = significand(major) << 3;
    const uint32_t small = significand(minor) << 3;

    // Aligned minor operand, every bit shifted out folded into the sticky bit 0. From a
    // difference of 27 on only that sticky 1 is left, and it never changes the rounded result
    // (the major operand), so the shift stops there, below the word width.
    const uint32_t d = std::min<uint32_t>((major >> 23) - (minor >> 23), 27);
    const uint32_t aligned = small >> d;
    const uint32_t sticky = aligned << d != small ? 1u : 0u;

    // Same signs add, opposite signs subtract (never below 0: the major operand is larger);
    // (x ^ negate) - negate is x or -x.
    const uint32_t negate = 0u - ((a ^ b) >> 31);
    uint32_t m = big + (((aligned | sticky) ^ negate) - negate);
    if (m == 0) return 0;  // exact cancellation is +0 whatever the signs

    // Normalise the leading bit to bit 30 for the rounding step: a carry of the addition leaves
    // it at 27 (shift 3, exponent + 1), a sum without carry at 26, a difference anywhere down to
    // bit 0. After a difference of 2 or more at most 2 positions are lost, so the sticky bit
    // still stands for everything below G. m is below 2^25 only after a cancellation (a
    // difference with exponent difference 0 or 1), which is exact; everywhere else two
    // comparisons find the shift, cheaper than a leading-zero count.
    const uint32_t shift = m >= 1u << 25 ? 3 + (m < 1u << 27 ? 1u : 0u) + (m < 1u << 26 ? 1u : 0u)
                                         : static_cast<uint32_t>(std::countl_zero(m)) - 1;
    m <<= shift;
    const int32_t e = static_cast<int32_t>(major >> 23) + 4 - static_cast<int32_t>(shift);
    // A sum below 2^-126 is exact (it has at most 24 significant bits, at 2^-150 or above), so
    // no rounding can lift it back into range: +0, no subnormal.
    if (e <= 0) return 0;

    // e <= 255, within pack_with_limits' range; a carry to 2^24 overflows at e = 254.
    return pack_with_limits(sign, e, round_to_nearest(m));
}

}  // namespace ieee32::op

#endif
