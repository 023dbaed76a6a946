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

#include "../core/word.hpp"
#include "exact_digits.hpp"
#include "output.hpp"

using namespace ieee32::word;
using namespace ieee32::decimal;
using namespace ieee32::text;

size_t ieee32_to_fixed(char *buf, size_t size, uint32_t x, uint16_t precision) {
    if (size == 0) return 0;  // nothing may be written
    Output o{buf, size, false};
    if (put_sign_and_word(o, x)) return o.finish(buf, size);
    const uint32_t a = magnitude(x);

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
