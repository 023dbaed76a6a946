// SPDX-License-Identifier: MIT
// The text functions' scanning and digit steps: reading digits and words, base-10^9 limbs and
// their doubling, times ten, and writing nine digits at a time, those with a wide and a narrow
// form chosen by the capabilities. Not installed.
#ifndef IEEE32_SRC_TEXT_DIGITS_HPP
#define IEEE32_SRC_TEXT_DIGITS_HPP

#include <stddef.h>
#include <stdint.h>

#include "../core/capabilities.hpp"
#include "../core/primitives.hpp"
#include "../core/word.hpp"

namespace ieee32::decimal {
namespace {

using namespace ieee32::word;

// A decimal digit's value; every other character gives a value above 9 (unsigned wrap-around
// for those below '0'), so one comparison both tests for a digit and reads it.
constexpr uint32_t digit_value(char c) { return uint32_t{static_cast<unsigned char>(c)} - uint32_t{'0'}; }

// Whether the text at p starts with `word`, each character compared with `fold` or-ed in: 0x20
// folds ASCII letters to lower case (the word is then written in lower case), 0 compares exactly.
// The text ends at last, or where last is null at its NUL, which differs from every character of
// a word. (The C library's strncmp would do, but costs firmware a few hundred bytes of flash for
// a few comparisons of three to eight characters.)
constexpr bool starts_with(const char *p, const char *last, const char *word, char fold) {
    for (; *word != '\0'; ++p, ++word) {
        if (p == last || static_cast<char>(*p | fold) != *word) return false;
    }
    return true;
}

static_assert(starts_with("Infinity", nullptr, "inf", 0x20) && !starts_with("Inf", nullptr, "inf", 0) &&
              !starts_with("in", nullptr, "inf", 0x20) && starts_with("-inf", nullptr, "-inf", 0));

// A non-negative integer below 10^45 (2^128 < 10^39 needs five limbs of nine digits) in
// base-10^9 limbs, least significant first; `count` limbs are in use, the top one non-zero
// unless the value is 0 (then count is 1).
inline constexpr uint32_t limb_base = 1000000000;  // 10^9 < 2^30
inline constexpr uint32_t limb_digits = 9;

struct Limbs {
    uint32_t limb[5];
    uint32_t count;
};

// d * 2^s for 1 <= s <= 11 in 32-bit arithmetic, limb by limb: t = limb * 2^s + c, with c the
// carry from below (at most 2^s) and the limb below 10^9 < 2^30. As 10^9 = 2^9 * 5^9, the carry
// out floor(t / 10^9) is floor(u / 5^9) for u = floor(t / 2^9), and the new limb is
// (u mod 5^9) * 2^9 + t mod 2^9. Both come from two pieces of t: low = (limb * 2^s mod 2^9) + c
// (the low nine bits survive the shift's overflow) and floor(limb * 4 / 2^(11 - s)), so that
// u = that + low / 2^9 stays below 2^32. The quotient, at most 2048, is estimated as
// (u / 2^12) * 2199 / 2^20 (2199 / 2^20 falls short of 2^12 / 5^9 by 1.1e-5 of it): that is
// the quotient or one less, and one comparison of the remainder tells which.
constexpr void shift_limbs_by_up_to_11(Limbs &d, uint32_t s) {
    constexpr uint32_t five_to_9 = 1953125;
    uint32_t c = 0;
    for (uint32_t i = 0; i < d.count; ++i) {
        const uint32_t limb = d.limb[i];
        const uint32_t low = ((limb << s) & 511u) + c;
        const uint32_t u = ((limb << 2) >> (11 - s)) + (low >> 9);
        uint32_t q = ((u >> 12) * 2199) >> 20;
        uint32_t r = u - q * five_to_9;
        if (r >= five_to_9) {
            ++q;
            r -= five_to_9;
        }
        d.limb[i] = (r << 9) + (low & 511u);
        c = q;
    }
    if (c != 0) d.limb[d.count++] = c;
}

// d * 2^k, 11 bits a pass, with 32-bit multiplications.
constexpr void shift_limbs_in_words(Limbs &d, uint32_t k) {
    while (k > 0) {
        const uint32_t s = k < 11 ? k : 11;
        shift_limbs_by_up_to_11(d, s);
        k -= s;
    }
}

// d * 2^k, up to 32 bits at a time in 64-bit arithmetic: a limb below 10^9 < 2^30 shifted by
// 32 plus a carry below 2^32 stays below 2^62, and the division by the constant 10^9 is a
// multiplication where 64-bit division is an instruction. The carry out of the top limb is
// below 2^32 < 5 * 10^9.
constexpr void shift_limbs(Limbs &d, uint32_t k) {
    while (k > 0) {
        const uint32_t s = k < 32 ? k : 32;
        uint64_t carry = 0;
        for (uint32_t i = 0; i < d.count; ++i) {
            const uint64_t t = (uint64_t{d.limb[i]} << s) + carry;
            d.limb[i] = static_cast<uint32_t>(t % limb_base);
            carry = t / limb_base;
        }
        for (; carry != 0; carry /= limb_base) d.limb[d.count++] = static_cast<uint32_t>(carry % limb_base);
        k -= s;
    }
}

constexpr void shift_left(Limbs &d, uint32_t k) {
    if constexpr (target::has_divide_64) {
        shift_limbs(d, k);
    } else {
        shift_limbs_in_words(d, k);
    }
}

static_assert([] {
    Limbs a = {{0xFFFFFFu, 0, 0, 0, 0}, 1}, b = a;
    shift_limbs_in_words(a, 104);
    shift_limbs(b, 104);
    for (uint32_t i = 0; i < 5; ++i) {
        if (a.limb[i] != b.limb[i]) return false;
    }
    return a.count == b.count && a.count == 5;
}());

// x * 10 for x below 2^64 / 10 from the low word's product and the high word's, in 32 bits.
constexpr uint64_t times_ten_by_words(uint64_t x) {
    const auto high = static_cast<uint32_t>(x >> 32);
    return multiply_words(static_cast<uint32_t>(x), 10) + (uint64_t{high * 10} << 32);
}

constexpr uint64_t times_ten(uint64_t x) {
    if constexpr (target::has_wide_multiply) {
        return x * 10;
    } else {
        return times_ten_by_words(x);
    }
}

static_assert(times_ten_by_words(922337203685477580u) == 9223372036854775800u && times_ten_by_words(0xFFFFFFFFu) == 42949672950u);

// Up to `limit` <= 18 digits from text[count] on, accumulated from 0: below 10^18. One by one,
// for targets where a 64-bit times ten is a few instructions.
constexpr uint64_t read_digits_one_by_one(const char *text, size_t &count, size_t limit) {
    uint64_t value = 0;
    for (; count < limit; ++count) {
        const uint32_t d = digit_value(text[count]);
        if (d > 9) break;
        value = value * 10 + d;
    }
    return value;
}

// The same in 32 bits, for cores without a wide multiply, which would call a helper for each
// digit's times ten: the first nine digits (10^9 < 2^32) as one word, the rest, nine at most,
// as a second, joined in one product of two words only when there is a second. The count is
// kept in a local: through the reference it would go to memory at every digit.
constexpr uint64_t read_digits_by_groups(const char *text, size_t &count, size_t limit) {
    size_t i = count;
    const size_t first_end = limit - i < limb_digits ? limit : i + limb_digits;
    uint32_t high = 0;
    for (; i < first_end; ++i) {
        const uint32_t d = digit_value(text[i]);
        if (d > 9) break;
        high = high * 10 + d;
    }
    uint32_t low = 0, scale = 1;
    if (i == first_end) {
        for (; i < limit; ++i) {
            const uint32_t d = digit_value(text[i]);
            if (d > 9) break;
            low = low * 10 + d;
            scale *= 10;
        }
    }
    count = i;
    return scale == 1 ? high : multiply_words(high, scale) + low;
}

constexpr uint64_t read_digits(const char *text, size_t &count, size_t limit) {
    if constexpr (target::has_wide_multiply) {
        return read_digits_one_by_one(text, count, limit);
    } else {
        return read_digits_by_groups(text, count, limit);
    }
}

// The integer of the digits [p, p + count), any number of them, exactly in four 32-bit words,
// least significant first; false where it reaches 2^128 (as does every value that more digits
// make of it: the words are then not used). Two forms, both exact.
struct Words128 {
    uint32_t word[4];
};

// Word by word: an initialiser or a loop of zero stores may become a call of memset.
constexpr void clear(Words128 &x) {
    x.word[0] = 0;
    x.word[1] = 0;
    x.word[2] = 0;
    x.word[3] = 0;
}

// A digit at a time, times ten in 16-bit halves (no product above 2^20): for cores without a
// multiply instruction, where a product by a variable is a call of __mulsi3 and a product by
// 10 is shifts and additions.
constexpr bool long_integer_by_digits(const char *p, size_t count, Words128 &x) {
    clear(x);
    for (const char *const end = p + count; p != end; ++p) {
        uint32_t carry = digit_value(*p);
        for (uint32_t &w : x.word) {
            const uint32_t low = (w & 0xFFFFu) * 10 + carry;
            const uint32_t high = (w >> 16) * 10 + (low >> 16);
            w = (high << 16) | (low & 0xFFFFu);
            carry = high >> 16;
        }
        if (carry != 0) return false;
    }
    return true;
}

// Nine digits at a time (the last group takes what is left over), x * 10^k + g by one word
// product each: the product plus the carry stays below 2^64 ((2^32 - 1) 10^9 + 10^9 - 1), and
// the carry out below 10^k.
constexpr bool long_integer_by_groups(const char *p, size_t count, Words128 &x) {
    clear(x);
    while (count > 0) {
        const size_t k = count < limb_digits ? count : limb_digits;
        count -= k;
        uint32_t carry = 0, scale = 1;
        for (const char *const end = p + k; p != end; ++p) {
            carry = carry * 10 + digit_value(*p);
            scale *= 10;
        }
        for (uint32_t &w : x.word) {
            const uint64_t t = multiply_words(w, scale) + carry;
            w = static_cast<uint32_t>(t);
            carry = static_cast<uint32_t>(t >> 32);
        }
        if (carry != 0) return false;
    }
    return true;
}

constexpr bool long_integer(const char *p, size_t count, Words128 &x) {
    if constexpr (target::has_multiply) {
        return long_integer_by_groups(p, count, x);
    } else {
        return long_integer_by_digits(p, count, x);
    }
}

// v * 2^k below 10^13 as high * 10^9 + low (high < 10^4, low < 10^9), for the exact digits of
// an integer-valued word.
struct TwoLimbs {
    uint32_t high, low;
};

// One doubling at a time: low < 10^9 doubled is below 2^31, and one comparison carries.
constexpr TwoLimbs two_limbs_by_doubling(uint32_t v, uint32_t k) {
    uint32_t high = 0, low = v;  // v < 2^30 < 10^9 where it is used: a 24-bit significand
    for (; k > 0; --k) {
        high <<= 1;
        low <<= 1;
        if (low >= limb_base) {
            low -= limb_base;
            ++high;
        }
    }
    return {high, low};
}

constexpr TwoLimbs two_limbs_by_division(uint32_t v, uint32_t k) {
    const uint64_t x = uint64_t{v} << k;
    return {static_cast<uint32_t>(x / limb_base), static_cast<uint32_t>(x % limb_base)};
}

constexpr TwoLimbs two_limbs(uint32_t v, uint32_t k) {
    if constexpr (target::has_divide_64) {
        return two_limbs_by_division(v, k);
    } else {
        return two_limbs_by_doubling(v, k);
    }
}

// The nine decimal digits of d < 10^9 as characters, leading zeros included, the most
// significant first.
//
// By the fraction: y = d * ceil(2^57 / 10^7) is d / 10^7 in fixed point with 57 fraction bits,
// below 100 * 2^57; each pair of digits is the integer part, the fraction, below 2^57, then
// times 100 (the last digit times 10). The multiplier is high by less than 1, so y is above
// d / 10^7 by less than 2^30 / 2^57 < 10^-8 units, and that excess grows a hundredfold a pair:
// where j digits are left it is below 10^-(j+1), short of the least distance 10^-j from the
// exact value, a multiple of 10^-j, to the next integer.
constexpr void two_digits(char *out, uint32_t p) {
    const uint32_t tens = (p * 103) >> 10;  // p / 10 for p < 100
    out[0] = static_cast<char>('0' + tens);
    out[1] = static_cast<char>('0' + p - tens * 10);
}

static_assert([] {
    for (uint32_t p = 0; p < 100; ++p) {
        if ((p * 103) >> 10 != p / 10) return false;
    }
    return true;
}());

constexpr void nine_digits_by_fraction(char *out, uint32_t d) {
    constexpr uint64_t scale = ((uint64_t{1} << 57) + 9999999u) / 10000000u;
    constexpr uint64_t fraction = (uint64_t{1} << 57) - 1;
    uint64_t y = d * scale;
    two_digits(out, static_cast<uint32_t>(y >> 57));
    for (uint32_t i = 2; i < 8; i += 2) {
        y = (y & fraction) * 100;
        two_digits(out + i, static_cast<uint32_t>(y >> 57));
    }
    y = (y & fraction) * 10;
    out[8] = static_cast<char>('0' + (y >> 57));
}

// By groups, in 32-bit products: d = top * 10^8 + middle * 10^4 + low, and each group of four
// the same way in 4.28 fixed point, y = b * ceil(2^28 / 10^3) below 2^32, high by less than
// 10^4 / 2^28 < 10^-4 units, which grows tenfold a digit and stays short of the distances. The
// quotients: d * ceil(2^44 / 10^4) / 2^44 is above d / 10^4 by less than 10^9 / 2^44 < 10^-4,
// below the least distance to the next integer; and for the rest h < 10^5, floor(h / 16) *
// ceil(2^22 / 625) / 2^22 is above floor(h / 16) / 625 by less than 6250 / 2^22 < 1 / 625.
//
// The digits are written one statement each (a loop costs a Cortex-M0 a compare and a taken
// branch a digit, nearly as much as the digit), and the first quotient's high word comes from
// the 16-bit halves of d and the constant, four 32-bit products (d < 2^30, so the sum of the
// middle terms stays below 2^32), where a call to the general product would cost as much again.
constexpr void four_digits(char *out, uint32_t b) {
    uint32_t y = b * 268436u;
    out[0] = static_cast<char>('0' + (y >> 28));
    y = (y & 0x0FFFFFFFu) * 10;
    out[1] = static_cast<char>('0' + (y >> 28));
    y = (y & 0x0FFFFFFFu) * 10;
    out[2] = static_cast<char>('0' + (y >> 28));
    y = (y & 0x0FFFFFFFu) * 10;
    out[3] = static_cast<char>('0' + (y >> 28));
}

// floor(v / 10^4) for any 32-bit v: floor(v * c / 2^45) for c = ceil(2^45 / 10^4), which is
// above 2^45 / 10^4 by 0.12, so v * c / 2^45 is above v / 10^4 by less than 2^32 * 0.12 / 2^45
// < 10^-4, short of the least distance to the next integer. The high word of v * c from the
// 16-bit halves, v * c = vh * ch * 2^32 + middle * 2^16 + (vl * cl mod 2^16), the lowest
// product's carry inside middle, which stays below 65535 * (ch + cl) + cl < 2^32.
constexpr uint32_t ten_thousands(uint32_t v) {
    constexpr uint32_t c = 3518437209u, ch = c >> 16, cl = c & 0xFFFFu;
    static_assert(uint64_t{c} * 10000 >= uint64_t{1} << 45 && uint64_t{c - 1} * 10000 < uint64_t{1} << 45);
    const uint32_t vh = v >> 16, vl = v & 0xFFFFu;
    const uint32_t middle = vh * cl + vl * ch + ((vl * cl) >> 16);
    return (vh * ch + (middle >> 16)) >> 13;
}

static_assert(ten_thousands(0xFFFFFFFFu) == 429496 && ten_thousands(99990000u) == 9999 &&
              ten_thousands(99989999u) == 9998 && ten_thousands(0) == 0 && ten_thousands(9999u) == 0);

constexpr void nine_digits_by_groups(char *out, uint32_t d) {
    const uint32_t high = ten_thousands(d);
    const uint32_t top = ((high >> 4) * 6711u) >> 22;
    out[0] = static_cast<char>('0' + top);
    four_digits(out + 1, high - top * 10000);
    four_digits(out + 5, d - high * 10000);
}

constexpr void nine_digits(char *out, uint32_t d) {
    if constexpr (target::has_wide_multiply) {
        nine_digits_by_fraction(out, d);
    } else {
        nine_digits_by_groups(out, d);
    }
}

// v = high * 2^32 + low, high < 2^9, as q * 10^4 + rest (rest < 10^4): 2^32 is
// 429496 * 10^4 + 7296, so the high word adds high * 7296 < 2^22 to the low word's remainder.
struct TenThousands {
    uint32_t q, rest;
};

constexpr TenThousands split_ten_thousands(uint32_t high, uint32_t low) {
    uint32_t q = ten_thousands(low), rest = low - q * 10000;
    if (high != 0) {
        rest += high * 7296;
        const uint32_t carry = ten_thousands(rest);
        q += high * 429496 + carry;
        rest -= carry * 10000;
    }
    return {q, rest};
}

static_assert(split_ten_thousands(232, 3567587327u).q == 99999999 && split_ten_thousands(232, 3567587327u).rest == 9999);

// The last w digits of v = top * 10^8 + middle * 10^4 + low (v < 10^w, each group below 10^4,
// top 0 for w = 8), 8 <= w <= 12, from out, with a '.' before the last n <= 7 (none for n = 0);
// returns the end. The leading group only for w > 8, its shown digits moved to the front by
// multiplying it and its zeros after them written over by the next group; the two low ones
// each by four_digits at its place, the second a place later where the '.' comes before it; of
// the group the '.' falls inside the digits after it then moved up a place.
constexpr char *put_groups(char *out, uint32_t top, uint32_t middle, uint32_t low, uint32_t w, uint32_t n) {
    if (w > 8) {
        uint32_t t = top;
        for (uint32_t k = w; k < 12; ++k) t *= 10;
        four_digits(out, t);
        out += w - 8;
    }
    const uint32_t before = 8 - n;  // digits of the low eight before the '.'
    four_digits(out, middle);
    four_digits(out + (before <= 4 ? 5 : 4), low);
    if (n > 0) {
        for (uint32_t i = before <= 4 ? 4 : 8; i > before; --i) out[i] = out[i - 1];
        out[before] = '.';
        ++out;
    }
    return out + 8;
}

// The leading group of v = q * 10^4 + low below 10^12: q's digits above its last four.
constexpr uint32_t top_group(uint32_t q) { return q < 10000 ? 0 : ten_thousands(q); }

// The digits that a text shows of v = top * 10^8 + (a part below 10^8): 8 and top's own, or
// `least` where that is more.
constexpr uint32_t shown_digits_from_top(uint32_t top, uint32_t least) {
    uint32_t w = 8;
    for (uint32_t p = 1; w < 12 && top >= p; p *= 10) ++w;
    return w > least ? w : least;
}

static_assert(shown_digits_from_top(0, 8) == 8 && shown_digits_from_top(9, 8) == 9 &&
              shown_digits_from_top(10, 8) == 10 && shown_digits_from_top(9999, 8) == 12 &&
              shown_digits_from_top(1000, 8) == 12 && shown_digits_from_top(999, 11) == 11 &&
              shown_digits_from_top(0, 11) == 11);

static_assert([] {
    char text[16] = {};
    const char *end = put_groups(text, 42u, 9496u, 7295u, 12, 5);
    const char want[] = "0042949.67295";
    for (uint32_t i = 0; i < 13; ++i) {
        if (text[i] != want[i]) return false;
    }
    return end == text + 13;
}());
static_assert([] {
    char text[16] = {};
    const char *end = put_groups(text, 0, 31u, 4159u, 8, 5);
    const char want[] = "003.14159";
    for (uint32_t i = 0; i < 9; ++i) {
        if (text[i] != want[i]) return false;
    }
    end = put_groups(text, 0, 1234u, 5678u, 8, 4);
    const char four[] = "1234.5678";
    for (uint32_t i = 0; i < 9; ++i) {
        if (text[i] != four[i]) return false;
    }
    return end == text + 9;
}());

}  // namespace
}  // namespace ieee32::decimal

#endif
