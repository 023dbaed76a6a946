// SPDX-License-Identifier: MIT
// 128-bit unsigned numbers in four 32-bit limbs for the math functions' rarest steps (the
// arctangent's accurate step, the power function's last decision): sums, differences,
// comparisons, shifts, the exact high half of a product and the quotient of two words, each
// exact, each a loop. Not installed.
#ifndef IEEE32_SRC_MATH_WIDE_HPP
#define IEEE32_SRC_MATH_WIDE_HPP

#include <stdint.h>

#include "../core/capabilities.hpp"
#include "../core/primitives.hpp"
#include "../core/word.hpp"
#include "fixed.hpp"

namespace ieee32::math {
namespace {

// A 128-bit number in four 32-bit limbs, least significant first, and the few operations the
// rare steps take: each a loop over the limbs, out of line and on references, as those steps are
// taken once in hundreds of calls or fewer and loops keep them small on the cores with the least
// flash. In a namespace of their own, as their names are the common ones. Their sums carry in
// 32-bit words (a carry out of a + b is the sum below a), never through a 64-bit sum, which a
// Cortex-M0 keeps in register pairs that it spills on every step.
struct Wide {
    uint32_t limb[4];
};

namespace wide {

constexpr Wide of(uint64_t high, uint64_t low) {
    return {{static_cast<uint32_t>(low), static_cast<uint32_t>(low >> 32), static_cast<uint32_t>(high),
             static_cast<uint32_t>(high >> 32)}};
}

constexpr uint32_t high_word(uint64_t t) { return static_cast<uint32_t>(t >> 32); }

constexpr uint64_t high64(const Wide &a) { return uint64_t{a.limb[3]} << 32 | a.limb[2]; }
constexpr uint64_t low64(const Wide &a) { return uint64_t{a.limb[1]} << 32 | a.limb[0]; }

// a + (b ^ flip) + (flip & 1) modulo 2^128: a + b for flip 0, a - b for flip 2^32 - 1 (b's
// complement and one), one body for both. Each limb's sum in a 64-bit word where the core
// multiplies words into one (its adds carry-chained), else in words: at most one of a limb's
// two carries, as a limb plus the carry wraps only to 0.
[[gnu::noinline]] constexpr void add_or_subtract(Wide &a, const Wide &b, uint32_t flip) {
    uint32_t carry = flip & 1u;
    for (int i = 0; i < 4; ++i) {
        if constexpr (target::has_wide_multiply) {
            const uint64_t sum = uint64_t{a.limb[i]} + (b.limb[i] ^ flip) + carry;
            a.limb[i] = static_cast<uint32_t>(sum);
            carry = high_word(sum);
        } else {
            const uint32_t partial = a.limb[i] + carry;
            carry = partial < carry ? 1u : 0u;
            a.limb[i] = partial + (b.limb[i] ^ flip);
            carry += a.limb[i] < partial ? 1u : 0u;
        }
    }
}

constexpr void add(Wide &a, const Wide &b) { add_or_subtract(a, b, 0); }
constexpr void subtract(Wide &a, const Wide &b) { add_or_subtract(a, b, ~0u); }

[[gnu::noinline]] constexpr bool less(const Wide &a, const Wide &b) {
    for (int i = 3; i >= 0; --i) {
        if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i];
    }
    return false;
}

constexpr bool is_zero(const Wide &a) { return (a.limb[0] | a.limb[1] | a.limb[2] | a.limb[3]) == 0; }

// a times 2^n for n < 128, and a / 2^n floored for any n.
[[gnu::noinline]] constexpr void shift_left(Wide &a, uint32_t n) {
    const auto limbs = static_cast<int>(n >> 5);
    const uint32_t bits = n & 31u;
    for (int i = 3; i >= 0; --i) {
        const int from = i - limbs;
        const uint32_t high = from >= 0 ? a.limb[from] : 0, low = from >= 1 ? a.limb[from - 1] : 0;
        a.limb[i] = high << bits | (low >> 1) >> (31 - bits);
    }
}

[[gnu::noinline]] constexpr void shift_right(Wide &a, uint32_t n) {
    const uint32_t limbs = n < 128 ? n >> 5 : 4, bits = n & 31u;
    for (uint32_t i = 0; i < 4; ++i) {
        const uint32_t from = i + limbs;
        const uint32_t low = from < 4 ? a.limb[from] : 0, high = from < 3 ? a.limb[from + 1] : 0;
        a.limb[i] = low >> bits | (high << 1) << (31 - bits);
    }
}

constexpr uint32_t leading_zeros(const Wide &a) {  // a != 0
    int i = 3;
    while (a.limb[i] == 0) --i;
    return 32 * static_cast<uint32_t>(3 - i) + ieee32::word::count_leading_zeros(a.limb[i]);
}

// x y + p + c for words, below 2^64. Where the core has a 32 x 32 -> 64-bit product, one
// UMULL or MULHU and MUL and carry-chained adds; else in words, the product's high half from
// its 16-bit halves and the sums' carries as comparisons, so that a Cortex-M0 spills no 64-bit
// sum. A 64-bit result, which a call returns in two registers.
constexpr uint64_t multiply_add_in_words(uint32_t x, uint32_t y, uint32_t p, uint32_t c) {
    uint32_t high = mul_high_by_halves(x, y), low = x * y + p;
    high += low < p ? 1u : 0u;
    low += c;
    high += low < c ? 1u : 0u;
    return uint64_t{high} << 32 | low;
}

constexpr uint64_t multiply_add(uint32_t x, uint32_t y, uint32_t p, uint32_t c) {
    if constexpr (target::has_wide_multiply) {
        return uint64_t{x} * y + p + c;
    } else {
        return multiply_add_in_words(x, y, p, c);
    }
}

// floor(a b / 2^128), exactly: the rows a_i b from the lowest, each added to the running sum
// r = floor((a_0 + ... + a_(i-1) 2^(32 (i - 1))) b / 2^(32 i)) and the sum's lowest limb
// dropped, which gives the next r (the bits below r's are a fraction below 1, and r + a_i b is
// an integer). r stays below 2^128, r + a_i b below 2^160.
[[gnu::noinline]] constexpr Wide mul_high(const Wide &a, const Wide &b) {
    uint32_t r0 = 0, r1 = 0, r2 = 0, r3 = 0;
    for (int i = 0; i < 4; ++i) {
        uint64_t t = multiply_add(a.limb[i], b.limb[0], r0, 0);
        t = multiply_add(a.limb[i], b.limb[1], r1, high_word(t));
        r0 = static_cast<uint32_t>(t);
        t = multiply_add(a.limb[i], b.limb[2], r2, high_word(t));
        r1 = static_cast<uint32_t>(t);
        t = multiply_add(a.limb[i], b.limb[3], r3, high_word(t));
        r2 = static_cast<uint32_t>(t);
        r3 = high_word(t);
    }
    return {{r0, r1, r2, r3}};
}

// a times m, modulo 2^128.
[[gnu::noinline]] constexpr void multiply_small(Wide &a, uint32_t m) {
    uint32_t carry = 0;
    for (int i = 0; i < 4; ++i) {
        const uint64_t t = multiply_add(a.limb[i], m, 0, carry);
        a.limb[i] = static_cast<uint32_t>(t);
        carry = high_word(t);
    }
}

// floor(num 2^128 / den) for num < den < 2^31, bit by bit from the top limb down: the remainder
// stays below den, so twice it stays below 2^32. The quotient lies in [0, 2^128).
[[gnu::noinline]] constexpr Wide ratio(uint32_t num, uint32_t den) {
    Wide q{};
    uint32_t r = num;
    for (int i = 3; i >= 0; --i) {
        for (uint32_t bit = 1u << 31; bit != 0; bit >>= 1) {
            r <<= 1;
            if (r >= den) {
                r -= den;
                q.limb[i] |= bit;
            }
        }
    }
    return q;
}

static_assert(ratio(1, 3).limb[3] == 0x55555555u && ratio(1, 3).limb[0] == 0x55555555u && ratio(2, 3).limb[0] == 0xAAAAAAAAu);
static_assert(ratio(1, 2).limb[3] == 0x80000000u && ratio(1, 2).limb[0] == 0 && ratio(0, 5).limb[3] == 0);

}  // namespace wide

}  // namespace
}  // namespace ieee32::math

#endif
