// ieee32_sqrt_u: the square root of a binary32 word, rounded to nearest, ties to even.
//
// Bit for bit the IEEE 754 square root for every positive normal word. Departure: an
// exponent-field-0 word is read with its hidden bit, as (2^23 + f) * 2^-150 (so its root lies
// in [2^-64, 2^-63)). No result can overflow or underflow. NaN results are 0x7FC00000.
// Digit-by-digit in 32-bit shifts, additions and comparisons.
#include "ieee32/ieee32.h"

#include "word.hpp"

using namespace ieee32::word;

namespace {

// One digit of the root: the remainder with the next two radicand bits brought down, against
// four times the root so far plus one. (A mask instead of the branch took a Cortex-M0 from 452
// to 586 cycles a root and x86-64 from 61 to 85 ns over consecutive words.)
inline void root_digit(uint32_t &root, uint32_t &rem, uint32_t bits) {
    rem = (rem << 2) | bits;
    const uint32_t trial = (root << 2) | 1;
    root <<= 1;
    if (rem >= trial) {
        rem -= trial;
        root |= 1;
    }
}

// floor(sqrt(M * 2^26)) for 2^24 <= M < 2^26, a 26-bit root, with bit 0 set when a remainder
// was left (sticky). Two radicand bits a digit, M's 13 pairs and then 13 pairs of zeros: the
// remainder stays at most twice the root so far, below 2^27, and four times it plus 3 below
// 2^29.
uint32_t root_of_significand(uint32_t M) {
    uint32_t root = 0, rem = 0;
    for (int shift = 24; shift >= 0; shift -= 2) root_digit(root, rem, (M >> shift) & 3u);
    for (int k = 0; k < 13; ++k) root_digit(root, rem, 0);
    return root | (rem != 0 ? 1u : 0u);
}

}  // namespace

uint32_t ieee32_sqrt_u(uint32_t x) {
    if (is_nan(x)) return canonical_nan;                  // sqrt(NaN) = NaN
    if (is_zero(x)) return x;                             // sqrt(+-0) = +-0
    if (sign_of(x)) return canonical_nan;                 // sqrt(x < 0) = NaN, -inf included
    if (x == positive_infinity) return positive_infinity;  // sqrt(+inf) = +inf

    // x = m * 2^(e - 150) = M * 2^(e - 150 - s) with M = m << s, s = 1 for odd e and 2 for even
    // e, so that the power is even and 2^24 <= M < 2^26. The root's 26 bits have their leading
    // bit at 25 and stand for sqrt(M) * 2^13; to the rounding step with the leading bit at 30
    // (the sticky bit of the root's bit 0 then at bit 5, as in the division):
    //   | kept: 30 .. 7 | guard 6 | sticky 5 | 0 .. |
    const uint32_t e = exponent_field(x);
    const uint32_t s = 2 - (e & 1);
    const uint32_t m = root_of_significand(significand(x) << s) << 5;

    // sqrt(x) = (root / 2^25) * 2^(12 + (e - 150 - s) / 2): exponent field (e + 128 - s) / 2,
    // from 63 to 190, an exact halving as e - s is even.
    return pack(0, (e + 128 - s) / 2, round_to_nearest(m, 7));
}
