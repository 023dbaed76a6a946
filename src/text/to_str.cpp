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

using namespace ieee32::word;
using namespace ieee32::decimal;

namespace {

// Room for the digits: the exact integer part's five limbs, the fraction's n + 1 digits (two
// limbs and a zero) and one digit that a carry into a new place writes.
constexpr size_t digits_room = 1 + max_limb_text + max_fraction_digits + 1;

// The digits of |x| to n fraction digits, written backwards from `end` (with digits_room before
// it): the integer digits (at least one, with leading zeros) from the returned start, the n
// fraction digits last.
const char *digits_of(char *end, uint32_t x, uint32_t n, ScaledInteger v) {
    char *const point = end - n;
    // v = trunc(T): its last n digits are the fraction, zero-padded to n + 1 digits when v has
    // fewer, so that at least one is an integer digit.
    if (!v.big) return write_limbs_backwards(end, shifted_limbs(v.r, v.g), n + 1);

    // |x| * 10^n does not fit: |x| >= 2^63 / 10^18 > 9, so x - trunc(x) is exact (it keeps
    // only low bits of x) and its scaled value stays below 10^n * (1 + 2^-24). Its n + 1 digits
    // go at the end, then the integer part's over the first of them, which is 1 where the
    // fraction rounded up to a whole unit and 0 else; that unit is added to the integer digits
    // as text, carrying through its 9s (where every one is a 9, into the place before them).
    uint32_t rest = 0;
    if (exponent_field(x) < integer_field) {
        const uint32_t whole = ll_to_ieee32(ieee32_to_ll(x));
        rest = ieee32_add_u(x, whole | sign_bit);
    }
    write_limbs_backwards(end, integer_limbs(ieee32_add_u(ieee32_mul_u(rest, ten_powers.word[n]), one_half)), n + 1);
    const bool carry = point[-1] != '0';
    char *integer = write_limbs_backwards(point, integer_limbs(x), 1);
    if (carry) {
        char *p = point - 1;
        for (; *p == '9' && p != integer; --p) *p = '0';
        if (*p == '9') {
            *p = '0';
            *--p = '1';
            integer = p;
        } else {
            ++*p;
        }
    }
    return integer;
}

// The texts that the common path leaves (a scaled value of 2^39 or more, more than seven
// fraction digits, a width and fraction of fewer than eight digits, a buffer it may not fit):
// their digits in limbs, the fraction's moved up a place for the '.', then the text, or its
// longest prefix that fits with the NUL: the sign, the zeros of the width, the digits. The
// integer digits not fitting (with their NUL) is the one cut that is reported. Out of line, so
// that the common path keeps its registers.
[[gnu::noinline]] size_t general_text(char *buf, size_t size, uint32_t x, size_t width, uint32_t n,
                                      ScaledInteger v) {
    char text[digits_room + 1];
    const char *const start = digits_of(text + digits_room, magnitude(x), n, v);
    char *const point = text + digits_room - n;
    char *end = text + digits_room;
    if (n > 0) {
        for (; end != point; --end) *end = end[-1];
        *point = '.';
        end = text + digits_room + 1;
    }

    // The integer digits without the leading zeros that the width does not keep, and the zeros
    // it adds where there are not enough.
    const size_t written = static_cast<size_t>(point - start);
    const char *integer = skip_zeros(start, width < written ? point - width : start);
    const size_t integer_length = static_cast<size_t>(point - integer);
    size_t zeros = width > integer_length ? width - integer_length : 0;
    const bool negative = sign_of(x) != 0;
    const bool integer_cut = (negative ? 1 : 0) + zeros + integer_length >= size;

    // Counted in characters, not as a pointer to the buffer's end: a caller may give a size
    // larger than any object (SIZE_MAX), and buf + size would then point nowhere.
    char *out = buf;
    size_t room = size - 1;
    if (negative && room > 0) { *out++ = '-'; --room; }
    for (; zeros > 0 && room > 0; --zeros, --room) *out++ = '0';
    for (; integer != end && room > 0; ++integer, --room) *out++ = *integer;
    *out = '\0';
    return integer_cut ? size : static_cast<size_t>(out - buf);
}

// A word, cut like any text; a cut word is not reported. Out of line: three callers.
[[gnu::noinline]] size_t write_word(char *buf, size_t size, const char *word) {
    size_t k = 0;
    for (; word[k] != '\0' && k + 1 < size; ++k) buf[k] = word[k];
    buf[k] = '\0';
    return k;
}

}  // namespace

size_t ieee32_to_str(char *buf, size_t size, uint32_t x, uint16_t min_width,
                     uint16_t frac_digits) {
    if (size == 0) return 0;  // nothing may be written
    if (exponent_field(x) == 255) {
        if (is_nan(x)) return write_word(buf, size, "NaN");            // any NaN
        if (x == positive_infinity) return write_word(buf, size, "Inf");  // +inf
        return write_word(buf, size, "-Inf");                             // -inf
    }

    const uint32_t n = frac_digits < max_fraction_digits ? frac_digits : max_fraction_digits;
    const size_t width = min_width > 0 ? min_width : 1;
    const bool negative = sign_of(x) != 0;
    const ScaledInteger v = scaled_integer(magnitude(x), n);

    // The common text, straight into the buffer where it fits: v below 2^39 (a 24-bit r shifted
    // by at most 15) shown as its last w <= 12 digits, w that of v or of the width and at least
    // 8, the '.' among the last eight.
    if (!v.big && v.g <= 15 && n <= 7 && width + n >= 8) {
        const uint32_t high = (v.r >> 16) >> (16 - v.g), low = v.r << v.g;
        const TenThousands t = split_ten_thousands(high, low);
        // The leading group first: whether v has more than eight digits, and how many, is then
        // a comparison or a few with small powers, not one of q with a power from the table.
        const uint32_t top = top_group(t.q);
        uint32_t w = static_cast<uint32_t>(width) + n;
        if (w < 12) w = shown_digits_from_top(top, w);
        if ((negative ? 1 : 0) + w + (n > 0 ? 1 : 0) < size) {
            char *out = buf;
            if (negative) *out++ = '-';
            for (; w > 12; --w) *out++ = '0';
            out = put_groups(out, top, t.q - top * 10000, t.rest, w, n);
            *out = '\0';
            return static_cast<size_t>(out - buf);
        }
    }

    return general_text(buf, size, x, width, n, v);
}
