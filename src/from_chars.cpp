// SPDX-License-Identifier: MIT
// ieee32_from_chars: decimal text in [first, last) read into the nearest binary32 word.
//
// Grammar, with no leading blanks: an optional '+' or '-'; then "inf" or "infinity", "nan" or
// "nan(" letters, digits and '_' ")", in any case; or digits with an optional '.', at least one
// digit before or after it, and an optional exponent: 'e' or 'E', an optional sign and at least
// one digit (an 'e' that no digit follows ends the number before it). Any number of digits.
//
// Value: the binary32 word nearest to the exact value of the text, ties to even, subnormals
// included: IEEE 754's conversion, strtof's word. A NaN is 0x7FC00000 whatever its sign. Past
// the range, the rounded value is stored, the infinity or the zero of the text's sign, and the
// error says out of range; a malformed text stores nothing and returns first.
//
// The scan reads the text once and returns its pieces; the arithmetic reads the digits again.
// Significant digits below 2^24 and a decimal exponent within +-10 give one correctly rounded
// product or quotient of two exact words; below 2^64, with an exponent from -18 up, an integer
// or a quotient in two 64-bit words. Everything else is exact integer arithmetic on at most 18
// limbs of 32 bits, on the stack.
#include "ieee32/ieee32.h"

#include <stddef.h>
#include <stdint.h>

#include "big.hpp"
#include "decimal.hpp"
#include "forms.hpp"
#include "word.hpp"

using namespace ieee32::word;
using namespace ieee32::decimal;
namespace big = ieee32::big;

namespace {

// A halfway point between two neighbouring words (or between 0 and the smallest subnormal) is
// m * 2^k with m < 2^25 and -150 <= k <= 104: an integer of at most 39 digits, or m * 5^-k /
// 10^-k with at most 8 + 105 significant digits. The first 113 significant digits of a text and
// whether any later digit is non-zero therefore decide the rounding: between the truncated
// value and the next multiple of its last digit's unit lies no halfway point.
constexpr uint32_t significant_digits = 113;

// Magnitudes: a text of value 10^39 or more is beyond 2^128; one below 10^-46 is below 2^-150,
// half the smallest subnormal, and rounds to zero.
constexpr int64_t max_point = 39;
constexpr int64_t min_point = -45;

// An exponent stops growing here; with texts shorter than 10^17 characters no sum below can
// come near the 64-bit limits, and such exponents are far past either end of the range.
constexpr uint64_t exponent_limit = 100000000000000000;

constexpr char lower(char c) { return static_cast<char>(c | 0x20); }

// Whether [p, last) starts with `word` (lower case letters), in any case.
bool starts_with(const char *p, const char *last, const char *word) {
    for (; *word != '\0'; ++p, ++word) {
        if (p == last || lower(*p) != *word) return false;
    }
    return true;
}

// What the scan read: the digits run from begin to end, with the '.' (or, without one, the end
// of the integer digits) at point; the value is those digits times 10^exponent.
struct DecimalNumber {
    const char *begin, *point, *end;
    int64_t exponent;
};

// The digits, the '.', and an exponent that has a digit; returns where the number ends, or
// nullptr where there is no digit before or after the '.'.
const char *scan_decimal(const char *p, const char *last, DecimalNumber &number) {
    number.begin = p;
    while (p != last && digit_value(*p) <= 9) ++p;
    number.point = p;
    bool digits = p != number.begin;
    if (p != last && *p == '.') {
        const char *fraction = ++p;
        while (p != last && digit_value(*p) <= 9) ++p;
        digits = digits || p != fraction;
    }
    if (!digits) return nullptr;
    number.end = p;

    number.exponent = 0;
    if (p != last && lower(*p) == 'e') {
        const char *q = p + 1;
        const bool negative = q != last && *q == '-';
        if (q != last && (*q == '-' || *q == '+')) ++q;
        if (q != last && digit_value(*q) <= 9) {
            uint64_t e = 0;
            for (; q != last && digit_value(*q) <= 9; ++q) {
                if (e < exponent_limit) e = times_ten(e) + digit_value(*q);
            }
            number.exponent = negative ? -static_cast<int64_t>(e) : static_cast<int64_t>(e);
            p = q;
        }
    }
    return p;
}

struct Result {
    uint32_t word;  // without the sign
    int error;
};

// The word of q * 2^-s, for q in [2^25, 2^27) with bit 0 set where the exact quotient lay
// above q (sticky): bit 0 is at least two places below the last kept bit in either branch, so
// the fold is sound.
Result round_quotient(uint32_t q, int32_t s) {
    // value = q' * 2^-s with q' in (q - 1, q + 1): its leading bit, at p = 25 or 26, has weight
    // 2^(p - s).
    const int32_t lead = q >= (1u << 26) ? 26 : 25;
    const int32_t binary_exponent = lead - s;
    if (binary_exponent > 127) return {positive_infinity, IEEE32_RESULT_OUT_OF_RANGE};
    if (binary_exponent >= -126) {
        // Normal: 24 bits kept, p - 23 = 2 or 3 dropped; a carry to 2^24 and an exponent
        // field of 255 are pack's.
        const uint32_t r = round_to_nearest(q, static_cast<uint32_t>(lead - 23));
        const uint32_t w = pack(0, static_cast<uint32_t>(binary_exponent + 127), r);
        return {w, w == positive_infinity ? IEEE32_RESULT_OUT_OF_RANGE : IEEE32_OK};
    }
    // Subnormal: the unit is 2^-149, so the s - 149 bits of q below it are dropped (at least 3,
    // as s > lead + 126). Beyond 40 of them q < 2^27 lies below half a unit: the zero. A
    // rounding up to 2^23 is the smallest normal word, which the same bits encode.
    const auto drop = static_cast<uint32_t>(s - 149);
    const uint32_t r = drop > 40 ? 0 : round_to_nearest(uint64_t{q}, drop);
    return {r, r == 0 ? IEEE32_RESULT_OUT_OF_RANGE : IEEE32_OK};
}

// A 128-bit integer in two words, for the quotients of 64-bit significands.
struct Wide {
    uint64_t high, low;
};

// w * 2^k for k < 64.
constexpr Wide shifted(Wide w, uint32_t k) {
    if (k == 0) return w;
    return {(w.high << k) | (w.low >> (64 - k)), w.low << k};
}

constexpr bool at_least(Wide a, Wide b) { return a.high != b.high ? a.high > b.high : a.low >= b.low; }

constexpr Wide minus(Wide a, Wide b) { return {a.high - b.high - (a.low < b.low ? 1u : 0u), a.low - b.low}; }

constexpr uint32_t bit_length(uint64_t v) { return 64 - count_leading_zeros(v); }

// The word of d / 10^k = d / 5^k * 2^-k for 1 <= d < 2^64 and 1 <= k <= 18 (5^k < 2^42), as
// the limb path divides: d * 2^s given the bit length of 5^k * 2^26, so that q has 26 or 27
// bits, by 27 steps of compare and subtract against 5^k * 2^26. s lies in [-35, 67] (bit
// lengths 3 to 42 and 1 to 64), so every shift is below 64 bits a word and all values stay
// below 2^70.
Result divide_by_power_of_ten(uint64_t d, uint32_t k) {
    const uint64_t m = power_of_ten(k) >> k;  // 5^k
    const int32_t s = static_cast<int32_t>(bit_length(m)) + 26 - static_cast<int32_t>(bit_length(d));
    Wide n{0, d}, divisor{0, m};
    if (s >= 0) {
        n = s < 64 ? shifted(n, static_cast<uint32_t>(s)) : Wide{d << (s - 64), 0};
    } else {
        divisor = shifted(divisor, static_cast<uint32_t>(-s));
    }
    divisor = shifted(divisor, 26);
    uint32_t q = 0;
    for (int bit = 0; bit < 27; ++bit) {
        q <<= 1;
        if (at_least(n, divisor)) {
            n = minus(n, divisor);
            q |= 1;
        }
        n = shifted(n, 1);
    }
    q |= (n.high | n.low) != 0 ? 1u : 0u;
    return round_quotient(q, s + static_cast<int32_t>(k));
}

// The word nearest to digits * 10^e, e being the exponent of the last digit taken: one
// correctly rounded operation on exact words where that is possible, else the exact quotient.
Result nearest_word(const DecimalNumber &number) {
    // The first significant digit; none means a zero of the text's sign.
    const char *p = number.begin;
    while (p != number.end && (*p == '0' || *p == '.')) ++p;
    if (p == number.end) return {0, IEEE32_OK};

    // The value is 0.d1 d2 ... * 10^point_exponent, d1 the first significant digit.
    const int64_t point_exponent =
        (p < number.point ? number.point - p : -(p - number.point - 1)) + number.exponent;
    if (point_exponent > max_point) return {positive_infinity, IEEE32_RESULT_OUT_OF_RANGE};
    if (point_exponent < min_point) return {0, IEEE32_RESULT_OUT_OF_RANGE};

    // The first 113 significant digits as an integer D, nine at a time, and whether any digit
    // after them is non-zero.
    big::Big n;
    big::set_word(n, 0);
    uint32_t taken = 0;
    while (p != number.end && taken < significant_digits) {
        uint32_t group = 0, scale = 1;
        for (uint32_t g = 0; g < limb_digits && p != number.end && taken < significant_digits; ++p) {
            if (*p == '.') continue;
            group = group * 10 + digit_value(*p);
            scale *= 10;
            ++g;
            ++taken;
        }
        big::multiply_add(n, scale, group);
    }
    bool sticky = false;
    for (; p != number.end; ++p) sticky = sticky || (*p != '0' && *p != '.');
    // The value is (D + a fraction, non-zero exactly when sticky) * 10^e.
    const int64_t e = point_exponent - taken;

    // D < 2^24 and 10^|e| <= 10^10 are exact words, and D * 10^e is then a normal number: the
    // product or quotient, each correctly rounded, is the nearest word.
    if (n.count == 1 && n.limb[0] < hidden_bit << 1 && !sticky && e >= -10 && e <= 10) {
        const uint32_t d = ll_to_ieee32(static_cast<int64_t>(n.limb[0]));
        const uint32_t k = static_cast<uint32_t>(e < 0 ? -e : e);
        const uint32_t scale = power_of_ten_word(power_of_ten(k), k);
        return {e < 0 ? ieee32_div_u(d, scale) : ieee32_mul_u(d, scale), IEEE32_OK};
    }

    // D < 2^64 and no digit cut: an integer value below 2^64 is rounded as an integer; a
    // quotient by 10^k <= 10^18 is divided in two 64-bit words.
    if (n.count <= 2 && !sticky && e >= -static_cast<int64_t>(max_fraction_digits)) {
        uint64_t d = n.count == 2 ? (uint64_t{n.limb[1]} << 32) | n.limb[0] : n.limb[0];
        if (e < 0) return divide_by_power_of_ten(d, static_cast<uint32_t>(-e));
        int64_t i = 0;
        for (; i < e && d <= UINT64_MAX / 10; ++i) d = times_ten(d);
        if (i == e) return {ieee32::op::round_integer(0, d, 63 - count_leading_zeros(d)), IEEE32_OK};
    }

    // value = N / M * 2^e with N = D * 5^max(e, 0) < 10^39 and M = 5^max(-e, 0) <= 5^158 < 2^368
    // (e >= min_point - 113): the power of two of 10^e goes to the exponent.
    big::Big m;
    big::set_word(m, 1);
    if (e >= 0) {
        big::multiply_by_power_of_five(n, static_cast<uint32_t>(e));
    } else {
        big::multiply_by_power_of_five(m, static_cast<uint32_t>(-e));
    }

    // q = floor(N * 2^s / M) in [2^25, 2^27): N * 2^s is given the bit length of M * 2^26
    // (either N or M is shifted), so that the quotient has 26 or 27 bits. The 27 quotient bits
    // come one at a time by compare and subtract against M * 2^26, with the rest below 2 M * 2^26
    // throughout: below 2^(368 + 27), within the limbs.
    const int32_t s = static_cast<int32_t>(big::bit_length(m)) + 26 - static_cast<int32_t>(big::bit_length(n));
    if (s >= 0) {
        big::shift_left(n, static_cast<uint32_t>(s));
    } else {
        big::shift_left(m, static_cast<uint32_t>(-s));
    }
    big::shift_left(m, 26);
    uint32_t q = 0;
    for (int bit = 0; bit < 27; ++bit) {
        q <<= 1;
        if (big::at_least(n, m)) {
            big::subtract(n, m);
            q |= 1;
        }
        big::shift_left(n, 1);
    }
    q |= (n.count != 0 || sticky) ? 1u : 0u;
    return round_quotient(q, s - static_cast<int32_t>(e));
}

}  // namespace

ieee32_from_chars_result ieee32_from_chars(const char *first, const char *last, uint32_t *value) {
    const char *p = first;
    const bool negative = p != last && *p == '-';
    if (p != last && (*p == '-' || *p == '+')) ++p;  // one sign at most
    const uint32_t sign = negative ? sign_bit : 0;

    // The words, in any case; the longer spelling of the infinity where it is there.
    if (starts_with(p, last, "inf")) {
        *value = sign | positive_infinity;
        return {starts_with(p, last, "infinity") ? p + 8 : p + 3, IEEE32_OK};
    }
    if (starts_with(p, last, "nan")) {
        // "nan(" letters, digits, '_' ")" is taken whole; without the ')' only "nan" is.
        const char *end = p + 3;
        if (end != last && *end == '(') {
            const char *q = end + 1;
            while (q != last && (digit_value(*q) <= 9 || (lower(*q) >= 'a' && lower(*q) <= 'z') || *q == '_')) ++q;
            if (q != last && *q == ')') end = q + 1;
        }
        *value = canonical_nan;
        return {end, IEEE32_OK};
    }

    DecimalNumber number;
    const char *end = scan_decimal(p, last, number);
    if (end == nullptr) return {first, IEEE32_INVALID_ARGUMENT};  // no digit: nothing stored
    const Result r = nearest_word(number);
    *value = sign | r.word;
    return {end, r.error};
}
