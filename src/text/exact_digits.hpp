// SPDX-License-Identifier: MIT
// Private: the exact decimal digits of a finite binary32 magnitude, for the formatters with a
// precision. Every such value m * 2^k has a finite expansion: the integer part's digits (at
// most 39), then at most 149 fraction digits, each the next 4 bits of the fraction times ten.
// The digits are read in order, and the formatters round the ones they keep on the rest:
// above half a unit up, below down, exactly half to the even last digit.
#ifndef IEEE32_SRC_EXACT_DIGITS_HPP
#define IEEE32_SRC_EXACT_DIGITS_HPP

#include <stddef.h>
#include <stdint.h>

#include "../core/word.hpp"
#include "big.hpp"
#include "decimal.hpp"

namespace ieee32::text {
namespace {

using namespace ieee32::word;

// The most digits a value's expansion can have: 39 integer digits or, below 1, up to 149
// fraction digits, of which at most 112 follow the first non-zero one. Any digit beyond a
// kept count of this size is a zero.
inline constexpr uint32_t max_fraction_places = 149;

struct ExactDigits {
    char integer_text[decimal::max_limb_text];
    const char *integer;     // the integer digits, "0" below 1
    size_t integer_count;
    size_t integer_next;     // integer digits read so far
    big::Big fraction;       // the fraction still to read, as fraction / 2^places
    uint32_t places;

    // The next digit of the expansion: the integer digits, then the fraction's.
    uint32_t next() {
        if (integer_next < integer_count) return decimal::digit_value(integer[integer_next++]);
        big::multiply_add(fraction, 10, 0);
        // The digit is fraction / 2^places, below 10: the bits from `places` up, in one limb or
        // across two; they are cleared after.
        const uint32_t i = places / 32, s = places % 32;
        uint32_t d = 0;
        if (i < fraction.count) d = fraction.limb[i] >> s;
        if (s != 0 && i + 1 < fraction.count) d |= fraction.limb[i + 1] << (32 - s);
        if (i < fraction.count) {
            fraction.limb[i] &= (uint32_t{1} << s) - 1;
            fraction.count = i + 1;
            while (fraction.count > 0 && fraction.limb[fraction.count - 1] == 0) --fraction.count;
        }
        return d;
    }

    // Whether every digit after the ones read is a zero.
    bool rest_is_zero() const {
        for (size_t i = integer_next; i < integer_count; ++i) {
            if (integer[i] != '0') return false;
        }
        return fraction.count == 0;
    }
};

// The expansion of a finite magnitude x.
inline ExactDigits exact_digits(uint32_t x) {
    ExactDigits d;
    d.integer_next = 0;
    char *const end = d.integer_text + sizeof d.integer_text;
    d.integer = decimal::skip_zeros(decimal::write_limbs_backwards(end, decimal::integer_limbs(x), 1), end - 1);
    d.integer_count = static_cast<size_t>(end - d.integer);
    const uint32_t field = exponent_field(x);
    d.places = field < integer_field ? integer_field - (field == 0 ? 1 : field) : 0;
    big::set_word(d.fraction, 0);
    if (d.places > 0 && x != 0) {
        // The fraction bits: m below 2^places, or its low `places` bits.
        const uint32_t m = field == 0 ? fraction(x) : significand(x);
        big::set_word(d.fraction, d.places >= 24 ? m : m & ((uint32_t{1} << d.places) - 1));
    }
    return d;
}

// Rounds the kept digits text[0..count) on what follows them: `next` the first digit left out
// and `rest_zero` whether all after it are zeros; returns whether the rounding carried out of
// the first digit (the digits are then all '0', and the value a 1 followed by them).
inline bool round_digits(char *text, size_t count, uint32_t next, bool rest_zero) {
    const bool odd = count > 0 && ((text[count - 1] - '0') & 1) != 0;
    const bool up = next > 5 || (next == 5 && (!rest_zero || odd));
    if (!up) return false;
    for (size_t i = count; i-- > 0;) {
        if (text[i] != '9') {
            ++text[i];
            return false;
        }
        text[i] = '0';
    }
    return true;
}

}  // namespace
}  // namespace ieee32::text

#endif
