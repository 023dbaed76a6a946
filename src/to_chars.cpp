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
// Digits: exact integer arithmetic on the value and the two halfway points around it (the
// interval of texts that read back), scaled by a power of ten into limbs, one digit at a time
// until the remainder leaves the interval.
//
// Buffer: nothing at or beyond buf[size] is written and the text is always NUL-terminated
// (size 0 leaves buf untouched and returns 0). A short buffer holds the longest prefix of the
// text that fits. The return is strlen(buf) when the whole text fitted, size when it was cut.
#include "ieee32/ieee32.h"

#include <stddef.h>
#include <stdint.h>

#include "big.hpp"
#include "decimal.hpp"
#include "forms.hpp"
#include "output.hpp"
#include "word.hpp"

using namespace ieee32::word;
using namespace ieee32::decimal;
namespace big = ieee32::big;
using ieee32::text::Output;

namespace {

// At most 9 significant digits tell every word apart.
struct Shortest {
    char digit[9];  // 9 suffice: the exhaustive test holds every word to it
    uint32_t count;
    int32_t exponent;  // the value is 0.d1 d2 ... * 10^exponent
};

// a > b, or a >= b where equal counts.
bool beyond(const big::Big &a, const big::Big &b, bool equal_counts) {
    return equal_counts ? big::at_least(a, b) : !big::at_least(b, a);
}

// The shortest digits of a finite non-zero magnitude x. With x = m * 2^k, the texts that read
// back lie between the halfway points x - low and x + high (low = high = 2^(k-1), except below
// a power of two, where the word below is nearer: low = 2^(k-2)), the ends included when m is
// even, as a tie there reads as the even m. R / S is x, and M- / S and M+ / S are low and high,
// all scaled by 4 so that they are integers, then by 10^-k' so that R / S < 1 <= (R + M+) / S
// fails no longer: the first digit is then floor(10 R / S).
Shortest shortest_digits(uint32_t x) {
    const uint32_t field = exponent_field(x);
    const uint32_t m = field == 0 ? fraction(x) : significand(x);
    const int32_t k = static_cast<int32_t>(field == 0 ? 1 : field) - 150;
    const bool nearer_below = fraction(x) == 0 && field > 1;
    const bool ends_in = (m & 1) == 0;

    // The decimal exponent: x >= 2^p with p = k + bit length of m - 1, and floor(p * log10 2)
    // (78913 / 2^18 = 0.301029 against 0.301030, exact for |p| < 300; for negative p minus the
    // product rounded up, all in unsigned arithmetic) is at most floor(log10 x). Starting one
    // above it, x / 10^e is below 1 but at least 0.1, and the check below moves e up where
    // x + high reaches 1.
    const auto p = static_cast<int32_t>(k + 31 - static_cast<int32_t>(count_leading_zeros(m)));
    const uint32_t magnitude_p = static_cast<uint32_t>(p < 0 ? -p : p);
    const int32_t log10_of_two_to_p = p >= 0 ? static_cast<int32_t>((magnitude_p * 78913) >> 18)
                                             : -static_cast<int32_t>((magnitude_p * 78913 + (1u << 18) - 1) >> 18);
    int32_t e = log10_of_two_to_p + 1;

    // R / S = x / 10^e, with x = 4m * 2^k / 4, high = 2 * 2^k / 4 and low = (1 or 2) * 2^k / 4
    // (low is kept apart from high only below a power of two, where they differ). The powers of
    // two common to both sides are left out, so that 10^e contributes 5^e and the numbers stay
    // a limb or two shorter: k >= 0 means x >= 2^23, e >= 7; and for k < 0 and e < 0, -e <= 2 - k,
    // as x >= 2^k gives e > k * log10 2 > k - 2.
    big::Big r, s, high, low, top;
    big::set_word(r, 4 * m);
    big::set_word(high, 2);
    big::set_word(low, nearer_below ? 1 : 2);
    big::set_word(s, 1);
    if (e >= 0) {
        const int32_t common = k < e ? (k > 0 ? k : 0) : e;  // min(k, e) when k >= 0, else 0
        const auto up = static_cast<uint32_t>((k > 0 ? k : 0) - common);
        big::shift_left(r, up);
        big::shift_left(high, up);
        if (nearer_below) big::shift_left(low, up);
        big::multiply_by_power_of_five(s, static_cast<uint32_t>(e));
        big::shift_left(s, static_cast<uint32_t>(2 + e - common - (k < 0 ? k : 0)));
    } else {
        big::multiply_by_power_of_five(r, static_cast<uint32_t>(-e));
        big::multiply_by_power_of_five(high, static_cast<uint32_t>(-e));
        if (nearer_below) big::multiply_by_power_of_five(low, static_cast<uint32_t>(-e));
        big::shift_left(s, static_cast<uint32_t>(2 - k + e));
    }
    for (;;) {
        big::copy(top, r);
        big::add(top, high);
        if (!beyond(top, s, ends_in)) break;
        big::multiply_add(s, 10, 0);
        ++e;
    }

    // 8S, 4S and 2S, so that each digit, floor(10R / S) <= 9, takes four comparisons.
    big::Big multiples[3];
    for (uint32_t i = 0; i < 3; ++i) {
        big::copy(multiples[i], s);
        big::shift_left(multiples[i], 3 - i);
    }

    Shortest out;
    out.count = 0;
    out.exponent = e;
    for (;;) {
        big::multiply_add(r, 10, 0);
        big::multiply_add(high, 10, 0);
        if (nearer_below) big::multiply_add(low, 10, 0);
        const big::Big &lower = nearer_below ? low : high;
        uint32_t d = 0;
        for (uint32_t i = 0; i < 4; ++i) {
            const big::Big &multiple = i < 3 ? multiples[i] : s;
            if (big::at_least(r, multiple)) {
                big::subtract(r, multiple);
                d += 8u >> i;
            }
        }
        // Stop where the digits so far, d or d + 1 as the last, are inside the interval.
        const bool down = ends_in ? big::at_least(lower, r) : !big::at_least(r, lower);
        big::copy(top, r);
        big::add(top, high);
        const bool up = beyond(top, s, ends_in);
        if (!down && !up) {
            out.digit[out.count++] = static_cast<char>('0' + d);
            continue;
        }
        if (down && up) {
            // Both end the text: the nearer, by 2R against S, a tie to the even digit.
            big::Big twice;
            big::copy(twice, r);
            big::shift_left(twice, 1);
            const bool above = !big::at_least(s, twice);
            const bool tie = big::at_least(twice, s) && big::at_least(s, twice);
            if (above || (tie && (d & 1) != 0)) ++d;
        } else if (up) {
            ++d;
        }
        out.digit[out.count++] = static_cast<char>('0' + d);
        return out;
    }
}

}  // namespace

size_t ieee32_to_chars(char *buf, size_t size, uint32_t x) {
    if (size == 0) return 0;  // nothing may be written
    Output o{buf, size, false};
    if (put_sign_and_word(o, x)) return o.finish(buf, size);
    const uint32_t a = magnitude(x);
    if (a == 0) {
        o.put("0", 1);
    } else {
        const Shortest d = shortest_digits(a);
        const auto n = static_cast<int32_t>(d.count);
        const int32_t point = d.exponent;  // digits before the point in fixed notation
        // Scientific: d[.ddd]e+XX, the exponent of 2 digits for binary32 (|point - 1| <= 45).
        const int32_t scientific_length = n + (n > 1 ? 1 : 0) + 4;
        const int32_t fixed_length = point >= n ? point : point > 0 ? n + 1 : n + 1 - point + 1;
        if (fixed_length <= scientific_length) {
            if (point >= n) {
                // An integer-valued word: its exact digits, as many as the shortest text has
                // before its zeros (fixed wins only below 10^13, where no power of ten lies
                // between a word and its shortest text).
                char text[max_limb_text];
                char *const end = text + sizeof text;
                const char *start = write_limbs_backwards(end, integer_limbs(a));
                o.put(start, static_cast<size_t>(end - start));
            } else if (point > 0) {
                o.put(d.digit, static_cast<size_t>(point));
                o.put(".", 1);
                o.put(d.digit + point, static_cast<size_t>(n - point));
            } else {
                o.put("0.", 2);
                o.fill('0', static_cast<size_t>(-point));
                o.put(d.digit, static_cast<size_t>(n));
            }
        } else {
            o.put(d.digit, 1);
            if (n > 1) {
                o.put(".", 1);
                o.put(d.digit + 1, static_cast<size_t>(n - 1));
            }
            const int32_t e = point - 1;
            const Digit tens = divide_by_ten(static_cast<uint32_t>(e < 0 ? -e : e));
            const char exponent[4] = {'e', e < 0 ? '-' : '+', static_cast<char>('0' + tens.quotient),
                                      static_cast<char>('0' + tens.digit)};
            o.put(exponent, 4);
        }
    }
    return o.finish(buf, size);
}
