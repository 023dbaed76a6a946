// SPDX-License-Identifier: MIT
// Private: the shortest decimal digits of a finite non-zero binary32 magnitude, the fewest
// that a correctly rounded reader (ties to even) takes back to the word, the nearest to it
// among texts of that many digits, a tie to the even last digit. Not installed.
//
// The word is c * 2^q. The texts that read back lie between the halfway points to its
// neighbours, c - 1/2 and c + 1/2 units 2^q, or c - 1/4 below a power of two, where the word
// below is nearer; the ends count when c is even, as a tie there reads as the even c. One
// power 10^-k scales that interval, chosen so that its width is at least 1 and below 10: it
// then holds at most one multiple of 10 and at least one of floor(y) and floor(y) + 1 for the
// scaled value y. A multiple of 10 inside is the shortest text (its zeros go); else the
// digits are floor(y) or floor(y) + 1, whichever is inside and nearer to y.
#ifndef IEEE32_SRC_SHORTEST_HPP
#define IEEE32_SRC_SHORTEST_HPP

#include <stddef.h>
#include <stdint.h>

#include "decimal.hpp"
#include "forms.hpp"
#include "ten_powers.hpp"
#include "word.hpp"

namespace ieee32::text {
namespace {

using namespace ieee32::word;

// At most 9 significant digits tell every word apart.
struct Shortest {
    char digit[9];  // 9 suffice: the exhaustive test holds every word to it
    uint32_t count;
    int32_t exponent;  // the value is 0.d1 d2 ... * 10^exponent
};

// floor(u * g / 2^64) with the bits below kept as one sticky bit (set where the 32 bits under
// the integer part are not all 0), for u < 2^31 and g < 2^64: floor(u * g / 2^32) is exact from
// the two products of u with g's halves, and its upper word, below 2^31, is the integer part.
//
// With g the power 10^-k rounded up by less than 2^-63 of itself, the result stands for the
// exact product u * 10^-k * 2^... below 2^30: the rounding adds less than 2^-33, too little
// to reach the upper 32 fraction bits when the exact value is an integer, and where it is not,
// its fraction lies farther than 2^-32 from every integer (the exhaustive test holds every word
// to this). So for every even n, the result compares with n as the exact value does: equal
// only where it is equal, and an inexact value between n - 1 and n + 1 becomes the odd one.
inline uint32_t scaled_with_sticky(uint32_t u, uint64_t g) {
    const uint64_t low = decimal::multiply_words(u, static_cast<uint32_t>(g));
    const uint64_t top = decimal::multiply_words(u, static_cast<uint32_t>(g >> 32)) + (low >> 32);
    return static_cast<uint32_t>(top >> 32) | (static_cast<uint32_t>(top) != 0 ? 1u : 0u);
}

inline Shortest shortest_digits(uint32_t x) {
    const uint32_t field = exponent_field(x);
    const uint32_t c = field == 0 ? fraction(x) : significand(x);
    const int32_t q = static_cast<int32_t>(field == 0 ? 1 : field) - 150;
    const bool nearer_below = fraction(x) == 0 && field > 1;
    const uint32_t open = c & 1;  // an odd c leaves the ends out

    // k = floor(log10 of the interval's width), 2^q or 3/4 * 2^q: 78913 / 2^18 is log10 2 and
    // 32751 / 2^18 is -log10(3/4), each to within 2^-18, which gives the exact floor for every
    // q of a word, -149..104 (checked against exact powers). The shift of a negative product
    // is arithmetic, as in ten_powers.hpp. Then 10^-k = g * 2^(e - 63) and r = q + e, so the
    // width times 10^-k, in [1, 10) or [4/3, 40/3), is at least 2^r and below 2^(r+1): r is 0..3.
    const int32_t k = (q * 78913 - (nearer_below ? 32751 : 0)) >> 18;
    const auto r = static_cast<uint32_t>(q + powers::binary_exponent(-k));
    // g is the significand rounded up: exact for 10^0..10^27, one more than the floor else.
    const uint64_t g = powers::significand(-k) + (k > 0 || k < -27 ? 1u : 0u);

    // Four times the scaled word and its interval's ends: (4c + j) * 2^q * 10^-k is
    // (c << (r + 3) + j << (r + 1)) * g / 2^64, below 2^30 as c < 2^24 and 2^q * 10^-k < 40/3
    // (the shift is at most 6 and leaves c below 2^30).
    const uint32_t u = c << (r + 3), half = 1u << (r + 2);
    const uint32_t vb = scaled_with_sticky(u, g);
    const uint32_t vbl = scaled_with_sticky(u - (nearer_below ? half >> 1 : half), g);
    const uint32_t vbr = scaled_with_sticky(u + half, g);

    // Shorter by a digit: the multiple of 10 at or below the scaled word, or the one above.
    const uint32_t s = vb >> 2;
    const uint32_t sp10 = decimal::divide_by_ten(s).quotient * 10, tp10 = sp10 + 10;
    const bool sp10_in = vbl + open <= sp10 << 2, tp10_in = (tp10 << 2) + open <= vbr;
    uint32_t d = 0;
    if (sp10_in != tp10_in) {
        d = sp10_in ? sp10 : tp10;
    } else {
        // Else floor(y) or floor(y) + 1, the nearer of those inside: 4y against 4s + 2, a tie
        // to the even one.
        const uint32_t t = s + 1;
        const bool s_in = vbl + open <= s << 2, t_in = (t << 2) + open <= vbr;
        if (s_in != t_in) {
            d = s_in ? s : t;
        } else {
            const uint32_t midpoint = (s << 2) + 2;
            d = vb < midpoint || (vb == midpoint && (s & 1) == 0) ? s : t;
        }
    }

    // d's digits, at most 9 (d < 2^28), backwards; the trailing zeros go, and d != 0 has a
    // non-zero digit.
    char backwards[9];
    uint32_t length = 0;
    do {
        const decimal::Digit next = decimal::divide_by_ten(d);
        backwards[length++] = static_cast<char>('0' + next.digit);
        d = next.quotient;
    } while (d != 0);
    uint32_t zeros = 0;
    while (backwards[zeros] == '0') ++zeros;
    Shortest out;
    out.count = length - zeros;
    out.exponent = k + static_cast<int32_t>(length);
    for (uint32_t i = 0; i < out.count; ++i) out.digit[i] = backwards[length - 1 - i];
    return out;
}

}  // namespace
}  // namespace ieee32::text

#endif
