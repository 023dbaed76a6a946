// SPDX-License-Identifier: MIT
// ieee32_to_scientific: a binary32 word as printf's "%.*e" writes it, correctly rounded from
// the exact value, in the caller's buffer.
//
// Text: a '-' for every word with the sign bit set, one digit, for precision > 0 a '.' and
// exactly `precision` more digits, then 'e', the exponent's sign and at least two exponent
// digits (0 is 0.000e+00); rounding to nearest on the exact binary value, a tie to the even
// digit. "inf", "nan" ("-inf", "-nan").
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

namespace {

// At most 112 significant digits of a value's expansion are non-zero.
constexpr size_t max_significant = 120;

}  // namespace

size_t ieee32_to_scientific(char *buf, size_t size, uint32_t x, uint16_t precision) {
    if (size == 0) return 0;  // nothing may be written
    Output o{buf, size, false};
    if (put_sign_and_word(o, x)) return o.finish(buf, size);
    const uint32_t a = magnitude(x);

    // The first significant digit and the decimal exponent of its place; a zero is 0e+00.
    ExactDigits d = exact_digits(a);
    int32_t exponent = static_cast<int32_t>(d.integer_count) - 1;
    uint32_t first = 0;
    if (a != 0) {
        first = d.next();
        while (first == 0) {
            first = d.next();
            --exponent;
        }
    }

    // min(precision, 119) digits after the first, the rest zeros, with the carry's place.
    const size_t kept = precision < max_significant - 1 ? precision : max_significant - 1;
    char digits_text[max_significant];
    digits_text[0] = static_cast<char>('0' + first);
    for (size_t i = 1; i <= kept; ++i) digits_text[i] = static_cast<char>('0' + d.next());
    const uint32_t next = d.next();
    if (round_digits(digits_text, kept + 1, next, d.rest_is_zero())) {
        // 9.99... rounded up to 10.00...: 1.000... one place higher.
        digits_text[0] = '1';
        ++exponent;
    }

    o.put(digits_text, 1);
    if (precision > 0) {
        o.put(".", 1);
        o.put(digits_text + 1, kept);
        o.fill('0', precision - kept);
    }
    const Digit tens = divide_by_ten(static_cast<uint32_t>(exponent < 0 ? -exponent : exponent));
    const char e[4] = {'e', exponent < 0 ? '-' : '+', static_cast<char>('0' + tens.quotient),
                       static_cast<char>('0' + tens.digit)};
    o.put(e, 4);
    return o.finish(buf, size);
}
