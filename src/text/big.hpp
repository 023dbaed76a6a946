// SPDX-License-Identifier: MIT
// Private exact integers of up to 576 bits for the text functions that read or write digits
// exactly: binary limbs of 32 bits, least significant first, on the stack; decimal digits read
// into them nine at a time, and an integer rounded to a word. 32-bit arithmetic except for the
// one 32 x 32 -> 64-bit product per limb, whose narrow form is core/primitives.hpp's.
#ifndef IEEE32_SRC_BIG_HPP
#define IEEE32_SRC_BIG_HPP

#include <stddef.h>
#include <stdint.h>

#include "../core/primitives.hpp"
#include "../core/round.hpp"
#include "../core/word.hpp"
#include "decimal.hpp"
#include "digits.hpp"

namespace ieee32::big {
namespace {

using namespace ieee32::word;

// 18 limbs hold 2^576: the correctly rounded parser's values stay below 2^395 (from_chars.cpp),
// the precision formatters' fractions below 2^153 (exact_digits.hpp) and str_to_ieee32's long
// integer parts below 2^160 (str_to.cpp); the room is a margin.
inline constexpr uint32_t max_limbs = 18;

// `count` limbs in use; the top one is non-zero, or count is 0 for the value 0. Only the limbs
// in use are ever read, so a Big is declared without clearing the rest (which would cost a
// memset call in firmware) and never copied whole.
struct Big {
    uint32_t limb[max_limbs];
    uint32_t count;
};

constexpr void set_word(Big &b, uint32_t v) {
    b.limb[0] = v;
    b.count = v != 0 ? 1u : 0u;
}

constexpr void set_words(Big &b, uint64_t v) {
    b.limb[0] = static_cast<uint32_t>(v);
    b.limb[1] = static_cast<uint32_t>(v >> 32);
    b.count = b.limb[1] != 0 ? 2u : b.limb[0] != 0 ? 1u : 0u;
}

// to = from.
constexpr void copy(Big &to, const Big &from) {
    for (uint32_t i = 0; i < from.count; ++i) to.limb[i] = from.limb[i];
    to.count = from.count;
}

// b * factor + addend. The caller keeps the result below 2^(32 * max_limbs). Each limb's
// product plus a carry below 2^32 stays below 2^64: (2^32 - 1)^2 + 2^32 - 1 < 2^64.
constexpr void multiply_add(Big &b, uint32_t factor, uint32_t addend) {
    uint32_t carry = addend;
    const uint32_t n = b.count;  // a local: a store to a limb might be one to the count
    for (uint32_t i = 0; i < n; ++i) {
        const uint64_t t = word::multiply_words(b.limb[i], factor) + carry;
        b.limb[i] = static_cast<uint32_t>(t);
        carry = static_cast<uint32_t>(t >> 32);
    }
    if (carry != 0) b.limb[b.count++] = carry;
}

// b * 10^k + the next k <= limit digits of [p, end) (limit <= 9, so that the group and 10^k stay
// below 2^32: one 32-bit multiply by ten a digit), a '.' among them passed over; p is left after
// them, and k is returned, less than limit only at end. The one reader of digit groups into
// limbs: the correctly rounded parser's exact comparison and str_to_ieee32's long integer parts.
constexpr uint32_t append_digits(Big &b, const char *&p, const char *end, uint32_t limit) {
    uint32_t group = 0, scale = 1, k = 0;
    for (; p != end && k < limit; ++p) {
        if (*p == '.') continue;
        group = group * 10 + decimal::digit_value(*p);
        scale *= 10;
        ++k;
    }
    multiply_add(b, scale, group);
    return k;
}

// b * 10^k, in steps of 10^9.
constexpr void multiply_by_power_of_ten(Big &b, uint32_t k) {
    for (; k >= decimal::limb_digits; k -= decimal::limb_digits) multiply_add(b, decimal::limb_base, 0);
    multiply_add(b, static_cast<uint32_t>(decimal::power_of_ten(k)), 0);
}

// b * 5^k, in steps of 5^13 < 2^32.
constexpr void multiply_by_power_of_five(Big &b, uint32_t k) {
    constexpr uint32_t five_to_13 = 1220703125;
    for (; k >= 13; k -= 13) multiply_add(b, five_to_13, 0);
    uint32_t f = 1;
    for (; k > 0; --k) f *= 5;
    multiply_add(b, f, 0);
}

// b * 2^k; the caller keeps the result within max_limbs.
constexpr void shift_left(Big &b, uint32_t k) {
    if (b.count == 0) return;
    const uint32_t limbs = k / 32, bits = k % 32;
    // From the top down, so that each limb is read before it is overwritten. A shift by
    // 32 - bits is taken only for bits != 0, so it stays below 32.
    uint32_t carry = 0;
    if (bits == 0) {
        for (uint32_t i = b.count; i-- > 0;) b.limb[i + limbs] = b.limb[i];
    } else {
        carry = b.limb[b.count - 1] >> (32 - bits);
        for (uint32_t i = b.count - 1; i > 0; --i) {
            b.limb[i + limbs] = (b.limb[i] << bits) | (b.limb[i - 1] >> (32 - bits));
        }
        b.limb[limbs] = b.limb[0] << bits;
    }
    for (uint32_t i = 0; i < limbs; ++i) b.limb[i] = 0;
    b.count += limbs;
    if (carry != 0) b.limb[b.count++] = carry;
}

// a + b.
constexpr void add(Big &a, const Big &b) {
    uint32_t carry = 0;
    const uint32_t n = a.count > b.count ? a.count : b.count;
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t x = i < a.count ? a.limb[i] : 0, y = i < b.count ? b.limb[i] : 0;
        const uint32_t s = x + y;
        const uint32_t t = s + carry;
        carry = (s < x || t < s) ? 1u : 0u;
        a.limb[i] = t;
    }
    a.count = n;
    if (carry != 0) a.limb[a.count++] = 1;
}

// a >= b.
constexpr bool at_least(const Big &a, const Big &b) {
    if (a.count != b.count) return a.count > b.count;
    for (uint32_t i = a.count; i-- > 0;) {
        if (a.limb[i] != b.limb[i]) return a.limb[i] > b.limb[i];
    }
    return true;
}

// a - b for a >= b.
constexpr void subtract(Big &a, const Big &b) {
    uint32_t borrow = 0;
    for (uint32_t i = 0; i < a.count; ++i) {
        const uint32_t y = i < b.count ? b.limb[i] : 0;
        const uint32_t d = a.limb[i] - y - borrow;
        borrow = (a.limb[i] < y || (a.limb[i] == y && borrow != 0)) ? 1u : 0u;
        a.limb[i] = d;
    }
    while (a.count > 0 && a.limb[a.count - 1] == 0) --a.count;
}

// An integer b < 2^128 rounded to the nearest binary32 word, ties to even; 2^128 - 2^103 and
// above (FLT_MAX plus half a unit) give +inf. The 32 bits from the leading bit down, from the
// top limb and the one below it (its shift taken in two steps so that each stays below 32), with
// every bit below them folded into bit 0 (sticky), round to 24 bits as round_word rounds them;
// the exponent field is the leading bit's plus 127, at most 254, or the infinity where rounding
// carries there.
constexpr uint32_t round_integer(const Big &b) {
    if (b.count == 0) return 0;
    const uint32_t n = b.count - 1;
    const uint32_t top = b.limb[n], next = n > 0 ? b.limb[n - 1] : 0;
    const uint32_t s = count_leading_zeros(top);
    const uint32_t leading = (top << s) | ((next >> 1) >> (31 - s));
    bool sticky = next << s != 0;
    for (uint32_t i = 0; i + 1 < n; ++i) sticky = sticky || b.limb[i] != 0;
    return pack(0, 32 * n + 31 - s + exponent_bias, round_word(leading | (sticky ? 1u : 0u)));
}

// FLT_MAX = (2^24 - 1) * 2^104, and FLT_MAX + 2^103 is the halfway point to 2^128: one below it
// rounds down, the tie goes to the even 2^128, the infinity.
static_assert([] {
    Big max{}, below{}, tie{}, small{};
    set_word(max, 0xFFFFFFu);
    shift_left(max, 104);
    copy(below, max);
    copy(tie, max);
    set_word(small, 0x1000001u);
    for (uint32_t i = 0; i < 3; ++i) below.limb[i] = 0xFFFFFFFFu;
    below.limb[3] |= 0x7Fu;
    tie.limb[3] |= 0x80u;
    return round_integer(max) == 0x7F7FFFFFu && round_integer(below) == 0x7F7FFFFFu &&
           round_integer(tie) == positive_infinity && round_integer(small) == 0x4B800000u;
}());

}  // namespace
}  // namespace ieee32::big

#endif
