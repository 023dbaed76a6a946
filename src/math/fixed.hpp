// SPDX-License-Identifier: MIT
// Fixed-point products for the math functions' reductions and polynomials: the high halves of
// 32 x 32 and 64 x 64-bit products, unsigned and signed, of 32 x 16-bit products and of squares,
// exact (the floor of the product over a power of two). One instruction where the target multiplies 32 x 32 -> 64 (UMULL and SMULL on
// ARMv7-M, MULHU and MULH on RV32M, x86), four 16 x 16-bit products on a Cortex-M0
// (core/primitives.hpp). Not installed.
#ifndef IEEE32_SRC_MATH_FIXED_HPP
#define IEEE32_SRC_MATH_FIXED_HPP

#include <stdint.h>

#include "../core/capabilities.hpp"
#include "../core/primitives.hpp"

namespace ieee32::math {
namespace {

// floor(a * b / 2^32) from four 16 x 16-bit products in 32-bit sums: a b = ah bh 2^32 + (ah bl
// + al bh) 2^16 + al bl, where ah bl plus the carry of al bl stays below 2^32 and the one carry
// out of adding al bh is worth 2^16 in the high word.
constexpr uint32_t mul_high_by_halves(uint32_t a, uint32_t b) {
    const uint32_t ah = a >> 16, al = a & 0xFFFFu, bh = b >> 16, bl = b & 0xFFFFu;
    const uint32_t middle = ah * bl + ((al * bl) >> 16);
    const uint32_t cross = al * bh;
    const uint32_t sum = middle + cross;
    return ah * bh + (sum >> 16) + (sum < cross ? 0x10000u : 0u);
}

constexpr uint32_t mul_high(uint32_t a, uint32_t b) {
    if constexpr (target::has_wide_multiply) {
        return static_cast<uint32_t>((uint64_t{a} * b) >> 32);
    } else {
        return mul_high_by_halves(a, b);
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

constexpr uint64_t mul_high(uint64_t a, uint64_t b) { return ieee32::word::multiply_64(a, b).high; }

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

static_assert(mul_high_by_halves(0xFFFFFFFFu, 0xFFFFFFFFu) == 0xFFFFFFFEu && mul_high_by_halves(0x8000FFFFu, 0x0001FFFFu) == 0x00010001u);
static_assert(mul_high_by_halves(0x12345678u, 0x9ABCDEF0u) == 0x0B00EA4Eu && mul_high_by_halves(0xFFFF0000u, 0x0000FFFFu) == 0x0000FFFEu);
static_assert(mul_high(uint32_t{0xFFFFFFFFu}, uint32_t{0xFFFFFFFFu}) == 0xFFFFFFFEu && mul_high(uint32_t{0x80000000u}, uint32_t{0x80000000u}) == 0x40000000u);
static_assert(mul_high(int32_t{-1}, int32_t{1}) == -1 && mul_high(INT32_MIN, INT32_MIN) == 0x40000000);
static_assert(mul_high(INT32_MIN, INT32_MAX) == -0x3FFFFFFF - 1 && mul_high(int32_t{-3}, int32_t{-5}) == 0);
static_assert(mul_high_by_unsigned(INT32_MIN, INT32_MAX) == -0x3FFFFFFF - 1 && mul_high_by_unsigned(int32_t{-7}, int32_t{3}) == -1);
static_assert(mul_high(~uint64_t{0}, ~uint64_t{0}) == ~uint64_t{1} && mul_high(int64_t{-1}, int64_t{1}) == -1);
static_assert(mul_high(INT64_MIN, INT64_MIN) == int64_t{1} << 62);
static_assert(mul_high_short_by_halves<16>(INT32_MIN, -32767) == 0x3FFF8000 && mul_high_short_by_halves<32>(-1, 1) == -1);
static_assert(mul_high_short_by_halves<46>(INT32_MAX, 32767) == 0 && mul_high_short_by_halves<45>(INT32_MAX, 32767) == 1 && mul_high_short_by_halves<20>(0x12345678, -12345) == -0x36DDDE);
static_assert(square_high_by_halves(0x7FFFFFFFu) == 0x3FFFFFFFu && square_high_by_halves(0x0000FFFFu) == 0);
static_assert(square_high_by_halves(0x40000000u) == 0x10000000u && square_high_by_halves(0x12345678u) == 0x014B66DCu);

}  // namespace
}  // namespace ieee32::math

#endif
