// SPDX-License-Identifier: MIT
// ieee32_to_chars: a binary32 word as the shortest decimal text that reads back as the same
// word, in the caller's buffer.
//
// Text: the fewest significant digits that a correctly rounded reader (ties to even) takes
// back to x; among texts of that many digits the one nearest to x, a tie going to the even
// last digit. It is written in fixed notation (123.45, 0.001, and integer-valued words with
// every digit of their exact value: 8589934592) or in scientific notation (1e+10, 1.5e-05,
// at least two exponent digits), whichever is shorter, fixed on a tie. A '-' for every word
// with the sign bit set, -0 and NaNs included; "inf", "nan".
//
// Digits: the word's interval of texts that read back, scaled by one power of ten from a table
// of 64-bit significands so that it is between 1 and 10 wide, in 32-bit integers with a sticky
// bit (shortest.hpp); the digits are then one of three integers next to the scaled word.
//
// Buffer: nothing at or beyond buf[size] is written and the text is always NUL-terminated
// (size 0 leaves buf untouched and returns 0). A short buffer holds the longest prefix of the
// text that fits. The return is strlen(buf) when the whole text fitted, size when it was cut.
#include "ieee32/ieee32.h"

#include <stddef.h>
#include <stdint.h>

#include "../core/word.hpp"
#include "decimal.hpp"
#include "digits.hpp"
#include "output.hpp"
#include "shortest.hpp"

using namespace ieee32::word;
using namespace ieee32::decimal;
using ieee32::text::Output;
using ieee32::text::Shortest;
using ieee32::text::shortest_digits;

size_t ieee32_to_chars(char *buf, size_t size, uint32_t x) {
    if (size == 0) return 0;  // nothing may be written
    Output o{buf, size, false};
    if (put_sign_and_word(o, x)) return o.finish(buf, size);
    const uint32_t a = magnitude(x);
    if (a == 0) {
        o.put("0", 1);
    } else {
        const Shortest d = shortest_digits(a);
        const char *const digit = d.digit + d.first;
        const auto n = static_cast<int32_t>(d.count);
        const int32_t point = d.exponent;  // digits before the point in fixed notation
        // Scientific: d[.ddd]e+XX, the exponent of 2 digits for binary32 (|point - 1| <= 45).
        const int32_t scientific_length = n + (n > 1 ? 1 : 0) + 4;
        const int32_t fixed_length = point >= n ? point : point > 0 ? n + 1 : n + 1 - point + 1;
        // The text goes straight into the buffer where the room holds the longest, else together
        // here and into the buffer cut to the room: at most 14 characters, as fixed notation is
        // taken only where it is not longer.
        char local[14];
        char *const text = o.fits(sizeof local) ? o.out : local;
        uint32_t length = 0;
        if (fixed_length <= scientific_length) {
            if (point >= n) {
                // An integer-valued word (no other has a shortest text without a fraction, as
                // its interval is narrower than its distance to any integer): its exact digits,
                // as many as the shortest text has before its zeros (fixed wins only below
                // 10^13, where no power of ten lies between a word and its shortest text).
                // Such a word is at least 1, so a negative binary exponent is above -24.
                const uint32_t field = exponent_field(a), m = significand(a);
                const TwoLimbs v = field >= integer_field ? two_limbs(m, field - integer_field)
                                                          : TwoLimbs{0, m >> (integer_field - field)};
                char exact[18];
                nine_digits(exact, v.high);
                nine_digits(exact + 9, v.low);
                const auto start = static_cast<uint32_t>(18 - point);
                for (uint32_t i = start; i < 18; ++i) text[length++] = exact[i];
            } else if (point > 0) {
                for (int32_t i = 0; i < point; ++i) text[length++] = digit[i];
                text[length++] = '.';
                for (int32_t i = point; i < n; ++i) text[length++] = digit[i];
            } else {
                text[length++] = '0';
                text[length++] = '.';
                for (int32_t i = point; i < 0; ++i) text[length++] = '0';
                for (int32_t i = 0; i < n; ++i) text[length++] = digit[i];
            }
        } else {
            text[length++] = digit[0];
            if (n > 1) {
                text[length++] = '.';
                for (int32_t i = 1; i < n; ++i) text[length++] = digit[i];
            }
            const int32_t e = point - 1;
            const Digit tens = divide_by_ten(static_cast<uint32_t>(e < 0 ? -e : e));
            text[length++] = 'e';
            text[length++] = e < 0 ? '-' : '+';
            text[length++] = static_cast<char>('0' + tens.quotient);
            text[length++] = static_cast<char>('0' + tens.digit);
        }
        if (text == local) {
            o.put(local, length);
        } else {
            o.advance(length);
        }
    }
    return o.finish(buf, size);
}
