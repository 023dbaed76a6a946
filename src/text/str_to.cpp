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
// nearest binary32 value. An integer part of more than 18 digits is read exactly and rounded
// once, so I is always the nearest word to the integer part (+inf from FLT_MAX plus half a
// unit on); fraction digits after the 18th weigh below 10^-18 and are ignored.
#include "ieee32/ieee32.h"

#include <stddef.h>
#include <stdint.h>

#include "../core/word.hpp"
#include "big.hpp"
#include "decimal.hpp"
#include "digits.hpp"

using namespace ieee32::word;
using namespace ieee32::decimal;

namespace {

// What the scan read of a number.
struct Number {
    bool negative;
    uint64_t integer;      // the value of the integer digits, or of the first 18 of more
    const char *digits;    // the integer digits
    size_t integer_count;  // how many
    uint64_t fraction;     // the first k fraction digits
    uint32_t k;
};

// The integer and fraction digits after the sign. Returns false where there is neither an
// integer digit nor a '.' followed by a digit.
bool scan_number(const char *text, Number &number) {
    // Any 18 digits fit a 64-bit accumulator; the digits of a longer integer part after the
    // 18th are only counted here, and read exactly by value_of.
    size_t count = 0;
    number.digits = text;
    number.integer = read_digits(text, count, unchecked_integer_digits);
    if (count == unchecked_integer_digits) {
        while (digit_value(text[count]) <= 9) ++count;
    }
    number.integer_count = count;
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

// The nearest word to an integer of more than 18 digits, from its exact value: the first 18
// digits' value, then the rest nine at a time. A value that reaches 2^128 is +inf, as is every
// value that more digits make of it; below, rounding at FLT_MAX plus half a unit or above carries
// into the infinity's exponent field. Leading zeros count among the digits, so the value may be
// small, or 0. Kept out of line: a rare path, whose limbs, inlined, would cost the common one.
[[gnu::noinline]] uint32_t long_integer_word(uint64_t first, const char *digits, size_t count) {
    ieee32::big::Big x;
    ieee32::big::set_words(x, first);
    for (const char *p = digits, *const end = digits + count; p != end;) {
        ieee32::big::append_digits(x, p, end, limb_digits);
        if (x.count > 4) return positive_infinity;  // x >= 2^128
    }
    return ieee32::big::round_integer(x);
}

// I + F * (1 / D) in binary32, with the sign set last.
uint32_t value_of(const Number &number) {
    const uint32_t whole = number.integer_count <= unchecked_integer_digits
                               ? ll_to_ieee32(static_cast<int64_t>(number.integer))
                               : long_integer_word(number.integer, number.digits + unchecked_integer_digits,
                                                   number.integer_count - unchecked_integer_digits);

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
            if (starts_with(text, nullptr, w.prefix, 0)) return w.value;  // case as written
        }
    }

    Number number;
    number.negative = first == '-';
    text += first == '+' || first == '-' ? 1 : 0;  // one sign at most
    if (!scan_number(text, number)) return canonical_nan;  // no digit before or after the '.'
    return value_of(number);
}
