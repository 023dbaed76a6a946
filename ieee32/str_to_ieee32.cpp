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

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "ieee32/fields.hpp"
#include "ieee32/steps.hpp"

using namespace ieee32::fields;
namespace steps = ieee32::steps;

namespace {

constexpr uint64_t largest_integer = 9223372036854775807u;  // INT64_MAX

// A decimal digit's value; every other character gives a value above 9 (unsigned wrap-around
// for those below '0'), so one comparison both tests for a digit and reads it.
uint32_t digit_value(char c) { return uint32_t{static_cast<unsigned char>(c)} - uint32_t{'0'}; }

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
            if (std::strncmp(text, w.prefix, std::strlen(w.prefix)) == 0) return w.value;
        }
    }

    text += first == '+' || first == '-' ? 1 : 0;  // one sign at most

    // Integer digits: the first 18 cannot overflow a signed 64-bit integer; from the 19th on
    // each is checked, and once one does not fit, it and every digit after it are counted.
    uint64_t integer = 0;
    size_t count = 0;
    for (; count < 18; ++count) {
        const uint32_t d = digit_value(text[count]);
        if (d > 9) break;
        integer = integer * 10 + d;
    }
    uint64_t dropped = 0;
    if (count == 18) {
        for (uint32_t d = digit_value(text[count]); d <= 9; d = digit_value(text[++count])) {
            if (dropped == 0 && integer <= (largest_integer - d) / 10) {
                integer = integer * 10 + d;
            } else {
                ++dropped;
            }
        }
    }
    const bool digits = count != 0;
    text += count;

    // Fraction digits: the first 18 only, so that 10^k fits; the rest weigh below 10^-18 and
    // are not read (nothing after them is).
    uint64_t fraction = 0;
    uint32_t k = 0;
    uint64_t scale = 1;  // 10^k
    if (text[0] == '.' && digit_value(text[1]) <= 9) {
        ++text;
        for (; k < max_fraction_digits; ++k) {
            const uint32_t d = digit_value(text[k]);
            if (d > 9) break;
            fraction = fraction * 10 + d;
            scale *= 10;
        }
    } else if (!digits) {
        return canonical_nan;  // neither an integer digit nor '.' and a digit
    }

    uint32_t whole = steps::ll_to(static_cast<int64_t>(integer));
    while (dropped > 0 && !is_infinity(whole)) {
        const auto step = static_cast<uint32_t>(std::min<uint64_t>(dropped, 18));
        whole = steps::mul(whole, steps::power_of_ten_word(power_of_ten(step), step));
        dropped -= step;
    }

    // Without fraction digits F * (1 / D) is +0 and the sum is the integer part itself; with an
    // integer part of +0 the sum is the product itself (0 + b is b, bit for bit).
    uint32_t sum = whole;
    if (k > 0) {
        const uint32_t fw = steps::ll_to(static_cast<int64_t>(fraction));
        const uint32_t dw = steps::power_of_ten_word(scale, k);
        const uint32_t product = steps::mul(fw, steps::inv(dw));
        sum = whole == 0 ? product : steps::add(whole, product);
    }
    return magnitude(sum) | (first == '-' ? sign_bit : 0);
}
