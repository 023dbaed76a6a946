// SPDX-License-Identifier: MIT
// str_to_ieee32: a decimal text read into a binary32 word.
//
// Grammar: leading spaces (0x20 only); then one of the words NaN, nan, Inf, inf, -Inf, -inf
// (matched as prefixes, what follows is not read), or an optional '+' or '-', integer digits,
// and an optional '.' followed by at least one digit; a number needs a digit before or after
// the '.'. Reading stops at the first character that cannot continue the number; there is no
// exponent part. A malformed text gives 0x7FC00000, without a sign.
//
// Value: with I the integer digits, F the first k <= 18 fraction digits and D = 10^k, each
// rounded once to the nearest word (ll_to_ieee32's, for a 64-bit integer), the result is
// I + F * (1 / D), each operation rounded to nearest even (1 / D as ieee32_inv_u rounds it),
// with the sign of the text set last. It is therefore not always the nearest binary32 value.
// An integer part of any length is read exactly and rounded once, so I is always the nearest
// word to the integer part (+inf from FLT_MAX plus half a unit on); fraction digits after the
// 18th weigh below 10^-18 and are ignored.
#include "ieee32/ieee32.h"

#include <stddef.h>
#include <stdint.h>

#include "../core/primitives.hpp"
#include "../core/round.hpp"
#include "../core/word.hpp"
#include "decimal.hpp"
#include "digits.hpp"

using namespace ieee32::word;
using namespace ieee32::decimal;

namespace {

// A run of digits as the scan read it: where it starts, how many, and the value of the first
// seven (below 2^24: its word is exact) where there are no more.
struct Run {
    const char *digits;
    size_t count;
    uint32_t value;
};

// The digits from p on, at most `limit` of them; the value is taken of the first seven only.
Run scan_digits(const char *p, size_t limit) {
    size_t count = 0;
    uint32_t value = 0;
    for (uint32_t d; count < limit && (d = digit_value(p[count])) <= 9; ++count) {
        if (count < 7) value = value * 10 + d;
    }
    return {p, count, value};
}

// The nearest word to the integer of the digits [p, p + count), from its exact value in four
// 32-bit words (digits.hpp); a value that reaches 2^128 is +inf. Leading zeros count among the
// digits, so the value may be small, or 0. Out of line: the runs of more than seven digits,
// rare.
[[gnu::noinline]] uint32_t long_digits_word(const char *p, size_t count) {
    Words128 x;
    if (!long_integer(p, count, x)) return positive_infinity;  // x >= 2^128
    const uint32_t *const w = x.word;

    // Below 2^63 ll_to_ieee32 rounds it. Else its two top words (the higher one not 0) halved
    // to 63 bits, with everything below them folded into bit 0: at least 31 significant bits, so
    // that bit lies below the rounding, which ll_to_ieee32 makes; the word is then scaled by the
    // bits dropped, and past exponent field 254 it is the infinity (FLT_MAX plus half a unit and
    // more rounds there).
    uint32_t top = 3;
    while (top > 1 && w[top] == 0) --top;
    if (top == 1 && w[1] >> 31 == 0) return ll_to_ieee32(static_cast<int64_t>((uint64_t{w[1]} << 32) | w[0]));
    bool sticky = (w[top - 1] & 1) != 0;
    for (uint32_t i = 0; i + 1 < top; ++i) sticky = sticky || w[i] != 0;
    const uint64_t kept = ((uint64_t{w[top]} << 32) | w[top - 1]) >> 1;
    const uint32_t word = ll_to_ieee32(static_cast<int64_t>(kept | (sticky ? 1u : 0u)));
    const uint32_t scale = 32 * (top - 1) + 1;
    return exponent_field(word) + scale > max_exponent_field ? positive_infinity : word + (scale << 23);
}

// The nearest word to a run's integer: exact from its value up to seven digits (normalised by
// the leading-zero search), else from all its digits.
uint32_t run_word(const Run &run) {
    if (run.count > 7) return long_digits_word(run.digits, run.count);
    if (run.value == 0) return 0;
    const Normalised v = normalise(run.value);
    return pack(0, 31 - v.shift + exponent_bias, v.m >> 8);
}

}  // namespace

uint32_t str_to_ieee32(const char *text) {
    if (*text == '\0') return canonical_nan;  // empty text
    while (*text == ' ') ++text;              // blanks are spaces alone
    const char first = *text;

    // The words: NaN and nan (a '-' before them is malformed, the same NaN), Inf and inf after
    // an optional '-', each in the case written, matched as prefixes.
    const char *const w = text + (first == '-' ? 1 : 0);
    if ((w[0] == 'N' || w[0] == 'n') && w[1] == 'a' && w[2] == w[0]) return canonical_nan;
    if ((w[0] == 'I' || w[0] == 'i') && w[1] == 'n' && w[2] == 'f') {
        return first == '-' ? negative_infinity : positive_infinity;
    }

    const bool negative = first == '-';
    text += first == '+' || first == '-' ? 1 : 0;  // one sign at most

    // The integer digits, any number of them; then the fraction digits, the first 18 only, so
    // that 10^k fits (the rest weigh below 10^-18 and are not read, nor anything after them).
    const Run integer = scan_digits(text, SIZE_MAX);
    text += integer.count;
    const Run fraction = scan_digits(text + 1, text[0] == '.' ? max_fraction_digits : 0);
    if (integer.count == 0 && fraction.count == 0) return canonical_nan;  // no digit before or after the '.'

    // I + F * (1 / D): without fraction digits F * (1 / D) is +0 and the sum is the integer part
    // itself; with an integer part of +0 the sum is the product itself (0 + b is b, bit for bit).
    const uint32_t whole = run_word(integer);
    uint32_t sum = whole;
    if (fraction.count > 0) {
        const uint32_t product = ieee32_mul_u(run_word(fraction), ieee32_inv_u(ten_powers.word[fraction.count]));
        sum = whole == 0 ? product : ieee32_add_u(whole, product);
    }
    return magnitude(sum) | (negative ? sign_bit : 0);
}
