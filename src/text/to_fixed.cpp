// SPDX-License-Identifier: MIT
// ieee32_to_fixed: a binary32 word as printf's "%.*f" writes it, correctly rounded from the
// exact value, in the caller's buffer.
//
// Text: a '-' for every word with the sign bit set (-0 and negative values that round to zero
// included), the integer digits, and for precision > 0 a '.' and exactly `precision` fraction
// digits; rounding to nearest on the exact binary value, a tie to the even digit. "inf",
// "nan" ("-inf", "-nan").
//
// Buffer: as ieee32_to_chars: the longest prefix that fits, NUL-terminated; the return is size
// when the text was cut, else strlen(buf), and 0 for size 0 (buf untouched).
#include "ieee32/ieee32.h"

#include <stddef.h>
#include <stdint.h>

#include "../core/primitives.hpp"
#include "../core/word.hpp"
#include "digits.hpp"
#include "exact_digits.hpp"
#include "output.hpp"

using namespace ieee32::word;
using namespace ieee32::decimal;
using namespace ieee32::text;

namespace {

// v = |x| * 10^p rounded to an integer (nearest, a tie to the even one) for p <= 7, where it is
// below 10^12 and the fraction bits of x * 5^p fit one word: x = m * 2^(e - 150), so
// v = m * 5^p * 2^k, k = e - 150 + p, with m * 5^p < 2^41 as `high` * 2^32 + `low`. For k >= 0 it
// is that product shifted (k <= 23), for -31 <= k < 0 the product shifted down and rounded on
// the s = -k bits dropped, and from k <= -42 on it is 0, below half (2^41 <= 2^(s - 1)). The
// rest (-41 <= k <= -32, k > 23, v >= 10^12) is left to the exact expansion: `common` false.
struct ScaledFixed {
    uint32_t high, low;
    bool common;
};

ScaledFixed scaled_fixed(uint32_t x, uint32_t p) {
    const uint32_t field = exponent_field(x);
    const uint32_t m = field == 0 ? fraction(x) : significand(x);
    const auto k = static_cast<int32_t>(field == 0 ? 1 : field) - 150 + static_cast<int32_t>(p);
    const uint32_t five = power_of_five(p);
    // m * 5^p from m's 12-bit halves, each product below 2^29 (5^7 < 2^17).
    const uint32_t upper = (m >> 12) * five, lower = (m & 0xFFFu) * five;
    uint32_t low = (upper << 12) + lower;
    uint32_t high = (upper >> 20) + (low < lower ? 1u : 0u);
    if (k <= -42) return {0, 0, true};
    if (k < -31 || k > 23) return {0, 0, false};
    if (k > 0) {
        high = (high << k) | (low >> (32 - k));
        low <<= k;
    } else if (k < 0) {
        const auto s = static_cast<uint32_t>(-k);
        const uint32_t rest = low & ((uint32_t{1} << s) - 1), half = uint32_t{1} << (s - 1);
        low = (low >> s) | ((high << 1) << (31 - s));
        high >>= s;
        if (rest > half || (rest == half && (low & 1) != 0)) {
            ++low;
            high += low == 0 ? 1 : 0;
        }
    }
    // 10^12 = 232 * 2^32 + 3567587328.
    return {high, low, high < 232 || (high == 232 && low < 3567587328u)};
}

}  // namespace

size_t ieee32_to_fixed(char *buf, size_t size, uint32_t x, uint16_t precision) {
    if (size == 0) return 0;  // nothing may be written
    Output o{buf, size, false};
    if (put_sign_and_word(o, x)) return o.finish(buf, size);
    const uint32_t a = magnitude(x);

    // The common text: v = |x| * 10^p below 10^12 with p <= 7, its digits and the '.' before the
    // last p written as the fixed-point formatter writes them, at least eight: straight into the
    // buffer where it shows eight or more and fits, else the last w shown (v's own, or p + 1)
    // copied from a local text.
    if (precision <= 7) {
        const ScaledFixed v = scaled_fixed(a, precision);
        if (v.common) {
            const TenThousands t = split_ten_thousands(v.high, v.low);
            // More than eight digits where the leading group is not 0: then counted in it.
            const uint32_t top = top_group(t.q);
            const uint32_t w = top != 0 ? shown_digits_from_top(top, precision + 1u)
                                        : shown_digits(t.q, t.rest, precision + 1u);
            if (w >= 8 && o.fits(w + 1)) {  // straight into the buffer
                char *const end = put_groups(o.out, top, t.q - top * 10000, t.rest, w, precision);
                *end = '\0';
                return static_cast<size_t>(end - buf);
            }
            char text[16];
            const uint32_t wide = w > 8 ? w : 8;
            const char *const end = put_groups(text, top, t.q - top * 10000, t.rest, wide, precision);
            const size_t length = w + (precision > 0 ? 1 : 0);
            o.put(end - length, length);
            return o.finish(buf, size);
        }
    }

    // The integer digits and min(precision, 149) fraction digits, with one place in front for
    // a carry; fraction digits beyond the 149th are zeros.
    ExactDigits d = exact_digits(a);
    const size_t places = precision < max_fraction_places ? precision : max_fraction_places;
    char digits_text[1 + max_limb_text + max_fraction_places];
    const size_t count = d.integer_count + places;
    for (size_t i = 0; i < count; ++i) digits_text[1 + i] = static_cast<char>('0' + d.next());
    const uint32_t next = d.next();
    digits_text[0] = '1';
    const bool carry = round_digits(digits_text + 1, count, next, d.rest_is_zero());
    const char *digits = carry ? digits_text : digits_text + 1;
    const size_t integer_count = d.integer_count + (carry ? 1 : 0);

    o.put(digits, integer_count);
    if (precision > 0) {
        o.put(".", 1);
        o.put(digits + integer_count, places);
        o.fill('0', precision - places);
    }
    return o.finish(buf, size);
}
