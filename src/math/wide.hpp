// SPDX-License-Identifier: MIT
// 128-bit unsigned numbers in four 32-bit limbs for the math functions' rarest steps (the
// arctangent's accurate step, the power function's last decision): sums, differences,
// comparisons, shifts, the exact high half of a product and the quotient of two words, each
// exact, each a loop. Not installed.
#ifndef IEEE32_SRC_MATH_WIDE_HPP
#define IEEE32_SRC_MATH_WIDE_HPP

#include <stdint.h>

#include "../core/primitives.hpp"
#include "../core/word.hpp"

namespace ieee32::math {
namespace {

// A 128-bit number in four 32-bit limbs, least significant first, and the few operations the
// rare steps take: each a loop over the limbs, out of line and on references, as those steps are
// taken once in hundreds of calls or fewer and loops keep them small on the cores with the least
// flash. In a namespace of their own, as their names are the common ones.
struct Wide {
    uint32_t limb[4];
};

namespace wide {

constexpr Wide of(uint64_t high, uint64_t low) {
    return {{static_cast<uint32_t>(low), static_cast<uint32_t>(low >> 32), static_cast<uint32_t>(high),
             static_cast<uint32_t>(high >> 32)}};
}

constexpr uint64_t high64(const Wide &a) { return uint64_t{a.limb[3]} << 32 | a.limb[2]; }
constexpr uint64_t low64(const Wide &a) { return uint64_t{a.limb[1]} << 32 | a.limb[0]; }

[[gnu::noinline]] constexpr void add(Wide &a, const Wide &b) {
    uint32_t carry = 0;
    for (int i = 0; i < 4; ++i) {
        const uint64_t sum = uint64_t{a.limb[i]} + b.limb[i] + carry;
        a.limb[i] = static_cast<uint32_t>(sum);
        carry = static_cast<uint32_t>(sum >> 32);
    }
}

[[gnu::noinline]] constexpr void subtract(Wide &a, const Wide &b) {
    uint32_t borrow = 0;
    for (int i = 0; i < 4; ++i) {
        const uint64_t difference = uint64_t{a.limb[i]} - b.limb[i] - borrow;
        a.limb[i] = static_cast<uint32_t>(difference);
        borrow = static_cast<uint32_t>(difference >> 32) & 1u;
    }
}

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

// floor(a b / 2^128), exactly: the whole product, limb by limb, and its upper half.
[[gnu::noinline]] constexpr Wide mul_high(const Wide &a, const Wide &b) {
    uint32_t p[8] = {};
    for (int i = 0; i < 4; ++i) {
        uint32_t carry = 0;
        for (int j = 0; j < 4; ++j) {
            const uint64_t t = multiply_words(a.limb[i], b.limb[j]) + p[i + j] + carry;  // below 2^64
            p[i + j] = static_cast<uint32_t>(t);
            carry = static_cast<uint32_t>(t >> 32);
        }
        p[i + 4] = carry;
    }
    return {{p[4], p[5], p[6], p[7]}};
}

// a times m, modulo 2^128.
[[gnu::noinline]] constexpr void multiply_small(Wide &a, uint32_t m) {
    uint32_t carry = 0;
    for (int i = 0; i < 4; ++i) {
        const uint64_t t = multiply_words(a.limb[i], m) + carry;
        a.limb[i] = static_cast<uint32_t>(t);
        carry = static_cast<uint32_t>(t >> 32);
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
