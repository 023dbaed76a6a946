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

#include "../core/primitives.hpp"
#include "../core/word.hpp"
#include "decimal.hpp"
#include "digits.hpp"
#include "ten_powers.hpp"

namespace ieee32::text {
namespace {

using namespace ieee32::word;

// The digits, as nine with their leading and trailing zeros: the text's are digit[first] ..
// digit[first + count - 1], count >= 1.
struct Shortest {
    char digit[9];
    uint32_t first, count;
    int32_t exponent;  // the value is 0.d1 d2 ... * 10^exponent
};

// A 96-bit product: its upper word, bits 64..95, and the 64 bits below.
struct Wide {
    uint32_t high;
    uint64_t low;
};

// u * g for u < 2^32 and g < 2^64, from the products of u with g's halves.
inline Wide multiply(uint32_t u, uint64_t g) {
    const uint64_t low = word::multiply_words(u, static_cast<uint32_t>(g));
    const uint64_t high = word::multiply_words(u, static_cast<uint32_t>(g >> 32));
    const uint64_t sum = (high << 32) + low;
    return {static_cast<uint32_t>(high >> 32) + (sum < low ? 1u : 0u), sum};
}

inline Wide add(Wide a, Wide b) {
    const uint64_t low = a.low + b.low;
    return {a.high + b.high + (low < a.low ? 1u : 0u), low};
}

inline Wide subtract(Wide a, Wide b) {
    return {a.high - b.high - (a.low < b.low ? 1u : 0u), a.low - b.low};
}

// g * 2^s for 1 <= s <= 5, by 32-bit shifts (a 64-bit shift by a variable is a helper call on
// a core with 32-bit registers).
inline Wide shifted(uint64_t g, uint32_t s) {
    const auto gh = static_cast<uint32_t>(g >> 32), gl = static_cast<uint32_t>(g);
    return {gh >> (32 - s), uint64_t{(gh << s) | (gl >> (32 - s))} << 32 | (gl << s)};
}

// The integer part of x / 2^64 with the bits below kept as one sticky bit, set where the 32
// bits under the integer part are not all 0; bits 0..31 are left out.
//
// x / 2^64 is (4c + j) * 2^q * 10^-k (below 2^30) with the power rounded up by less than 2^-63
// of itself, so it is too large by less than 2^-33: too little to reach the 32 bits where the
// exact value is an integer, and where it is not, its fraction lies at least 2^-32 from 0 and
// from 1 (the exhaustive test holds every word to this). So the result compares with every
// even n as the exact value does: it is n where that is n, and the odd n - 1 or n + 1 where
// that lies strictly between them and n.
inline uint32_t with_sticky(Wide x) {
    return x.high | (static_cast<uint32_t>(x.low >> 32) != 0 ? 1u : 0u);
}

// digit[0..i] + 1, as nine characters with the carry; the sum stays below 10^9.
inline void increment(char *digit, uint32_t i) {
    for (; digit[i] == '9'; --i) digit[i] = '0';
    ++digit[i];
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
    // (c * 2^(r+3) + j * 2^(r+1)) * g / 2^64 for j = 0, 2 and -2 or -1, below 2^30 as c < 2^24
    // and 2^q * 10^-k < 40/3. One product, and the ends from it by adding and subtracting g
    // times a power of two.
    const Wide middle = multiply(c << (r + 3), g);
    const Wide half = shifted(g, r + 2);
    const uint32_t vb = with_sticky(middle);
    const uint32_t vbl = with_sticky(subtract(middle, nearer_below ? shifted(g, r + 1) : half));
    const uint32_t vbr = with_sticky(add(middle, half));

    // The digits of s = floor(y), then of the multiple of 10 at or below it or the one above
    // where one of them is inside (one digit fewer), else of s or s + 1, the nearer of those
    // inside: 4y against 4s + 2, a tie to the even one.
    Shortest out;
    const uint32_t s = vb >> 2;
    decimal::nine_digits(out.digit, s);
    const uint32_t sp10 = s - static_cast<uint32_t>(out.digit[8] - '0'), tp10 = sp10 + 10;
    const bool sp10_in = vbl + open <= sp10 << 2, tp10_in = (tp10 << 2) + open <= vbr;
    if (sp10_in != tp10_in) {
        out.digit[8] = '0';
        if (tp10_in) increment(out.digit, 7);
    } else {
        const uint32_t t = s + 1, midpoint = (s << 2) + 2;
        const bool s_in = vbl + open <= s << 2, t_in = (t << 2) + open <= vbr;
        const bool nearer_t = vb > midpoint || (vb == midpoint && (s & 1) != 0);
        if (s_in != t_in ? t_in : nearer_t) increment(out.digit, 8);
    }

    // The nine without their leading and trailing zeros (the digits are not all 0: the
    // interval's lower end is above 0, so 0 is never inside).
    uint32_t first = 0, end = 9;
    while (out.digit[first] == '0') ++first;
    while (out.digit[end - 1] == '0') --end;
    out.first = first;
    out.count = end - first;
    out.exponent = k + static_cast<int32_t>(9 - first);
    return out;
}

}  // namespace
}  // namespace ieee32::text

#endif
