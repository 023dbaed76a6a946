// SPDX-License-Identifier: MIT
// ieee32_to_str: a binary32 word as fixed-point decimal text in the caller's buffer.
//
// Text: an optional '-' (every word with the sign bit set, -0 included), the integer part
// zero-padded to max(min_width, 1) digits, then, for n = min(frac_digits, 18) > 0, a '.' and
// exactly n fraction digits. NaN is "NaN", the infinities "Inf" and "-Inf".
//
// Rounding is done in binary32 by this library's own functions: T = |x| * 10^n + 0.5, each
// step rounded to nearest even, truncated to an integer v whose last n decimal digits are the
// fraction digits and whose leading ones the integer digits. So the digits are those of the
// rounded product, halves of the last digit go away from zero, and only about seven
// significant digits follow x. Where T reaches 2^63, the integer part of |x| is written exactly
// instead, up to its 39 digits, and the fraction digits come from the fractional part of |x|
// through the same multiply, add and truncate, carrying into the integer part when they reach
// 10^n.
//
// Buffer: nothing at or beyond buf[size] is written and the text is always NUL-terminated
// (size 0 leaves buf untouched and returns 0). A short buffer holds the longest prefix of the
// text that fits. The return is size when the integer digits were cut, else strlen(buf); a
// fraction cut short is just a shorter text, down to the '.' or to the integer digits alone.
//
// The digits are written here, not by the C library: firmware C libraries differ in which
// printf conversions they have, and this needs no division.
#include "ieee32/ieee32.h"

#include <stddef.h>
#include <stdint.h>

#include "../core/word.hpp"
#include "decimal.hpp"
#include "digits.hpp"
#include "output.hpp"

using namespace ieee32::word;
using namespace ieee32::decimal;
using ieee32::text::Output;  // the buffer rules, shared with the exact formatters

namespace {

// The digits of |x| to n fraction digits: the integer digits without leading zeros ("0" for
// none) and exactly n fraction digits, both inside `text`.
struct Digits {
    char text[max_limb_text + max_fraction_digits];
    const char *integer;
    size_t integer_length;
    const char *fraction;
};

// The n fraction digits of f < 10^n, zero-padded, backwards from end.
char *write_fraction_backwards(char *end, const Limbs &f, uint32_t n) {
    char *start = write_limbs_backwards(end, f);
    while (end - start < static_cast<ptrdiff_t>(n)) *--start = '0';
    return start;
}

Digits digits_of(uint32_t x, uint32_t n) {
    Digits d;
    char *const end = d.text + sizeof d.text;
    // Exact up to 10^10; rounded above, while the digits below are the exact integer's.
    const uint32_t scale_word = power_of_ten_word(power_of_ten(n), n);

    const uint32_t t = ieee32_add_u(ieee32_mul_u(x, scale_word), one_half);
    if (t < two_to_63) {
        // v = trunc(T): its last n digits are the fraction, zero-padded when v has fewer.
        // Padded to n + 1 digits, so that at least one is an integer digit; the writer adds no
        // other leading zeros.
        const char *start = write_fraction_backwards(end, integer_limbs(t), n + 1);
        d.integer = start;
        d.integer_length = static_cast<size_t>(end - start) - n;
        d.fraction = end - n;
        return d;
    }

    // |x| * 10^n does not fit: |x| >= 2^63 / 10^18 > 9, so x - trunc(x) is exact (it keeps
    // only low bits of x) and its scaled value stays below 10^n * (1 + 2^-24).
    Limbs integer = integer_limbs(x);
    uint32_t rest = 0;
    if (exponent_field(x) < integer_field) {
        const uint32_t whole = ll_to_ieee32(ieee32_to_ll(x));
        rest = ieee32_add_u(x, whole | sign_bit);
    }
    Limbs fraction = integer_limbs(ieee32_add_u(ieee32_mul_u(rest, scale_word), one_half));
    if (at_least_power_of_ten(fraction, n)) {  // the fraction rounded up to a whole unit
        subtract_power_of_ten(fraction, n);
        increment(integer);
    }
    char *fraction_start = write_fraction_backwards(end, fraction, n);
    d.fraction = fraction_start;
    d.integer = write_limbs_backwards(fraction_start, integer);
    d.integer_length = static_cast<size_t>(fraction_start - d.integer);
    return d;
}

size_t write_word(char *buf, size_t size, const char *word, size_t length) {
    Output o{buf, size, false};
    o.put(word, length);
    *o.out = '\0';
    return static_cast<size_t>(o.out - buf);
}

}  // namespace

size_t ieee32_to_str(char *buf, size_t size, uint32_t x, uint16_t min_width,
                     uint16_t frac_digits) {
    if (size == 0) return 0;                                              // nothing may be written
    if (is_nan(x)) return write_word(buf, size, "NaN", 3);                // any NaN
    if (x == positive_infinity) return write_word(buf, size, "Inf", 3);   // +inf
    if (x == negative_infinity) return write_word(buf, size, "-Inf", 4);  // -inf

    const uint32_t n = frac_digits < max_fraction_digits ? frac_digits : max_fraction_digits;
    const Digits d = digits_of(magnitude(x), n);

    // The '-' goes in only when a character is left for the NUL after it. The integer digits
    // not fitting (with their NUL) is the one cut that is reported.
    Output o{buf, size, false};
    if (sign_of(x)) o.put("-", 1);
    const size_t width = min_width > 0 ? min_width : 1;
    const size_t integer_width = width > d.integer_length ? width : d.integer_length;
    const bool integer_cut = integer_width >= o.room;
    o.fill('0', integer_width - d.integer_length);
    o.put(d.integer, d.integer_length);
    if (n > 0) {
        o.put(".", 1);
        o.put(d.fraction, n);
    }
    *o.out = '\0';
    return integer_cut ? size : static_cast<size_t>(o.out - buf);
}
