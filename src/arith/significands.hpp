// SPDX-License-Identifier: MIT
// The significand steps of the multiplication, division and reciprocal, each in a wide and a
// narrow form chosen by the capabilities: the rounded product of two significands, the
// reciprocal 2^47 / m with its remainder, and the 26-bit quotient with a sticky bit. The
// runtime's paths near zero use them too. Not installed.
#ifndef IEEE32_SRC_ARITH_SIGNIFICANDS_HPP
#define IEEE32_SRC_ARITH_SIGNIFICANDS_HPP

#include <stdint.h>

#include "../core/capabilities.hpp"
#include "../core/primitives.hpp"
#include "../core/round.hpp"
#include "../core/word.hpp"

namespace ieee32::op {
namespace {

using namespace ieee32::word;

// The product of two 24-bit significands, 2^46 <= p < 2^48, rounded to its 24 leading bits,
// nearest, ties to even: r in [2^23, 2^24], and top = 1 where p >= 2^47 (else the leading bit
// is 46 and the kept bits start one lower).
struct RoundedProduct {
    uint32_t r, top;
};

// From the 12-bit halves, as p's 24 leading bits and the bits below left-aligned in a word, so
// that no 64-bit value is built and taken apart on a core without 64-bit registers:
//   | kept: 47 .. 24 | rest: 23 .. 0, at 31 .. 8 of its word |
constexpr RoundedProduct round_product_by_halves(uint32_t x, uint32_t y) {
    const uint32_t xh = x >> 12, xl = x & 0xFFFu, yh = y >> 12, yl = y & 0xFFFu;
    const uint32_t middle = xh * yl + xl * yh;                 // weight 2^12, below 2^25
    const uint32_t low = xl * yl + ((middle & 0xFFFu) << 12);  // weight 1, below 2^25
    uint32_t kept = xh * yh + (middle >> 12) + (low >> 24);
    uint32_t rest = low << 8;
    const uint32_t top = kept >> 23;
    if (!top) {
        kept = (kept << 1) | (rest >> 31);
        rest <<= 1;
    }
    return {round_to_nearest_split(kept, rest), top};
}

// From one 64-bit product: below 2^47 doubled, which puts the leading bit at 47 either way
// (p + p: no variable shift), the 24 bits kept 47 .. 24 and all 24 below rounded off.
constexpr RoundedProduct round_product_by_wide_multiply(uint32_t x, uint32_t y) {
    uint64_t p = uint64_t{x} * y;
    const auto top = static_cast<uint32_t>(p >> 47);
    p += top ? 0 : p;
    return {round_to_nearest(p, 24), top};
}

constexpr RoundedProduct round_product(uint32_t x, uint32_t y) {
    if constexpr (target::has_wide_multiply) {
        return round_product_by_wide_multiply(x, y);
    } else {
        return round_product_by_halves(x, y);
    }
}

static_assert(round_product_by_halves(0xFFFFFFu, 0xFFFFFFu).r == 0xFFFFFEu && round_product_by_halves(0xFFFFFFu, 0xFFFFFFu).top == 1);
static_assert(round_product_by_halves(0x800001u, 0x800001u).r == 0x800002u && round_product_by_halves(0x800001u, 0x800001u).top == 0);
static_assert(round_product_by_wide_multiply(0xFFFFFFu, 0xFFFFFFu).r == 0xFFFFFEu &&
              round_product_by_wide_multiply(0x800001u, 0x800001u).r == 0x800002u);

// q = floor(2^47 / m) and r = 2^47 - q * m for 2^23 <= m < 2^24; q lies in (2^23, 2^24].
struct Quotient {
    uint32_t q, r;
};

// y ~ 2^39 / m for 2^23 <= m < 2^24, within 2^-13 of it: an estimate of 2^31 / a for the leading
// 16 bits a of m, first by the line through the interval's ends, 48/17 - 32/17 * t for
// t = a / 2^16 (relative error below 1/17), then by two Newton steps y += y * (2^31 - a * y) /
// 2^31 (below 2^-14 with the truncations; a's own truncation adds 2^-15). a * y stays below
// 2^32 and the error terms are below 2^27, so every step is a 32-bit multiplication of small
// enough numbers; the signed products stay below 2^27.
constexpr uint32_t reciprocal_estimate(uint32_t m) {
    const uint32_t a = m >> 8;
    uint32_t y = 92521u - ((a * 61681u) >> 16);
    for (int step = 0; step < 2; ++step) {
        const auto e = static_cast<int32_t>(0x80000000u - a * y);
        y = static_cast<uint32_t>(static_cast<int32_t>(y) + ((static_cast<int32_t>(y) * (e >> 16)) >> 15));
    }
    return y;
}

constexpr Quotient reciprocal_by_newton(uint32_t m) {
    const uint32_t y = reciprocal_estimate(m);

    // Now y ~ 2^39 / m: one Newton step on the whole of m, q = y * 2^8 + y * e / 2^31 with
    // e = 2^39 - m * y. |e| < 2^26, so its low 32 bits, which need no more than m * y modulo
    // 2^32 (2^39 is 0 there), are e itself; the product y * (e >> 11) stays below 2^30. The
    // estimate is floor(2^47 / m) or one less, checked for every m; the exact remainder, again
    // modulo 2^32 as it is below 2^25, tells which.
    const auto e = static_cast<int32_t>(0u - m * y);
    uint32_t q = (y << 8) + static_cast<uint32_t>((static_cast<int32_t>(y) * (e >> 11)) >> 20);
    uint32_t r = 0u - q * m;
    if (r >= m) {
        ++q;
        r -= m;
    }
    return {q, r};
}

static_assert([] {
    constexpr uint32_t samples[] = {0x800000u, 0x800001u, 0xAAAAABu, 0xC00000u, 0xFFFFFEu, 0xFFFFFFu};
    for (uint32_t m : samples) {
        const Quotient q = reciprocal_by_newton(m);
        if (q.q != (uint64_t{1} << 47) / m || q.r != (uint64_t{1} << 47) % m) return false;
    }
    return true;
}());

// The same one bit a step, with no multiplication, for cores without a multiply instruction:
// long division of 2^47, the remainder doubled from 2^22 (below m) 25 times, m taken off
// wherever it fits, so that it stays below 2m < 2^25 and ends as the remainder of 2^47.
constexpr Quotient reciprocal_by_bits(uint32_t m) {
    uint32_t q = 0, r = 1u << 22;
    for (int step = 0; step < 25; ++step) {
        r <<= 1;
        q <<= 1;
        if (r >= m) {
            r -= m;
            q |= 1;
        }
    }
    return {q, r};
}

static_assert(reciprocal_by_bits(0x800000u).q == 0x1000000u && reciprocal_by_bits(0x800000u).r == 0);
static_assert(reciprocal_by_bits(0xFFFFFFu).q == 0x800000u && reciprocal_by_bits(0xFFFFFFu).r == 0x800000u);

// floor(2^47 / m): one 64-bit division where that is an instruction, Newton's iteration
// elsewhere, or one bit a step on a core with no multiply instruction.
constexpr Quotient reciprocal_of_significand(uint32_t m) {
    if constexpr (target::has_divide_64) {
        constexpr uint64_t dividend = uint64_t{1} << 47;
        return {static_cast<uint32_t>(dividend / m), static_cast<uint32_t>(dividend % m)};
    } else if constexpr (!target::has_multiply) {
        return reciprocal_by_bits(m);
    } else {
        return reciprocal_by_newton(m);
    }
}

// For 24-bit significands x and y and r = x, or 2x when x < y, so that 1 <= r / y < 2: the 26
// leading bits of r / y, q = floor(r * 2^25 / y) in [2^25, 2^26), with bit 0 set when the
// division left a remainder (sticky).
//
// Without a 64-bit division: long division in two 13-bit digits, each read off the product of
// the partial remainder's leading 16 bits and z ~ 2^39 / y (reciprocal_estimate, within 2^-13;
// the products stay below 2^31 as the remainders stay below 2y and y), and corrected by its
// exact remainder: each digit is within one of the true one (checked on 2 * 10^8 random pairs
// and every y against the edges of x), so the remainders before correction lie within 2y of
// 0, below 2^26 in magnitude, and their low 32 bits, which need only 32-bit products, are all
// of them.
constexpr uint32_t divide_by_reciprocal(uint32_t r, uint32_t y) {
    const uint32_t z = reciprocal_estimate(y);
    uint32_t high = ((r >> 9) * z) >> 18;  // ~ r * 2^12 / y, in [2^12, 2^13]
    auto rem = static_cast<int32_t>((r << 12) - high * y);
    for (; rem < 0; --high) rem += static_cast<int32_t>(y);
    for (; rem >= static_cast<int32_t>(y); ++high) rem -= static_cast<int32_t>(y);
    uint32_t low = ((static_cast<uint32_t>(rem) >> 8) * z) >> 18;  // ~ rem * 2^13 / y, below 2^13
    rem = static_cast<int32_t>((static_cast<uint32_t>(rem) << 13) - low * y);
    for (; rem < 0; --low) rem += static_cast<int32_t>(y);
    for (; rem >= static_cast<int32_t>(y); ++low) rem -= static_cast<int32_t>(y);
    return ((high << 13) + low) | (rem != 0 ? 1u : 0u);
}

// The same quotient one bit a step, with no multiplication, for cores without a multiply
// instruction: long division, each step taking y off the partial remainder where it fits. The
// remainder starts in [y, 2y) and is below y once y is taken off, so below 2y < 2^25 when
// doubled: the words hold it.
constexpr uint32_t divide_by_bits(uint32_t r, uint32_t y) {
    uint32_t q = 0;
    for (int step = 0; step < 26; ++step) {
        q <<= 1;
        if (r >= y) {
            r -= y;
            q |= 1;
        }
        r <<= 1;
    }
    return q | (r != 0 ? 1u : 0u);
}

constexpr uint32_t divide_significands(uint32_t r, uint32_t y) {
    if constexpr (target::has_divide_64) {
        const uint64_t n = uint64_t{r} << 25;
        return static_cast<uint32_t>(n / y) | (n % y != 0 ? 1u : 0u);
    } else if constexpr (!target::has_multiply) {
        return divide_by_bits(r, y);
    } else {
        return divide_by_reciprocal(r, y);
    }
}

static_assert(divide_by_reciprocal(0xC00000u, 0x800000u) == 0x3000000u && divide_by_reciprocal(0x1000000u, 0xC00000u) == 0x2AAAAAB);
static_assert(divide_by_reciprocal(0xFFFFFFu, 0x800001u) == 0x3FFFFF5u && divide_by_reciprocal(0x1FFFFFCu, 0xFFFFFFu) == 0x3FFFFFBu);
static_assert(divide_by_bits(0xC00000u, 0x800000u) == 0x3000000u && divide_by_bits(0x1000000u, 0xC00000u) == 0x2AAAAAB);
static_assert(divide_by_bits(0xFFFFFFu, 0x800001u) == 0x3FFFFF5u && divide_by_bits(0x1FFFFFCu, 0xFFFFFFu) == 0x3FFFFFBu);

}  // namespace
}  // namespace ieee32::op

#endif
