// SPDX-License-Identifier: MIT
// Fixed-point products for the math functions' reductions and polynomials: the high halves of
// 32 x 32 and 64 x 64-bit products, unsigned and signed, exact (the floor of the product over
// 2^32 or 2^64). One instruction where the target multiplies 32 x 32 -> 64 (UMULL and SMULL on
// ARMv7-M, MULHU and MULH on RV32M, x86), four 16 x 16-bit products on a Cortex-M0 (a square three, and a high half that may
// fall short by two units, for the inner terms of a polynomial, three); the products by 16-bit
// factors and squares the polynomials need. And the 64-bit shift by an exponent, in two words where a core has no 64-bit shift. Not installed.
#ifndef IEEE32_SRC_MATH_FIXED_HPP
#define IEEE32_SRC_MATH_FIXED_HPP

#include <stdint.h>

#include "../core/capabilities.hpp"
#include "../core/primitives.hpp"

// The steps that several sources of the math library share, held once in an image however many
// functions it calls: inline functions with vague linkage in the library's own namespace, as the
// shared tables are (src/text/ten_powers.hpp; the archives' checks allow names in it). Their
// bodies use no entity of an unnamed namespace but the capabilities' constants.
namespace ieee32::detail {

// The high half alone from four 16 x 16-bit products, for cores without the wide multiply: the
// terms of weight 2^16 summed in a word (ah * bl plus the low product's upper half stays below
// 2^32), the third added modulo 2^32 with its carry worth 2^16 in the result. No 64-bit value is
// built, so a Cortex-M0 keeps it in its low registers. Always inline, as the instruction it stands
// for (at -Os GCC would call it out of line, each call a dozen cycles more).
[[gnu::always_inline]] constexpr uint32_t mul_high_by_halves(uint32_t a, uint32_t b) {
    const uint32_t ah = a >> 16, al = a & 0xFFFFu, bh = b >> 16, bl = b & 0xFFFFu;
    const uint32_t middle = ah * bl + ((al * bl) >> 16);
    const uint32_t cross = middle + al * bh;
    const uint32_t carry = cross < middle ? 0x10000u : 0;
    return ah * bh + (cross >> 16) + carry;
}

static_assert(mul_high_by_halves(0xFFFFFFFFu, 0xFFFFFFFFu) == 0xFFFFFFFEu && mul_high_by_halves(0xFFFFu, 0xFFFFFFFFu) == 0xFFFEu);
static_assert(mul_high_by_halves(0x8000FFFFu, 0xFFFF8000u) == 0x8000BFFEu && mul_high_by_halves(0x0001FFFFu, 0xFFFF0001u) == 0x0001FFFDu);

[[gnu::always_inline]] constexpr uint32_t mul_high_32(uint32_t a, uint32_t b) {
    if constexpr (target::has_wide_multiply) {
        return static_cast<uint32_t>((uint64_t{a} * b) >> 32);
    } else {
        return mul_high_by_halves(a, b);
    }
}

// The high half of a 64 x 64-bit product from the words' products, each as its high half and
// its low word (one UMULL or MULHU and MUL where the core has them, four 16 x 16-bit products
// and a MULS on a Cortex-M0, inline), the lowest as its high half alone: the terms of weight
// 2^32 and that half stay below 3 * 2^32, so their sum's upper word is the carry into the high
// half. Exact.
constexpr uint64_t mul_high_64_by_words(uint64_t a, uint64_t b) {
    const auto ah = static_cast<uint32_t>(a >> 32), al = static_cast<uint32_t>(a);
    const auto bh = static_cast<uint32_t>(b >> 32), bl = static_cast<uint32_t>(b);
    const uint64_t middle = uint64_t{ah * bl} + (al * bh) + mul_high_32(al, bl);
    const uint64_t high = (uint64_t{mul_high_32(ah, bh)} << 32) | (ah * bh);
    return high + mul_high_32(ah, bl) + mul_high_32(al, bh) + (middle >> 32);
}

// The same out of line: the exponentials' and the logarithms' accurate paths and the products
// of their combinations all call this one copy (inline, each family's source would hold its
// own, some 300 bytes on a Cortex-M0).
[[gnu::noinline]] constexpr uint64_t mul_high_64(uint64_t a, uint64_t b) { return mul_high_64_by_words(a, b); }

}  // namespace ieee32::detail

namespace ieee32::math {
namespace {

using detail::mul_high_by_halves;
using detail::mul_high_64_by_words;

[[gnu::always_inline]] constexpr uint32_t mul_high(uint32_t a, uint32_t b) { return detail::mul_high_32(a, b); }

// a * b for a below 2^16, exact: one 32 x 32 -> 64-bit product where that is an instruction,
// else the products of b's halves, each below 2^32.
constexpr uint64_t multiply_small(uint32_t a, uint32_t b) {
    if constexpr (target::has_wide_multiply) {
        return uint64_t{a} * b;
    } else {
        return (uint64_t{a * (b >> 16)} << 16) + a * (b & 0xFFFFu);
    }
}

// floor(a * b / 2^32) for signed a and b from the unsigned product: less b * 2^32 where a is
// negative (a read unsigned is a + 2^32) and less a * 2^32 where b is, modulo 2^32.
constexpr int32_t mul_high_by_unsigned(int32_t a, int32_t b) {
    const auto ua = static_cast<uint32_t>(a), ub = static_cast<uint32_t>(b);
    uint32_t high = mul_high(ua, ub);
    if (a < 0) high -= ub;
    if (b < 0) high -= ua;
    return static_cast<int32_t>(high);
}

constexpr int32_t mul_high(int32_t a, int32_t b) {
    if constexpr (target::has_wide_multiply) {
        return static_cast<int32_t>((int64_t{a} * b) >> 32);
    } else {
        return mul_high_by_unsigned(a, b);
    }
}

// floor(a * b / 2^32), or 1 or 2 less on a core without the 32 x 32 -> 64 multiply: there the
// product of the low halves and the fractions of the two middle products are left out, each
// below one unit, so that three 16 x 16-bit products remain and no carry.
[[gnu::always_inline]] constexpr uint32_t mul_high_by_three_halves_here(uint32_t a, uint32_t b) {
    const uint32_t ah = a >> 16, al = a & 0xFFFFu, bh = b >> 16, bl = b & 0xFFFFu;
    return ah * bh + ((ah * bl) >> 16) + ((al * bh) >> 16);
}

constexpr uint32_t mul_high_by_three_halves(uint32_t a, uint32_t b) { return mul_high_by_three_halves_here(a, b); }

constexpr uint32_t mul_high_approximate(uint32_t a, uint32_t b) {
    if constexpr (target::has_wide_multiply) {
        return mul_high(a, b);
    } else {
        return mul_high_by_three_halves(a, b);
    }
}

// The same product always inline, for a fast path whose few products at -Os would otherwise
// each be a call (a dozen cycles on a Cortex-M0, more than the product itself).
[[gnu::always_inline]] constexpr uint32_t mul_high_approximate_here(uint32_t a, uint32_t b) {
    if constexpr (target::has_wide_multiply) {
        return mul_high(a, b);
    } else {
        return mul_high_by_three_halves_here(a, b);
    }
}

// x^2 from three 16 x 16-bit products, the cross term once and doubled: h^2 2^32 + h l 2^17 +
// l^2, the middle term below 2^49.
constexpr uint64_t square_by_halves(uint32_t x) {
    const uint32_t h = x >> 16, l = x & 0xFFFFu;
    return (uint64_t{h * h} << 32) + (uint64_t{h * l} << 17) + l * l;
}

constexpr uint64_t square(uint32_t x) {
    if constexpr (target::has_wide_multiply) {
        return uint64_t{x} * x;
    } else {
        return square_by_halves(x);
    }
}

static_assert(mul_high_64_by_words(~uint64_t{0}, ~uint64_t{0}) == ~uint64_t{1});
static_assert(mul_high_64_by_words(0x8000000080000000u, 0xFFFFFFFF00000001u) == 0x8000000000000000u);

constexpr uint64_t mul_high(uint64_t a, uint64_t b) { return detail::mul_high_64(a, b); }

// floor(a * b / 2^n) for a 32-bit a and |b| < 2^15, 16 <= n <= 47, where b needs no more bits:
// two 16 x 16-bit products on a core without the long multiply, exact, as a * b is
// (a >> 16) b 2^16 + (a & 0xFFFF) b and the floor of the second part over 2^16 can be added to
// the first before the rest of the shift. Both products and their sum stay below 2^31.
template <uint32_t n>
constexpr int32_t mul_high_short_by_halves(int32_t a, int32_t b) {
    const int32_t high = (a >> 16) * b;
    const int32_t low = static_cast<int32_t>(static_cast<uint32_t>(a) & 0xFFFFu) * b;
    return (high + (low >> 16)) >> (n - 16);
}

template <uint32_t n>
constexpr int32_t mul_high_short(int32_t a, int32_t b) {
    static_assert(n >= 16 && n <= 47);
    if constexpr (target::has_wide_multiply) {
        return static_cast<int32_t>((int64_t{a} * b) >> n);
    } else {
        return mul_high_short_by_halves<n>(a, b);
    }
}

// floor(a^2 / 2^32) for a < 2^31: three 16 x 16-bit products on a core without the long
// multiply, exact, as a^2 is ah^2 2^32 + 2 ah al 2^16 + al^2, and with ah < 2^15 the middle sum
// 2 ah al + floor(al^2 / 2^16) stays below 2^32.
constexpr uint32_t square_high_by_halves(uint32_t a) {
    const uint32_t ah = a >> 16, al = a & 0xFFFFu;
    return ah * ah + ((2 * ah * al + ((al * al) >> 16)) >> 16);
}

constexpr uint32_t square_high(uint32_t a) {
    if constexpr (target::has_wide_multiply) {
        return static_cast<uint32_t>((uint64_t{a} * a) >> 32);
    } else {
        return square_high_by_halves(a);
    }
}

constexpr int64_t mul_high(int64_t a, int64_t b) {
    const auto ua = static_cast<uint64_t>(a), ub = static_cast<uint64_t>(b);
    uint64_t high = mul_high(ua, ub);
    if (a < 0) high -= ub;
    if (b < 0) high -= ua;
    return static_cast<int64_t>(high);
}

// x >> s for a 64-bit x and s below 64, the shifts of the reductions by an exponent. Where a
// 64-bit shift is no instruction (at -Os GCC calls a helper for one on 32-bit cores), the two
// words: from 32 on the high word alone, below it the words shifted apart, the high word's bits
// that move down in two steps (s = 0 would shift it by 32).
constexpr uint64_t shift_right_by_words(uint64_t x, uint32_t s) {
    const auto high = static_cast<uint32_t>(x >> 32), low = static_cast<uint32_t>(x);
    if (s >= 32) return high >> (s - 32);
    return (uint64_t{high >> s} << 32) | (low >> s) | ((high << 1) << (31 - s));
}

constexpr uint64_t shift_right_64(uint64_t x, uint32_t s) {
    if constexpr (target::has_shift_64) {
        return x >> s;
    } else {
        return shift_right_by_words(x, s);
    }
}

// x << s likewise, for s below 64.
constexpr uint64_t shift_left_by_words(uint64_t x, uint32_t s) {
    const auto high = static_cast<uint32_t>(x >> 32), low = static_cast<uint32_t>(x);
    if (s >= 32) return uint64_t{low << (s - 32)} << 32;
    return (uint64_t{(high << s) | ((low >> 1) >> (31 - s))} << 32) | (low << s);
}

constexpr uint64_t shift_left_64(uint64_t x, uint32_t s) {
    if constexpr (target::has_shift_64) {
        return x << s;
    } else {
        return shift_left_by_words(x, s);
    }
}

static_assert(shift_right_by_words(0x123456789ABCDEF0u, 0) == 0x123456789ABCDEF0u && shift_right_by_words(0x123456789ABCDEF0u, 32) == 0x12345678u);
static_assert(shift_left_by_words(0x0123456789ABCDEFu, 4) == 0x123456789ABCDEF0u && shift_left_by_words(1, 63) == uint64_t{1} << 63);
static_assert(shift_left_by_words(0x0123456789ABCDEFu, 0) == 0x0123456789ABCDEFu && shift_left_by_words(0x89ABCDEFu, 32) == 0x89ABCDEF00000000u);
static_assert(shift_right_by_words(0x123456789ABCDEF0u, 4) == 0x0123456789ABCDEFu && shift_right_by_words(~uint64_t{0}, 63) == 1);

// A 64-bit word shifted by a count below 32: the two words shifted and the bits that cross
// between them, with no test of the count (a 64-bit shift by a variable count is a helper call
// on 32-bit cores, or a sequence that tests for counts of 32 and more).
constexpr uint64_t shift_left_below_32(uint64_t x, uint32_t n) {
    const auto high = static_cast<uint32_t>(x >> 32), low = static_cast<uint32_t>(x);
    return uint64_t{high << n | (low >> 1) >> (31 - n)} << 32 | (low << n);
}

constexpr uint64_t shift_right_below_32(uint64_t x, uint32_t n) {
    const auto high = static_cast<uint32_t>(x >> 32), low = static_cast<uint32_t>(x);
    return uint64_t{high >> n} << 32 | (low >> n | (high << 1) << (31 - n));
}

static_assert(shift_left_below_32(0x0123456789ABCDEFu, 0) == 0x0123456789ABCDEFu && shift_left_below_32(0x0123456789ABCDEFu, 4) == 0x123456789ABCDEF0u);
static_assert(shift_left_below_32(0x0123456789ABCDEFu, 31) == 0x0123456789ABCDEFu << 31);
static_assert(shift_right_below_32(0x0123456789ABCDEFu, 0) == 0x0123456789ABCDEFu && shift_right_below_32(0x0123456789ABCDEFu, 31) == 0x0123456789ABCDEFu >> 31);

static_assert(multiply_small(0xFFFFu, 0xFFFFFFFFu) == 0xFFFEFFFF0001u);

static_assert(mul_high(uint32_t{0xFFFFFFFFu}, uint32_t{0xFFFFFFFFu}) == 0xFFFFFFFEu && mul_high(uint32_t{1} << 31, uint32_t{1} << 31) == 0x40000000u);
static_assert(mul_high_by_halves(0x12345678u, 0x9ABCDEF0u) == 0x0B00EA4Eu && mul_high_by_halves(0xFFFF0000u, 0x0000FFFFu) == 0x0000FFFEu);
static_assert(mul_high(int32_t{-1}, int32_t{1}) == -1 && mul_high(INT32_MIN, INT32_MIN) == 0x40000000);
static_assert(mul_high(INT32_MIN, INT32_MAX) == -0x3FFFFFFF - 1 && mul_high(int32_t{-3}, int32_t{-5}) == 0);
static_assert(mul_high_by_unsigned(INT32_MIN, INT32_MAX) == -0x3FFFFFFF - 1 && mul_high_by_unsigned(int32_t{-7}, int32_t{3}) == -1);
static_assert(mul_high_by_three_halves(0xFFFFFFFFu, 0xFFFFFFFFu) == 0xFFFFFFFDu &&
              mul_high_by_three_halves(0x80000000u, 0x80000000u) == 0x40000000u);
static_assert(square_by_halves(0xFFFFFFFFu) == 0xFFFFFFFE00000001u && square_by_halves(0x10001u) == 0x100020001u);
static_assert(mul_high(~uint64_t{0}, ~uint64_t{0}) == ~uint64_t{1} && mul_high(int64_t{-1}, int64_t{1}) == -1);
static_assert(mul_high(INT64_MIN, INT64_MIN) == int64_t{1} << 62);
static_assert(mul_high_short_by_halves<16>(INT32_MIN, -32767) == 0x3FFF8000 && mul_high_short_by_halves<32>(-1, 1) == -1);
static_assert(mul_high_short_by_halves<46>(INT32_MAX, 32767) == 0 && mul_high_short_by_halves<45>(INT32_MAX, 32767) == 1 && mul_high_short_by_halves<20>(0x12345678, -12345) == -0x36DDDE);
static_assert(square_high_by_halves(0x7FFFFFFFu) == 0x3FFFFFFFu && square_high_by_halves(0x0000FFFFu) == 0);
static_assert(square_high_by_halves(0x40000000u) == 0x10000000u && square_high_by_halves(0x12345678u) == 0x014B66DCu);

}  // namespace
}  // namespace ieee32::math

#endif
