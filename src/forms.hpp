// SPDX-License-Identifier: MIT
// The steps that have a wide and a narrow form, and the target capabilities that choose
// between them. Not installed.
//
// A wide form is one instruction on some targets and a library helper call on others: a
// Cortex-M0 has no 32 x 32 -> 64-bit multiply, no divide and no leading-zero count, and would
// call a helper (with a 256-byte table, for the count) for each. The capabilities are read
// here, once, from the compiler's predefined macros; every step below picks its form with
// `if constexpr` on them, and both forms of a step give the same bits: the tests hold each
// narrow form against the wide one, and configuring with IEEE32_NARROW_FORMS=ON runs the whole
// suite on the narrow forms of a host that has the wide ones.
#ifndef IEEE32_SRC_FORMS_HPP
#define IEEE32_SRC_FORMS_HPP

#include <stddef.h>
#include <stdint.h>

#include "word.hpp"

namespace ieee32::target {
namespace {

#if defined(IEEE32_NARROW_FORMS)
inline constexpr bool narrow_forms = true;
#else
inline constexpr bool narrow_forms = false;
#endif

// A 32 x 32 -> 64-bit multiply instruction: x86 (MUL), AArch64, Arm state and Thumb-2 (UMULL:
// ARMv7-A, ARMv7-M, ARMv8-M Mainline, not Thumb-1 cores such as the Cortex-M0), RISC-V with M
// (MULHU) or 64-bit registers, z/Architecture.
inline constexpr bool has_wide_multiply = !narrow_forms &&
#if defined(__x86_64__) || defined(__i386__) || defined(__aarch64__) || defined(__s390x__) || \
    (defined(__arm__) && (!defined(__thumb__) || defined(__thumb2__))) ||                     \
    defined(__riscv_mul) || (defined(__riscv_xlen) && __riscv_xlen == 64) || defined(__powerpc64__)
                                          true;
#else
                                          false;
#endif

// 64-bit registers, so 64-bit division (and a 64-bit division by a constant, which is then a
// multiplication) is an instruction.
inline constexpr bool has_divide_64 = !narrow_forms &&
#if defined(__x86_64__) || defined(__aarch64__) || defined(__s390x__) || defined(__powerpc64__) || \
    (defined(__riscv_xlen) && __riscv_xlen == 64)
                                      true;
#else
                                      false;
#endif

// The same 64-bit registers make a 64-bit shift one instruction; 32-bit cores shift the two
// words (at -Os GCC calls libgcc's __ashldi3 and __lshrdi3 for a 64-bit shift on RV32).
inline constexpr bool has_shift_64 = has_divide_64;

// Any multiply instruction, if only 32 x 32 -> 32 bits (a Cortex-M0's MULS): every core here
// but RISC-V without M (rv32e, rv32i), where each multiplication is a call of libgcc's
// shift-and-add __mulsi3, dozens of instructions. Not one of the narrow forms, which are a
// Cortex-M0's: the tests hold the multiply-free steps against the others on the host.
inline constexpr bool has_multiply =
#if defined(__riscv) && !defined(__riscv_mul)
    false;
#else
    true;
#endif

// A count-leading-zeros instruction: x86 (BSR), AArch64, Arm from ARMv5 except Thumb-1
// (__ARM_FEATURE_CLZ), RISC-V with Zbb, z/Architecture (FLOGR), Power.
inline constexpr bool has_count_leading_zeros = !narrow_forms &&
#if defined(__x86_64__) || defined(__i386__) || defined(__aarch64__) || defined(__s390x__) || \
    defined(__ARM_FEATURE_CLZ) || defined(__riscv_zbb) || defined(__powerpc__)
                                                true;
#else
                                                false;
#endif

}  // namespace
}  // namespace ieee32::target

namespace ieee32::word {
namespace {

// x != 0 shifted left until its leading bit is at 31, with that shift, its leading zeros.
// Without the instruction, five halving steps that shift as they count, so that no shift is
// left for the end, and no table or helper. Unrolled, as the steps are few and a loop costs a
// Cortex-M0 as much again.
struct Normalised {
    uint32_t m, shift;
};

constexpr Normalised normalise_by_search(uint32_t x) {
    uint32_t n = 0;
    if (x >> 16 == 0) {
        n = 16;
        x <<= 16;
    }
    if (x >> 24 == 0) {
        n += 8;
        x <<= 8;
    }
    if (x >> 28 == 0) {
        n += 4;
        x <<= 4;
    }
    if (x >> 30 == 0) {
        n += 2;
        x <<= 2;
    }
    if (x >> 31 == 0) {
        n += 1;
        x <<= 1;
    }
    return {x, n};
}

// The leading zeros of x != 0 without the instruction: the normalising search's count.
constexpr uint32_t count_leading_zeros_by_search(uint32_t x) { return normalise_by_search(x).shift; }

static_assert(count_leading_zeros_by_search(1u) == 31 && count_leading_zeros_by_search(0x80000000u) == 0 &&
              count_leading_zeros_by_search(0x00FFFFFFu) == 8 && count_leading_zeros_by_search(0x00010000u) == 15);

constexpr uint32_t count_leading_zeros(uint32_t x) {
    if constexpr (target::has_count_leading_zeros) {
        return static_cast<uint32_t>(__builtin_clz(x));
    } else {
        return count_leading_zeros_by_search(x);
    }
}

static_assert(normalise_by_search(1u).m == 0x80000000u && normalise_by_search(1u).shift == 31);
static_assert(normalise_by_search(0x00FFFFFFu).m == 0xFFFFFF00u && normalise_by_search(0xC0000000u).shift == 0);

constexpr Normalised normalise(uint32_t x) {
    if constexpr (target::has_count_leading_zeros) {
        const uint32_t n = count_leading_zeros(x);
        return {x << n, n};
    } else {
        return normalise_by_search(x);
    }
}

// One instruction on a 64-bit core that has the count (x86-64's BSR on the whole register);
// else one count of the upper word, or of the lower one when the upper is 0, which on a 32-bit
// core the compiler folds into the caller's own test of the upper word.
constexpr uint32_t count_leading_zeros(uint64_t x) {
    if constexpr (target::has_count_leading_zeros && target::has_shift_64) {
        return static_cast<uint32_t>(__builtin_clzll(x));
    } else {
        const auto high = static_cast<uint32_t>(x >> 32);
        const uint32_t word = high != 0 ? high : static_cast<uint32_t>(x);
        return (high != 0 ? 0 : 32) + count_leading_zeros(word);
    }
}

static_assert(count_leading_zeros(uint64_t{1}) == 63 && count_leading_zeros(uint64_t{1} << 40) == 23);

}  // namespace
}  // namespace ieee32::word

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

namespace ieee32::decimal {
namespace {

using namespace ieee32::word;

// A decimal digit's value; every other character gives a value above 9 (unsigned wrap-around
// for those below '0'), so one comparison both tests for a digit and reads it.
constexpr uint32_t digit_value(char c) { return uint32_t{static_cast<unsigned char>(c)} - uint32_t{'0'}; }

// A non-negative integer below 10^45 (2^128 < 10^39 needs five limbs of nine digits) in
// base-10^9 limbs, least significant first; `count` limbs are in use, the top one non-zero
// unless the value is 0 (then count is 1).
inline constexpr uint32_t limb_base = 1000000000;  // 10^9 < 2^30
inline constexpr uint32_t limb_digits = 9;

struct Limbs {
    uint32_t limb[5];
    uint32_t count;
};

// d * 2^s for 1 <= s <= 11 in 32-bit arithmetic, limb by limb: t = limb * 2^s + c, with c the
// carry from below (at most 2^s) and the limb below 10^9 < 2^30. As 10^9 = 2^9 * 5^9, the carry
// out floor(t / 10^9) is floor(u / 5^9) for u = floor(t / 2^9), and the new limb is
// (u mod 5^9) * 2^9 + t mod 2^9. Both come from two pieces of t: low = (limb * 2^s mod 2^9) + c
// (the low nine bits survive the shift's overflow) and floor(limb * 4 / 2^(11 - s)), so that
// u = that + low / 2^9 stays below 2^32. The quotient, at most 2048, is estimated as
// (u / 2^12) * 2199 / 2^20 (2199 / 2^20 falls short of 2^12 / 5^9 by 1.1e-5 of it): that is
// the quotient or one less, and one comparison of the remainder tells which.
constexpr void shift_limbs_by_up_to_11(Limbs &d, uint32_t s) {
    constexpr uint32_t five_to_9 = 1953125;
    uint32_t c = 0;
    for (uint32_t i = 0; i < d.count; ++i) {
        const uint32_t limb = d.limb[i];
        const uint32_t low = ((limb << s) & 511u) + c;
        const uint32_t u = ((limb << 2) >> (11 - s)) + (low >> 9);
        uint32_t q = ((u >> 12) * 2199) >> 20;
        uint32_t r = u - q * five_to_9;
        if (r >= five_to_9) {
            ++q;
            r -= five_to_9;
        }
        d.limb[i] = (r << 9) + (low & 511u);
        c = q;
    }
    if (c != 0) d.limb[d.count++] = c;
}

// d * 2^k, 11 bits a pass, with 32-bit multiplications.
constexpr void shift_limbs_in_words(Limbs &d, uint32_t k) {
    while (k > 0) {
        const uint32_t s = k < 11 ? k : 11;
        shift_limbs_by_up_to_11(d, s);
        k -= s;
    }
}

// d * 2^k, up to 32 bits at a time in 64-bit arithmetic: a limb below 10^9 < 2^30 shifted by
// 32 plus a carry below 2^32 stays below 2^62, and the division by the constant 10^9 is a
// multiplication where 64-bit division is an instruction. The carry out of the top limb is
// below 2^32 < 5 * 10^9.
constexpr void shift_limbs(Limbs &d, uint32_t k) {
    while (k > 0) {
        const uint32_t s = k < 32 ? k : 32;
        uint64_t carry = 0;
        for (uint32_t i = 0; i < d.count; ++i) {
            const uint64_t t = (uint64_t{d.limb[i]} << s) + carry;
            d.limb[i] = static_cast<uint32_t>(t % limb_base);
            carry = t / limb_base;
        }
        for (; carry != 0; carry /= limb_base) d.limb[d.count++] = static_cast<uint32_t>(carry % limb_base);
        k -= s;
    }
}

constexpr void shift_left(Limbs &d, uint32_t k) {
    if constexpr (target::has_divide_64) {
        shift_limbs(d, k);
    } else {
        shift_limbs_in_words(d, k);
    }
}

static_assert([] {
    Limbs a = {{0xFFFFFFu, 0, 0, 0, 0}, 1}, b = a;
    shift_limbs_in_words(a, 104);
    shift_limbs(b, 104);
    for (uint32_t i = 0; i < 5; ++i) {
        if (a.limb[i] != b.limb[i]) return false;
    }
    return a.count == b.count && a.count == 5;
}());

// x * y for any 32-bit x and y from four 16 x 16-bit products.
constexpr uint64_t multiply_words_by_halves(uint32_t x, uint32_t y) {
    const uint32_t xh = x >> 16, xl = x & 0xFFFFu, yh = y >> 16, yl = y & 0xFFFFu;
    const uint32_t low = xl * yl;
    // The terms of weight 2^16: two products below 2^32 each and a carry, so their sum takes
    // 34 bits, and 64-bit additions are carry-chained instructions everywhere.
    const uint64_t middle = uint64_t{xh * yl} + xl * yh + (low >> 16);
    const uint32_t high = xh * yh + static_cast<uint32_t>(middle >> 16);  // below 2^32
    return (uint64_t{high} << 32) | ((static_cast<uint32_t>(middle) & 0xFFFFu) << 16) | (low & 0xFFFFu);
}

static_assert(multiply_words_by_halves(0xFFFFFFFFu, 0xFFFFFFFFu) == 0xFFFFFFFE00000001u);
static_assert(multiply_words_by_halves(999999999u, 1000000000u) == uint64_t{999999999} * 1000000000u);

constexpr uint64_t multiply_words(uint32_t x, uint32_t y) {
    if constexpr (target::has_wide_multiply) {
        return uint64_t{x} * y;
    } else {
        return multiply_words_by_halves(x, y);
    }
}

// x * 10 for x below 2^64 / 10 from the low word's product and the high word's, in 32 bits.
constexpr uint64_t times_ten_by_words(uint64_t x) {
    const auto high = static_cast<uint32_t>(x >> 32);
    return multiply_words(static_cast<uint32_t>(x), 10) + (uint64_t{high * 10} << 32);
}

constexpr uint64_t times_ten(uint64_t x) {
    if constexpr (target::has_wide_multiply) {
        return x * 10;
    } else {
        return times_ten_by_words(x);
    }
}

static_assert(times_ten_by_words(922337203685477580u) == 9223372036854775800u && times_ten_by_words(0xFFFFFFFFu) == 42949672950u);

// A 128-bit product in two words.
struct WideProduct {
    uint64_t high, low;
};

// x * y for 64-bit x and y from the four products of their words. The terms of weight 2^32
// and the carry out of the lowest sum stay below 3 * 2^32. Where x's low word is 0, as for
// every integer below 2^32 shifted up to bit 63, two of the products are 0 and are skipped.
constexpr WideProduct multiply_64_by_words(uint64_t x, uint64_t y) {
    const auto xh = static_cast<uint32_t>(x >> 32), xl = static_cast<uint32_t>(x);
    const auto yh = static_cast<uint32_t>(y >> 32), yl = static_cast<uint32_t>(y);
    const uint64_t hh = multiply_words(xh, yh), hl = multiply_words(xh, yl);
    if (xl == 0) return {hh + (hl >> 32), hl << 32};
    const uint64_t lh = multiply_words(xl, yh), ll = multiply_words(xl, yl);
    const uint64_t middle = (hl & 0xFFFFFFFFu) + (lh & 0xFFFFFFFFu) + (ll >> 32);
    return {hh + (hl >> 32) + (lh >> 32) + (middle >> 32), (middle << 32) | (ll & 0xFFFFFFFFu)};
}

static_assert(multiply_64_by_words(~uint64_t{0}, ~uint64_t{0}).high == ~uint64_t{1} &&
              multiply_64_by_words(~uint64_t{0}, ~uint64_t{0}).low == 1);
static_assert(multiply_64_by_words(uint64_t{3} << 62, 0x8000000000000001u).high == 0x6000000000000000u &&
              multiply_64_by_words(uint64_t{3} << 62, 0x8000000000000001u).low == uint64_t{3} << 62);

constexpr WideProduct multiply_64(uint64_t x, uint64_t y) { return multiply_64_by_words(x, y); }

// Up to `limit` <= 18 digits from text[count] on, accumulated from 0: below 10^18. One by one,
// for targets where a 64-bit times ten is a few instructions.
constexpr uint64_t read_digits_one_by_one(const char *text, size_t &count, size_t limit) {
    uint64_t value = 0;
    for (; count < limit; ++count) {
        const uint32_t d = digit_value(text[count]);
        if (d > 9) break;
        value = value * 10 + d;
    }
    return value;
}

// The same in 32 bits, for cores without a wide multiply, which would call a helper for each
// digit's times ten: the first nine digits (10^9 < 2^32) as one word, the rest, nine at most,
// as a second, joined in one product of two words only when there is a second. The count is
// kept in a local: through the reference it would go to memory at every digit.
constexpr uint64_t read_digits_by_groups(const char *text, size_t &count, size_t limit) {
    size_t i = count;
    const size_t first_end = limit - i < limb_digits ? limit : i + limb_digits;
    uint32_t high = 0;
    for (; i < first_end; ++i) {
        const uint32_t d = digit_value(text[i]);
        if (d > 9) break;
        high = high * 10 + d;
    }
    uint32_t low = 0, scale = 1;
    if (i == first_end) {
        for (; i < limit; ++i) {
            const uint32_t d = digit_value(text[i]);
            if (d > 9) break;
            low = low * 10 + d;
            scale *= 10;
        }
    }
    count = i;
    return scale == 1 ? high : multiply_words(high, scale) + low;
}

constexpr uint64_t read_digits(const char *text, size_t &count, size_t limit) {
    if constexpr (target::has_wide_multiply) {
        return read_digits_one_by_one(text, count, limit);
    } else {
        return read_digits_by_groups(text, count, limit);
    }
}

// v * 2^k below 10^13 as high * 10^9 + low (high < 10^4, low < 10^9), for the exact digits of
// an integer-valued word.
struct TwoLimbs {
    uint32_t high, low;
};

// One doubling at a time: low < 10^9 doubled is below 2^31, and one comparison carries.
constexpr TwoLimbs two_limbs_by_doubling(uint32_t v, uint32_t k) {
    uint32_t high = 0, low = v;  // v < 2^30 < 10^9 where it is used: a 24-bit significand
    for (; k > 0; --k) {
        high <<= 1;
        low <<= 1;
        if (low >= limb_base) {
            low -= limb_base;
            ++high;
        }
    }
    return {high, low};
}

constexpr TwoLimbs two_limbs_by_division(uint32_t v, uint32_t k) {
    const uint64_t x = uint64_t{v} << k;
    return {static_cast<uint32_t>(x / limb_base), static_cast<uint32_t>(x % limb_base)};
}

constexpr TwoLimbs two_limbs(uint32_t v, uint32_t k) {
    if constexpr (target::has_divide_64) {
        return two_limbs_by_division(v, k);
    } else {
        return two_limbs_by_doubling(v, k);
    }
}

// The nine decimal digits of d < 10^9 as characters, leading zeros included, the most
// significant first.
//
// By the fraction: y = d * ceil(2^57 / 10^7) is d / 10^7 in fixed point with 57 fraction bits,
// below 100 * 2^57; each pair of digits is the integer part, the fraction, below 2^57, then
// times 100 (the last digit times 10). The multiplier is high by less than 1, so y is above
// d / 10^7 by less than 2^30 / 2^57 < 10^-8 units, and that excess grows a hundredfold a pair:
// where j digits are left it is below 10^-(j+1), short of the least distance 10^-j from the
// exact value, a multiple of 10^-j, to the next integer.
constexpr void two_digits(char *out, uint32_t p) {
    const uint32_t tens = (p * 103) >> 10;  // p / 10 for p < 100
    out[0] = static_cast<char>('0' + tens);
    out[1] = static_cast<char>('0' + p - tens * 10);
}

static_assert([] {
    for (uint32_t p = 0; p < 100; ++p) {
        if ((p * 103) >> 10 != p / 10) return false;
    }
    return true;
}());

constexpr void nine_digits_by_fraction(char *out, uint32_t d) {
    constexpr uint64_t scale = ((uint64_t{1} << 57) + 9999999u) / 10000000u;
    constexpr uint64_t fraction = (uint64_t{1} << 57) - 1;
    uint64_t y = d * scale;
    two_digits(out, static_cast<uint32_t>(y >> 57));
    for (uint32_t i = 2; i < 8; i += 2) {
        y = (y & fraction) * 100;
        two_digits(out + i, static_cast<uint32_t>(y >> 57));
    }
    y = (y & fraction) * 10;
    out[8] = static_cast<char>('0' + (y >> 57));
}

// By groups, in 32-bit products but for one: d = top * 10^8 + middle * 10^4 + low, and each
// group of four the same way in 4.28 fixed point, y = b * ceil(2^28 / 10^3) below 2^32, high
// by less than 10^4 / 2^28 < 10^-4 units, which grows tenfold a digit and stays short of the
// distances. The quotients: d * ceil(2^44 / 10^4) / 2^44 is above d / 10^4 by less than
// 10^9 / 2^44 < 10^-4, below the least distance to the next integer; and for the rest h <
// 10^5, floor(h / 16) * ceil(2^22 / 625) / 2^22 is above floor(h / 16) / 625 by less than
// 6250 / 2^22 < 1 / 625.
constexpr void four_digits(char *out, uint32_t b) {
    uint32_t y = b * 268436u;
    for (uint32_t i = 0; i < 4; ++i) {
        out[i] = static_cast<char>('0' + (y >> 28));
        y = (y & 0x0FFFFFFFu) * 10;
    }
}

constexpr void nine_digits_by_groups(char *out, uint32_t d) {
    const auto high = static_cast<uint32_t>(multiply_words(d, 1759218605u) >> 44);
    const uint32_t top = ((high >> 4) * 6711u) >> 22;
    out[0] = static_cast<char>('0' + top);
    four_digits(out + 1, high - top * 10000);
    four_digits(out + 5, d - high * 10000);
}

constexpr void nine_digits(char *out, uint32_t d) {
    if constexpr (target::has_wide_multiply) {
        nine_digits_by_fraction(out, d);
    } else {
        nine_digits_by_groups(out, d);
    }
}

}  // namespace
}  // namespace ieee32::decimal

#endif
