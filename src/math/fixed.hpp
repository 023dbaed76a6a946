// SPDX-License-Identifier: MIT
// Fixed-point products for the math functions' reductions and polynomials: the high halves of
// 32 x 32 and 64 x 64-bit products, unsigned and signed, exact (the floor of the product over
// 2^32 or 2^64). One instruction where the target multiplies 32 x 32 -> 64 (UMULL and SMULL on
// ARMv7-M, MULHU and MULH on RV32M, x86), four 16 x 16-bit products on a Cortex-M0
// (core/primitives.hpp). Not installed.
#ifndef IEEE32_SRC_MATH_FIXED_HPP
#define IEEE32_SRC_MATH_FIXED_HPP

#include <stdint.h>

#include "../core/capabilities.hpp"
#include "../core/primitives.hpp"

namespace ieee32::math {
namespace {

// floor(a * b / 2^32) from four 16 x 16-bit products in 32-bit words: the terms of weight 2^16,
// a.high * b.low + (a.low * b.low >> 16) (below 2^32) and a.low * b.high, added with their carry
// into bit 48 kept apart, so that no 64-bit addition takes registers a Cortex-M0 has too few of.
constexpr uint32_t mul_high_by_halves(uint32_t a, uint32_t b) {
    const uint32_t ah = a >> 16, al = a & 0xFFFFu, bh = b >> 16, bl = b & 0xFFFFu;
    const uint32_t middle = ah * bl + ((al * bl) >> 16);
    const uint32_t other = al * bh;
    const uint32_t sum = middle + other;
    const uint32_t carry = sum < other ? 1u << 16 : 0;
    return ah * bh + (sum >> 16) + carry;
}

constexpr uint32_t mul_high(uint32_t a, uint32_t b) {
    if constexpr (target::has_wide_multiply) {
        return static_cast<uint32_t>(ieee32::word::multiply_words(a, b) >> 32);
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

constexpr int64_t mul_high(int64_t a, int64_t b) {
    const auto ua = static_cast<uint64_t>(a), ub = static_cast<uint64_t>(b);
    uint64_t high = mul_high(ua, ub);
    if (a < 0) high -= ub;
    if (b < 0) high -= ua;
    return static_cast<int64_t>(high);
}

static_assert(mul_high_by_halves(0xFFFFFFFFu, 0xFFFFFFFFu) == 0xFFFFFFFEu && mul_high_by_halves(0x0001FFFFu, 0xFFFF0001u) == 0x0001FFFDu);
static_assert(mul_high(uint32_t{0xFFFFFFFFu}, uint32_t{0xFFFFFFFFu}) == 0xFFFFFFFEu && mul_high(uint32_t{1} << 31, uint32_t{1} << 31) == 0x40000000u);
static_assert(mul_high(int32_t{-1}, int32_t{1}) == -1 && mul_high(INT32_MIN, INT32_MIN) == 0x40000000);
static_assert(mul_high(INT32_MIN, INT32_MAX) == -0x3FFFFFFF - 1 && mul_high(int32_t{-3}, int32_t{-5}) == 0);
static_assert(mul_high_by_unsigned(INT32_MIN, INT32_MAX) == -0x3FFFFFFF - 1 && mul_high_by_unsigned(int32_t{-7}, int32_t{3}) == -1);
static_assert(mul_high(~uint64_t{0}, ~uint64_t{0}) == ~uint64_t{1} && mul_high(int64_t{-1}, int64_t{1}) == -1);
static_assert(mul_high(INT64_MIN, INT64_MIN) == int64_t{1} << 62);

}  // namespace
}  // namespace ieee32::math

#endif
