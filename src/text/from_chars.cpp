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
// The scan reads the text once and returns the first 18 significant digits as an integer w,
// the exponent q of the last of them, and whether any later digit is non-zero. w * 10^q is
// rounded from one product of w and a 64-bit significand of 10^q from the table of powers;
// where the product's truncation could put it on the wrong side of a halfway point, or where
// the text had more digits than w holds and w and w + 1 round apart, the digits are read again
// and compared with that halfway point in exact integer arithmetic on at most 18 limbs of 32
// bits, on the stack.
#include "ieee32/ieee32.h"

#include <stddef.h>
#include <stdint.h>

#include "../core/primitives.hpp"
#include "../core/word.hpp"
#include "big.hpp"
#include "decimal.hpp"
#include "digits.hpp"
#include "ten_powers.hpp"

using namespace ieee32::word;
using namespace ieee32::decimal;
namespace big = ieee32::big;

namespace {

// A halfway point between two neighbouring words (or between 0 and the smallest subnormal) is
// m * 2^k with m < 2^25 and -150 <= k <= 104: an integer of at most 39 digits, or m * 5^-k /
// 10^-k with at most 8 + 105 significant digits. The first 113 significant digits of a text and
// whether any later digit is non-zero therefore decide the comparison with one: between the
// truncated value and the next multiple of its last digit's unit lies no halfway point.
constexpr uint32_t significant_digits = 113;

// Magnitudes: a text of value 10^39 or more is beyond 2^128; one below 10^-46 is below 2^-150,
// half the smallest subnormal, and rounds to zero.
constexpr int64_t max_point = 39;
constexpr int64_t min_point = -45;

// The digits that the product takes, two groups of nine: w < 10^18. With the value
// 0.d1 d2 ... * 10^point, point within the limits above, w's last digit is 10^q with q in
// [min_point - 18, max_point - 1]: within the table.
constexpr uint32_t product_digits = 2 * limb_digits;
static_assert(min_point - product_digits >= ieee32::detail::ten_powers_first && max_point - 1 <= ieee32::detail::ten_powers_last);

// An exponent stops growing here; with texts shorter than 10^17 characters no sum below can
// come near the 64-bit limits, and such exponents are far past either end of the range.
constexpr uint64_t exponent_limit = 100000000000000000;

constexpr char lower(char c) { return static_cast<char>(c | 0x20); }

// The significant digits as the scan takes them: the first nine in one 32-bit group, the
// next nine in another (10^9 < 2^32), so that each digit costs a 32-bit multiply by ten; of
// the rest only whether one is non-zero.
struct Significand {
    uint32_t high, group, taken;
    bool truncated;

    // Inlined into both loops of the scan: a call per digit would cost a Cortex-M0 more than
    // the digit itself.
    [[gnu::always_inline]] void take(uint32_t d) {
        if (taken < limb_digits) {  // the common case, one test: most texts have nine or fewer
            group = group * 10 + d;
            ++taken;
            return;
        }
        if (taken == product_digits) {
            truncated = truncated || d != 0;
            return;
        }
        if (taken == limb_digits) {
            high = group;
            group = 0;
        }
        group = group * 10 + d;
        ++taken;
    }

    // w < 10^18: the first group, or both joined in one product of two words.
    uint64_t value() const {
        return taken <= limb_digits ? group : multiply_words(high, small_power_of_ten(taken - limb_digits)) + group;
    }
};

// What the scan read: the digits run to end, the first significant one at start (for a zero,
// start is where the digits end), with the '.' (or, without one, the end of the integer
// digits) at point; the value is those digits times 10^exponent. digits holds the first 18
// significant ones.
struct DecimalNumber {
    const char *start, *point, *end;
    int64_t exponent;
    Significand digits;
};

// The digits, the '.', and an exponent that has a digit; returns where the number ends, or
// nullptr where there is no digit before or after the '.'. One pass: leading zeros are
// skipped, every other digit taken.
const char *scan_decimal(const char *p, const char *last, DecimalNumber &number) {
    const char *const begin = p;
    Significand digits = {0, 0, 0, false};  // a local, so that it can live in registers
    while (p != last && *p == '0') ++p;
    number.start = p;
    for (uint32_t d; p != last && (d = digit_value(*p)) <= 9; ++p) digits.take(d);
    number.point = p;
    if (p != last && *p == '.') {
        ++p;
        if (digits.taken == 0) {
            while (p != last && *p == '0') ++p;
            number.start = p;
        }
        for (uint32_t d; p != last && (d = digit_value(*p)) <= 9; ++p) digits.take(d);
        if (p - begin == 1) return nullptr;  // a '.' alone
    } else if (p == begin) {
        return nullptr;
    }
    number.end = p;
    number.digits = digits;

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

// The error of a rounded word: the infinity, or a zero from a value that was not zero, are
// out of range.
constexpr Result finished(uint32_t w) {
    return {w, w == positive_infinity || w == 0 ? IEEE32_RESULT_OUT_OF_RANGE : IEEE32_OK};
}

// The word nearest to w * 10^q, or, where the product cannot tell, the word below it with
// `ambiguous` set: the nearest word is then that one or the next. Both in one word, the flag
// in the sign bit's place (the word is a magnitude), so that it comes back in a register.
struct Rounded {
    uint32_t bits;
    constexpr uint32_t word() const { return bits & ~sign_bit; }
    constexpr bool ambiguous() const { return (bits & sign_bit) != 0; }
};

constexpr Rounded rounded(uint32_t word, bool ambiguous) { return {ambiguous ? word | sign_bit : word}; }

// For 1 <= w < 2^64 and q within the table. With m = w * 2^z normalised to [2^63, 2^64) and
// t = significand(q), 10^q = t * 2^(b - 63) * (1 + d), 0 <= d < 2^-63 (b = binary_exponent(q)):
//   w * 10^q = (m * t) * 2^(b - 63 - z) * (1 + d) = (H + L / 2^64 + c) * 2^g, g = b + 1 - z,
// with H, L the product's high and low words and 0 <= c < m * t * d / 2^64 < 1; c = 0 for
// q = 0..27, whose significands are exact, and c > 0 for every other q (no other power of
// ten is a binary fraction of 64 bits). H >= 2^62, its leading bit at 62 + top.
//
// The true value lies in [H, H + 2) * 2^g, so rounding H with L and c as sticky bits is exact
// unless a halfway point lies at (H + 1) * 2^g, where H and the true value can fall on opposite
// sides: then H's dropped bits are half a unit less one. Where c = 0 the product is exact and
// nothing is ambiguous. (10^27 = 5^27 * 2^27 with 5^27 < 2^63 is the last exact power.)
static_assert(ieee32::powers::significand(27) == 2 * 7450580596923828125u);
Rounded round_product(uint64_t w, int32_t q) {
    // The normalising shift in 32 bits where w's high word is 0, as for most texts.
    const uint32_t z = count_leading_zeros(w);
    const uint64_t m = w >> 32 != 0 ? w << z : uint64_t{static_cast<uint32_t>(w) << (z - 32)} << 32;
    const ieee32::word::WideProduct p = multiply_64(m, ieee32::powers::significand(q));
    const auto high = static_cast<uint32_t>(p.high >> 32), low = static_cast<uint32_t>(p.high);
    const uint32_t top = high >> 31;
    const int32_t g = ieee32::powers::binary_exponent(q) + 1 - static_cast<int32_t>(z);
    const int32_t lead = 62 + static_cast<int32_t>(top) + g;  // 2^lead <= value < 2^(lead + 1)
    if (lead > 127) return rounded(positive_infinity, false);

    // The bits of H below the result's last place: 24 kept from the leading bit in the normal
    // range, below it those down to 2^-149. From 64 + top dropped bits on the value is at most
    // 2^-150, which rounds to zero (a tie there goes to the even zero). So H's low word and
    // s = 7 + top .. 32 bits of its high word are dropped:
    //   | high: kept, 32 - s bits | high: s bits | low: 32 bits | L | c |
    const int32_t drop = lead >= -126 ? 39 + static_cast<int32_t>(top) : -149 - g;
    if (drop >= 64 + static_cast<int32_t>(top)) return rounded(0, false);
    const auto s = static_cast<uint32_t>(drop) - 32;
    const uint32_t kept = (high >> 1) >> (s - 1);  // s - 1 < 32
    const bool exact = q >= 0 && q <= 27;

    // Dropped bits of half a unit less one (the high word plus 1 has its s bits at half a unit,
    // and the low word is all ones): the word below, kept as it is.
    const bool ambiguous = !exact && low == 0xFFFFFFFFu && (high + 1) << (32 - s) == 0x80000000u;

    // Else the dropped bits left-aligned, everything below the high word folded into bit 0
    // (sticky), which is free unless s = 32; a set bit 0 there is no tie either way.
    const uint32_t rest = (high << (32 - s)) | (low != 0 || p.low != 0 || !exact ? 1u : 0u);
    const uint32_t r = ambiguous ? kept : round_to_nearest_split(kept, rest);
    // A carry to 2^24 and an exponent field of 255 are pack's, a subnormal's bits the word.
    return rounded(pack_rounded(0, lead + 127, r), ambiguous);
}

// The word nearest to the text's exact value x, where it is b or the word after b: x compared
// with the halfway point between them. p is the first significant digit, with the value
// 0.d1 d2 ... * 10^point; reached only for x in [2^-150, 2^128].
// Kept out of line: inlined, its limbs and loops leave the common path fewer registers on a
// Cortex-M0.
[[gnu::noinline]] Result nearest_by_comparison(const char *p, const char *end, int64_t point, uint32_t b) {
    // The first 113 significant digits as an integer D, nine at a time, and whether any digit
    // after them is non-zero.
    big::Big a;
    big::set_word(a, 0);
    uint32_t taken = 0;
    while (p != end && taken < significant_digits) {
        const uint32_t left = significant_digits - taken;
        taken += big::append_digits(a, p, end, left < limb_digits ? left : limb_digits);
    }
    bool sticky = false;
    for (; p != end; ++p) sticky = sticky || (*p != '0' && *p != '.');
    // x = (D + a fraction, non-zero exactly when sticky) * 10^e.
    const int64_t e = point - taken;
    // The halfway point (2m + 1) * 2^(k - 1) for b = m * 2^k, the subnormals' k being -149.
    const uint32_t field = exponent_field(b);
    const uint32_t m = field != 0 ? significand(b) : fraction(b);
    const int32_t k = static_cast<int32_t>(field != 0 ? field : 1) - 150;
    big::Big h;
    big::set_word(h, 2 * m + 1);

    // D * 5^e * 2^e against (2m + 1) * 5^-e * 2^(k - 1): the powers of five go to the side
    // whose exponent they make positive, and the side of the larger power of two is shifted
    // by the difference. With D < 10^113 and -158 <= e <= 38 both sides stay below 2^395.
    if (e >= 0) {
        big::multiply_by_power_of_five(a, static_cast<uint32_t>(e));
    } else {
        big::multiply_by_power_of_five(h, static_cast<uint32_t>(-e));
    }
    const int64_t shift = e - (k - 1);
    if (shift >= 0) {
        big::shift_left(a, static_cast<uint32_t>(shift));
    } else {
        big::shift_left(h, static_cast<uint32_t>(-shift));
    }
    // Above the halfway point the next word, below it b, at it the even one of the two.
    const bool above = big::at_least(a, h) && (sticky || !big::at_least(h, a) || (b & 1) != 0);
    return finished(above ? b + 1 : b);
}

// The word nearest to the text's value.
Result nearest_word(const DecimalNumber &number) {
    const Significand &digits = number.digits;
    if (digits.taken == 0) return {0, IEEE32_OK};  // every digit 0: a zero of the text's sign

    // The value is 0.d1 d2 ... * 10^point, d1 the first significant digit.
    const char *const p = number.start;
    const int64_t point = (p < number.point ? number.point - p : -(p - number.point - 1)) + number.exponent;
    if (point > max_point) return {positive_infinity, IEEE32_RESULT_OUT_OF_RANGE};
    if (point < min_point) return {0, IEEE32_RESULT_OUT_OF_RANGE};

    // x = (w + f) * 10^q with 0 <= f < 1, and f != 0 exactly when a digit after w's is not 0.
    const uint64_t w = digits.value();
    const auto q = static_cast<int32_t>(point - digits.taken);

    Rounded r = round_product(w, q);
    // With digits cut, x lies strictly between w * 10^q and (w + 1) * 10^q; where both round
    // alike so does x. Else x is near the one halfway point between them, within a 10^-17th of
    // either bound, so the word below either one is the one below x too.
    if (digits.truncated && !r.ambiguous()) {
        const Rounded up = round_product(w + 1, q);
        if (up.ambiguous() || up.word() != r.word()) r = rounded(up.ambiguous() ? up.word() : r.word(), true);
    }
    // Without the flag the bits are the word.
    return r.ambiguous() ? nearest_by_comparison(p, number.end, point, r.word()) : finished(r.bits);
}

}  // namespace

ieee32_from_chars_result ieee32_from_chars(const char *first, const char *last, uint32_t *value) {
    const char *p = first;
    const bool negative = p != last && *p == '-';
    if (p != last && (*p == '-' || *p == '+')) ++p;  // one sign at most
    const uint32_t sign = negative ? sign_bit : 0;

    // The words, in any case; the longer spelling of the infinity where it is there. A digit
    // or a '.' starts neither.
    const bool word = p != last && digit_value(*p) > 9 && *p != '.';
    if (word && starts_with(p, last, "inf", 0x20)) {
        *value = sign | positive_infinity;
        return {starts_with(p, last, "infinity", 0x20) ? p + 8 : p + 3, IEEE32_OK};
    }
    if (word && starts_with(p, last, "nan", 0x20)) {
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
