// SPDX-License-Identifier: MIT
// str_to_ieee32: a decimal text read into a binary32 word.
//
// Grammar: leading spaces (0x20 only); then one of the words NaN, nan, Inf, inf, -Inf, -inf
// (matched as prefixes, what follows is not read), or an optional '+' or '-', integer digits,
// and an optional '.' followed by at least one digit; a number needs a digit before or after
// the '.'. Reading stops at the first character that cannot continue the number; there is no
// exponent part. A malformed text gives 0x7FC00000, without a sign.
//
// Value: with I the integer digits, F the first k <= 18 fraction digits and D = 10^k, each a
// 64-bit integer converted by ll_to_ieee32, the result is I + F * (1 / D), each operation
// rounded to nearest even, with the sign of the text set last. It is therefore not always the
// nearest binary32 value. Integer digits beyond what a signed 64-bit integer holds are counted
// and scale the integer part by powers of ten (up to the infinity of the text's sign);
// fraction digits after the 18th weigh below 10^-18 and are ignored.
#include "ieee32/ieee32.h"

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "decimal.hpp"
#include "forms.hpp"
#include "word.hpp"

using namespace ieee32::word;
using namespace ieee32::decimal;

namespace {

constexpr uint64_t largest_integer = 9223372036854775807u;  // INT64_MAX

// What the scan read of a number.
struct Number {
    bool negative;
    uint64_t integer;   // the leading integer digits, as many as a signed 64-bit integer holds
    uint64_t dropped;   // how many integer digits followed those
    uint64_t fraction;  // the first k fraction digits
    uint32_t k;
};

// The integer and fraction digits after the sign. Returns false where there is neither an
// integer digit nor a '.' followed by a digit.
bool scan_number(const char *text, Number &number) {
    // The first 18 integer digits cannot overflow a signed 64-bit integer; from the 19th on
    // each is checked, and once one does not fit, it and every digit after it are counted.
    size_t count = 0;
    number.integer = read_digits(text, count, unchecked_integer_digits);
    number.dropped = 0;
    if (count == unchecked_integer_digits) {
        for (uint32_t d = digit_value(text[count]); d <= 9; d = digit_value(text[++count])) {
            // integer * 10 + d <= INT64_MAX, without a 64-bit division.
            const bool fits = number.integer < largest_integer / 10 ||
                              (number.integer == largest_integer / 10 && d <= largest_integer % 10);
            if (number.dropped == 0 && fits) {
                number.integer = times_ten(number.integer) + d;
            } else {
                ++number.dropped;
            }
        }
    }
    const bool digits = count != 0;
    text += count;

    // Fraction digits: the first 18 only, so that 10^k fits; the rest weigh below 10^-18 and
    // are not read (nothing after them is).
    number.fraction = 0;
    number.k = 0;
    if (text[0] == '.' && digit_value(text[1]) <= 9) {
        size_t k = 0;
        number.fraction = read_digits(text + 1, k, max_fraction_digits);
        number.k = static_cast<uint32_t>(k);
        return true;
    }
    return digits;
}

// I + F * (1 / D) in binary32, with the sign set last.
uint32_t value_of(const Number &number) {
    uint32_t whole = ll_to_ieee32(static_cast<int64_t>(number.integer));
    for (uint64_t dropped = number.dropped; dropped > 0 && !is_infinity(whole);) {
        const auto step = static_cast<uint32_t>(dropped < max_fraction_digits ? dropped : max_fraction_digits);
        whole = ieee32_mul_u(whole, power_of_ten_word(power_of_ten(step), step));
        dropped -= step;
    }

    // Without fraction digits F * (1 / D) is +0 and the sum is the integer part itself; with an
    // integer part of +0 the sum is the product itself (0 + b is b, bit for bit).
    uint32_t sum = whole;
    if (number.k > 0) {
        const uint32_t fw = ll_to_ieee32(static_cast<int64_t>(number.fraction));
        const uint32_t dw = power_of_ten_word(power_of_ten(number.k), number.k);
        const uint32_t product = ieee32_mul_u(fw, ieee32_inv_u(dw));
        sum = whole == 0 ? product : ieee32_add_u(whole, product);
    }
    return magnitude(sum) | (number.negative ? sign_bit : 0);
}

}  // namespace

uint32_t str_to_ieee32(const char *text) {
    if (*text == '\0') return canonical_nan;  // empty text
    while (*text == ' ') ++text;              // blanks are spaces alone
    const char first = *text;

    // The words, compared only where the character after an optional '-' is one of N n I i.
    // Numbers of either sign pass this test without a branch on the sign, which mixed data
    // would mispredict; a '-' before N or n costs a few comparisons and is malformed anyway.
    const char lead = text[first == '-' ? 1 : 0];
    if ((lead | 0x20) == 'n' || (lead | 0x20) == 'i') {
        struct Word {
            const char *prefix;
            uint32_t value;
        };
        static constexpr Word words[] = {{"NaN", canonical_nan},      {"nan", canonical_nan},
                                         {"Inf", positive_infinity},  {"inf", positive_infinity},
                                         {"-Inf", negative_infinity}, {"-inf", negative_infinity}};
        for (const Word &w : words) {
            if (strncmp(text, w.prefix, strlen(w.prefix)) == 0) return w.value;
        }
    }

    Number number;
    number.negative = first == '-';
    text += first == '+' || first == '-' ? 1 : 0;  // one sign at most
    if (!scan_number(text, number)) return canonical_nan;  // no digit before or after the '.'
    return value_of(number);
}
