// SPDX-License-Identifier: MIT
// The ieee32 library in one file, written by tools/amalgamate.py from src/: build it
// with the public headers of ieee32/ on the include path. Do not edit.
//
// Here every private helper of src/ lies in the main source file, where Clang warns for
// one that the target's forms leave unused (the other form of a two-form step); in the
// library's own build they lie in headers, where it does not.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wunneeded-internal-declaration"
#pragma clang diagnostic ignored "-Wunused-function"
#pragma clang diagnostic ignored "-Wunused-const-variable"
#endif

// ---- src/add.cpp
// ieee32_add_u: the exported addition; its body and contract are in add.hpp.
#include "ieee32/ieee32.h"

// ---- src/add.hpp
// a + b on binary32 words, rounded to nearest, ties to even.
//
// Bit for bit the IEEE 754 sum for normal operands whose exact sum is 0 or at least 2^-126 in
// magnitude. Departures: +0 + -0 returns the second operand (-0); an exponent-field-0 operand is
// read with its hidden bit, as (2^23 + f) * 2^-150; a non-zero sum below 2^-126 is +0. NaN
// results are 0x7FC00000. 32-bit shifts, additions and comparisons only.
#ifndef IEEE32_SRC_ADD_HPP
#define IEEE32_SRC_ADD_HPP

#include <stdint.h>

// ---- src/forms.hpp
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

// ---- src/word.hpp
// Private word helpers shared by the library's sources: field access, classification, the fixed
// words and gates, and the one rounding and packing step. Not installed.
//
// The operations are written once each, as inline functions in their own headers (add.hpp,
// mul.hpp, ...), and exported by a .cpp of the same name. One rule for [[gnu::flatten]]: every
// exported arithmetic or conversion function carries it, so that the exported function is the
// body itself, not a call to it (at -Os GCC would otherwise keep the inline body out of line
// behind a push/bl/pop wrapper, about 11 cycles a call on a Cortex-M0). The text functions do
// not: they call the exported functions, so that an image holds each body once.
//
// Everything in the private headers has internal linkage (an unnamed namespace): the archive
// defines the public functions and nothing else, so no program's own symbol can replace a
// piece of the library.
#ifndef IEEE32_SRC_WORD_HPP
#define IEEE32_SRC_WORD_HPP

#include <stdint.h>

namespace ieee32::word {
namespace {

//  31 | 30 .. 23 | 22 .. 0
// sign| exponent | fraction
inline constexpr uint32_t sign_bit = 0x80000000u;
inline constexpr uint32_t magnitude_mask = 0x7FFFFFFFu;
inline constexpr uint32_t fraction_mask = 0x007FFFFFu;
inline constexpr uint32_t hidden_bit = 0x00800000u;

inline constexpr uint32_t canonical_nan = 0x7FC00000u;
inline constexpr uint32_t positive_infinity = 0x7F800000u;
inline constexpr uint32_t negative_infinity = 0xFF800000u;

inline constexpr uint32_t exponent_bias = 127;
inline constexpr uint32_t max_exponent_field = 254;  // of a finite word
inline constexpr uint32_t one_half = 0x3F000000u;
inline constexpr uint32_t two_to_126 = 0x7E800000u;
// The exponent field of 2^63 and of every magnitude in [2^63, 2^64): the first that a signed
// 64-bit integer cannot hold.
inline constexpr uint32_t two_to_63_field = 190;
inline constexpr uint32_t two_to_63 = two_to_63_field << 23;
// From this exponent field on, a word's value m * 2^(e - 150) is an integer.
inline constexpr uint32_t integer_field = 150;

constexpr uint32_t sign_of(uint32_t w) { return w & sign_bit; }
constexpr uint32_t magnitude(uint32_t w) { return w & magnitude_mask; }
constexpr uint32_t exponent_field(uint32_t w) { return (w >> 23) & 0xFFu; }
constexpr uint32_t fraction(uint32_t w) { return w & fraction_mask; }

// The 24-bit significand, hidden bit set for every finite word, exponent field 0 included:
// this library has no subnormal arithmetic.
constexpr uint32_t significand(uint32_t w) { return fraction(w) | hidden_bit; }

// On the word shifted left by one, the sign gone: one shift and one comparison, where masking
// the sign needs a constant (a load or two instructions on a Cortex-M0).
constexpr bool is_nan(uint32_t w) { return w << 1 > positive_infinity << 1; }
constexpr bool is_infinity(uint32_t w) { return w << 1 == positive_infinity << 1; }
constexpr bool is_zero(uint32_t w) { return w << 1 == 0; }
// Every finite non-zero word, exponent field 0 included.
constexpr bool is_finite_non_zero(uint32_t w) { return (w << 1) - 1 < (positive_infinity << 1) - 1; }

static_assert(is_nan(0x7FC00000u) && is_nan(0xFFFFFFFFu) && is_nan(0x7F800001u));
static_assert(!is_nan(0x7F800000u) && is_infinity(0xFF800000u) && !is_infinity(0x7F7FFFFFu));
static_assert(is_zero(0x80000000u) && !is_zero(0x00000001u));
static_assert(is_finite_non_zero(0x00000001u) && !is_finite_non_zero(0x7F800000u) && !is_finite_non_zero(0x80000000u));
static_assert(exponent_field(0xC0490E56u) == 128 && fraction(0xC0490E56u) == 0x490E56u);
static_assert(significand(0x00000001u) == 0x800001u && sign_of(0xB8D1B717u) == sign_bit);
static_assert(exponent_field(positive_infinity) == max_exponent_field + 1);
static_assert(one_half == (exponent_bias - 1) << 23 && two_to_126 == (exponent_bias + 126) << 23);
static_assert(two_to_63_field == exponent_bias + 63 && integer_field == exponent_bias + 23);

// The one rounding step of every operation that rounds. m holds the exact result's
// significand with its leading bit at 23 + drop; the low `drop` bits are discarded, and where
// the caller cut bits below m it folded them into bit 0 (sticky):
//   | 24 bits kept: 23 + drop .. drop | discarded: drop - 1 .. 0 |
// Nearest, ties to even: half a unit less one, plus the kept lowest bit, carries into bit drop
// exactly when the discarded part is above half, or is half with the kept part odd. The result
// lies in [2^23, 2^24]: the hidden bit at 23, or 2^24 when rounding carried out. m must leave
// room for the addition: below 2^(24 + drop) plus one bit.
template <class Significand>
constexpr uint32_t round_to_nearest(Significand m, uint32_t drop) {
    const Significand half_less_one = (Significand{1} << (drop - 1)) - 1;
    return static_cast<uint32_t>((m + half_less_one + ((m >> drop) & 1)) >> drop);
}

static_assert(round_to_nearest(0x40000040u, 7) == 0x800000u && round_to_nearest(0x400000C0u, 7) == 0x800002u);
static_assert(round_to_nearest(0x40000041u, 7) == 0x800001u && round_to_nearest(0x7FFFFFC0u, 7) == 0x1000000u);
static_assert(round_to_nearest(uint64_t{0x800000800000}, 24) == 0x800000u &&
              round_to_nearest(uint64_t{0x800001800000}, 24) == 0x800002u);

// The same step for a result that comes in two words: `kept` its 24 leading bits, `rest` the
// discarded part left-aligned (bit 31 worth half a unit of kept), with bit 0 clear. Then
// rest | (kept & 1) is above half exactly when the discarded part is above half, or is half
// with the kept part odd; no 64-bit addition where the exact result has more than 32 bits.
constexpr uint32_t round_to_nearest_split(uint32_t kept, uint32_t rest) {
    return kept + ((rest | (kept & 1)) > 0x80000000u ? 1u : 0u);
}

static_assert(round_to_nearest_split(0x800000u, 0x80000000u) == 0x800000u && round_to_nearest_split(0x800001u, 0x80000000u) == 0x800002u);
static_assert(round_to_nearest_split(0x800000u, 0x80000100u) == 0x800001u && round_to_nearest_split(0xFFFFFFu, 0x7FFFFF00u) == 0xFFFFFFu);
static_assert(round_to_nearest_split(0xFFFFFFu, 0xC0000000u) == 0x1000000u);

// Packs a rounded significand r (from round_to_nearest) with exponent field e, where e is the
// field the result has when rounding did not carry: r's hidden bit adds 1 to e - 1, and a carry
// to 2^24 adds 1 more, with a zero fraction. For e from 1 to 255 (or 0 with r = 2^24); a result
// at or beyond the infinity is the infinity of the sign. One comparison, rarely true, so the
// operations that cannot underflow here pay next to nothing for the limit.
constexpr uint32_t pack(uint32_t sign, uint32_t e, uint32_t r) {
    const uint32_t w = ((e - 1) << 23) + r;
    return sign | (w < positive_infinity ? w : positive_infinity);
}

// The range of e that pack_with_limits takes: ((e + 127) << 23) + r, r <= 2^24, stays below
// 2^32. Every operation's exponent before rounding lies in it.
inline constexpr int32_t min_packed_exponent = -127;
inline constexpr int32_t max_packed_exponent = 382;
static_assert((uint64_t{max_packed_exponent + 127} << 23) + (1u << 24) < uint64_t{1} << 32);

// Packs like pack() for any e in that range, with both limits applied to the rounded result: an
// exponent field of 255 or more is the infinity of the sign, one of 0 or less the zero of the
// sign (no subnormals). The packed word biased by 128 in the exponent, ((e + 127) << 23) + r, never wraps and orders the
// three outcomes:
//   below 129 << 23                  exponent field 0 or less: underflow to the zero
//   129 << 23 up to below 383 << 23  exponent field 1 .. 254: the result, less the bias
//   383 << 23 and above              exponent field 255 or more: clamped there, which is the
//                                    infinity once the bias is taken off
// Beyond the common range, a minimum and a mask rather than early returns: results near the
// limits overflow and underflow at random.
constexpr uint32_t pack_with_limits(uint32_t sign, int32_t e, uint32_t r) {
    // From 1 to 253 no limit can be passed, not even by the carry of rounding: the results of
    // real code lie there, and packing is pack()'s two additions.
    if (static_cast<uint32_t>(e - 1) < max_exponent_field - 1) return sign | ((static_cast<uint32_t>(e - 1) << 23) + r);
    const uint32_t biased = (static_cast<uint32_t>(e + 127) << 23) + r;
    const uint32_t clamped = (biased < 383u << 23 ? biased : 383u << 23) - (128u << 23);
    const uint32_t underflow = 0u - (biased < 129u << 23 ? 1u : 0u);
    return sign | (clamped & ~underflow);
}

static_assert(pack(0, 127, 0x800000u) == 0x3F800000u && pack(sign_bit, 127, 0x1000000u) == 0xC0000000u);
static_assert(pack(0, 254, 0x1000000u) == positive_infinity && pack(sign_bit, 255, 0x800000u) == negative_infinity);
static_assert(pack(0, 254, 0xFFFFFFu) == 0x7F7FFFFFu && pack(0, 0, 0x1000000u) == 0x00800000u);
static_assert(pack_with_limits(0, 254, 0xFFFFFFu) == 0x7F7FFFFFu && pack_with_limits(0, 254, 0x1000000u) == positive_infinity);
static_assert(pack_with_limits(sign_bit, max_packed_exponent, 0x1000000u) == negative_infinity);
static_assert(pack_with_limits(sign_bit, 0, 0xFFFFFFu) == sign_bit && pack_with_limits(0, 0, 0x1000000u) == 0x00800000u);
static_assert(pack_with_limits(0, min_packed_exponent, 0x800000u) == 0 && pack_with_limits(0, 1, 0x800000u) == 0x00800000u);

}  // namespace
}  // namespace ieee32::word

#endif
// ---- end of src/word.hpp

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

// The leading zeros of x != 0 without the instruction, a table or a helper: three halving steps
// leave a non-zero top nibble t, whose own leading zeros (3 for 1, 2 for 2 and 3, 1 for 4 to 7,
// 0 from 8 on) sit two bits each in one constant, at bit 2t. Unrolled, as the steps are few and
// a loop costs a Cortex-M0 as much again.
constexpr uint32_t count_leading_zeros_by_search(uint32_t x) {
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
    return n + ((0x55ACu >> ((x >> 27) & 0x1Eu)) & 3u);
}

static_assert(count_leading_zeros_by_search(1u) == 31 && count_leading_zeros_by_search(0x80000000u) == 0 &&
              count_leading_zeros_by_search(0x00FFFFFFu) == 8 && count_leading_zeros_by_search(0x00010000u) == 15);

constexpr uint32_t count_leading_zeros(uint32_t x) {
    if constexpr (target::has_count_leading_zeros) {
        return static_cast<uint32_t>(__builtin_clz(x));
    } else {
        return count_leading_zeros_by_search(x);
    }
}

// One count of the upper word, or of the lower one when the upper is 0.
constexpr uint32_t count_leading_zeros(uint64_t x) {
    const auto high = static_cast<uint32_t>(x >> 32);
    const uint32_t word = high != 0 ? high : static_cast<uint32_t>(x);
    return (high != 0 ? 0 : 32) + count_leading_zeros(word);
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

// floor(2^47 / m): one 64-bit division where that is an instruction, Newton's iteration
// elsewhere.
constexpr Quotient reciprocal_of_significand(uint32_t m) {
    if constexpr (target::has_divide_64) {
        constexpr uint64_t dividend = uint64_t{1} << 47;
        return {static_cast<uint32_t>(dividend / m), static_cast<uint32_t>(dividend % m)};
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

constexpr uint32_t divide_significands(uint32_t r, uint32_t y) {
    if constexpr (target::has_divide_64) {
        const uint64_t n = uint64_t{r} << 25;
        return static_cast<uint32_t>(n / y) | (n % y != 0 ? 1u : 0u);
    } else {
        return divide_by_reciprocal(r, y);
    }
}

static_assert(divide_by_reciprocal(0xC00000u, 0x800000u) == 0x3000000u && divide_by_reciprocal(0x1000000u, 0xC00000u) == 0x2AAAAAB);
static_assert(divide_by_reciprocal(0xFFFFFFu, 0x800001u) == 0x3FFFFF5u && divide_by_reciprocal(0x1FFFFFCu, 0xFFFFFFu) == 0x3FFFFFBu);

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

// d * 2^k, one doubling at a time: a limb below 10^9 doubled plus a carry of 1 is below
// 2 * 10^9 + 1 < 2^31, so the carry out is one comparison.
constexpr void double_limbs(Limbs &d, uint32_t k) {
    for (; k > 0; --k) {
        uint32_t carry = 0;
        for (uint32_t i = 0; i < d.count; ++i) {
            const uint32_t t = (d.limb[i] << 1) + carry;
            carry = t >= limb_base ? 1u : 0u;
            d.limb[i] = t - (carry ? limb_base : 0u);
        }
        if (carry) d.limb[d.count++] = 1;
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
        double_limbs(d, k);
    }
}

static_assert([] {
    Limbs a = {{0xFFFFFFu, 0, 0, 0, 0}, 1}, b = a;
    double_limbs(a, 104);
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

// The same up to nine digits at a time in 32 bits (10^9 < 2^32), for cores without a wide
// multiply, which would call a helper for each digit's times ten. The groups join in one
// product of two words: the value before the second group holds nine digits, below 2^32.
constexpr uint64_t read_digits_by_groups(const char *text, size_t &count, size_t limit) {
    uint64_t value = 0;
    while (count < limit) {
        uint32_t group = 0, scale = 1;
        const size_t group_end = limit - count < limb_digits ? limit : count + limb_digits;
        for (; count < group_end; ++count) {
            const uint32_t d = digit_value(text[count]);
            if (d > 9) return multiply_words(static_cast<uint32_t>(value), scale) + group;
            group = group * 10 + d;
            scale *= 10;
        }
        value = multiply_words(static_cast<uint32_t>(value), scale) + group;
    }
    return value;
}

constexpr uint64_t read_digits(const char *text, size_t &count, size_t limit) {
    if constexpr (target::has_wide_multiply) {
        return read_digits_one_by_one(text, count, limit);
    } else {
        return read_digits_by_groups(text, count, limit);
    }
}

}  // namespace
}  // namespace ieee32::decimal

#endif
// ---- end of src/forms.hpp

namespace ieee32::op {
namespace {

using namespace ieee32::word;

inline uint32_t add(uint32_t a, uint32_t b) {
    // Two finite non-zero operands skip the ladder.
    if (!is_finite_non_zero(a) || !is_finite_non_zero(b)) {
        if (is_nan(a) || is_nan(b)) return canonical_nan;                    // NaN + x = NaN
        if (is_infinity(a)) return b == (a ^ sign_bit) ? canonical_nan : a;  // inf - inf = NaN
        if (is_zero(a)) return b;                                            // 0 + b = b
        if (is_infinity(b)) return b;                                        // x + inf = inf
        if (is_zero(b)) return a;                                            // a + 0 = a
    }

    // The magnitudes shifted left by one, the sign gone: comparing them orders the words by
    // exponent field, then fraction. The major operand has the larger magnitude, x, and its sign
    // is the sum's (a's when the magnitudes are equal: then the signs are the same, or the sum
    // cancels to +0).
    uint32_t x = a << 1, y = b << 1;
    const bool opposite = static_cast<int32_t>(a ^ b) < 0;
    const uint32_t major = y > x ? b : a;
    if (y > x) {
        const uint32_t t = x;
        x = y;
        y = t;
    }

    // From an exponent difference of 26 on the minor operand weighs below a quarter of the
    // major one's last unit, less than half the unit below it even where that is halved (a
    // power of two less something): the sum rounds to the major operand, whatever the signs.
    const uint32_t e = x >> 24;
    const uint32_t d = e - (y >> 24);
    if (d >= 26) return major;

    // Both significands with the leading bit at 30, seven bits of room below for the aligned
    // minor operand, whose bits shifted out fold into the sticky bit 0:
    //   | 0 | hidden (30) | fraction (29 .. 7) | G R and sticky (6 .. 0) |
    const uint32_t big = ((x << 7) | sign_bit) >> 1;
    const uint32_t small = ((y << 7) | sign_bit) >> 1;
    const uint32_t aligned = small >> d;
    const uint32_t minor = aligned | (aligned << d != small ? 1u : 0u);

    // Same signs add, below 2^32; opposite signs subtract, never below 0 as the major operand
    // is the larger. The leading bit goes back to bit 30 for the rounding step: a sum at 31 moves
    // down one place, its bit 0 kept as sticky (exponent + 1); a difference lies at 30 or, after
    // an exponent difference of 2 or more, at 29 (one place up, exact: the sticky bit then stands
    // for all below); only a difference with an exponent difference of 0 or 1 can cancel more,
    // and that one is exact, so a leading-zero count finds its shift.
    // The sum's sign and exponent field travel together, as a word's top nine bits: packing is
    // then one shift and one addition.
    uint32_t se = major >> 23;
    uint32_t m;
    if (!opposite) {
        m = big + minor;
        if (m >> 31) {
            m = (m >> 1) | (m & 1);
            // Only here can the sum pass the largest finite word before rounding: the
            // infinity of the sign. Below, rounding can carry into exponent field 255 only with
            // a zero fraction, which is that infinity too.
            if (++se << 24 == 0xFF000000u) return se << 23;
        }
    } else {
        m = big - minor;
        if (m < 1u << 30) {
            if (m == 0) return 0;  // exact cancellation is +0 whatever the signs
            const auto shift = count_leading_zeros(m) - 1;
            // A sum below 2^-126 is exact (it has at most 24 significant bits, at 2^-150 or
            // above), so no rounding can lift it back into range: +0, no subnormal.
            if (shift >= e) return 0;
            m <<= shift;
            se -= shift;
        }
    }

    return ((se - 1) << 23) + round_to_nearest(m, 7);
}

}  // namespace
}  // namespace ieee32::op

#endif
// ---- end of src/add.hpp

[[gnu::flatten]] uint32_t ieee32_add_u(uint32_t a, uint32_t b) { return ieee32::op::add(a, b); }

// ---- src/compare.cpp
// The exported comparisons; their bodies and contract are in compare.hpp.
#include "ieee32/ieee32.h"

// ---- src/compare.hpp
// The comparisons of binary32 words, each 1 or 0, as IEEE 754 defines them: a NaN operand is
// unordered with everything, itself included, so every ordered comparison with it is 0; +0 and
// -0 are equal. Exponent-field-0 words order the same whether read with the hidden bit or as
// subnormals, so these are IEEE's results for every pair.
#ifndef IEEE32_SRC_COMPARE_HPP
#define IEEE32_SRC_COMPARE_HPP

#include <stdint.h>


namespace ieee32::op {
namespace {

using namespace ieee32::word;

// The words in the order of their values, as unsigned integers: a positive word above every
// negative one (its sign bit set), a negative word's other bits reversed. -0 and +0 stay apart
// here, so both zeros are tested first.
constexpr uint32_t ordered(uint32_t w) { return sign_of(w) ? ~w : w | sign_bit; }

static_assert(ordered(0xBF800000u) < ordered(0x80000000u) && ordered(0x80000000u) < ordered(0u));
static_assert(ordered(0u) < ordered(0x00000001u) && ordered(0xFF800000u) < ordered(0xFF7FFFFFu));

constexpr bool both_zero(uint32_t a, uint32_t b) { return magnitude(a | b) == 0; }

// Either operand a NaN, in one test rather than two branches.
constexpr bool either_nan(uint32_t a, uint32_t b) {
    return (static_cast<uint32_t>(is_nan(a)) | static_cast<uint32_t>(is_nan(b))) != 0;
}

constexpr int unordered(uint32_t a, uint32_t b) { return either_nan(a, b) ? 1 : 0; }

constexpr int eq(uint32_t a, uint32_t b) {
    if (either_nan(a, b)) return 0;  // NaN == x is false
    return a == b || both_zero(a, b) ? 1 : 0;
}

constexpr int lt(uint32_t a, uint32_t b) {
    if (either_nan(a, b)) return 0;  // NaN < x is false
    return !both_zero(a, b) && ordered(a) < ordered(b) ? 1 : 0;
}

constexpr int le(uint32_t a, uint32_t b) {
    if (either_nan(a, b)) return 0;  // NaN <= x is false
    return both_zero(a, b) || ordered(a) <= ordered(b) ? 1 : 0;
}

}  // namespace
}  // namespace ieee32::op

#endif
// ---- end of src/compare.hpp

[[gnu::flatten]] int ieee32_unordered_u(uint32_t a, uint32_t b) { return ieee32::op::unordered(a, b); }

[[gnu::flatten]] int ieee32_eq_u(uint32_t a, uint32_t b) { return ieee32::op::eq(a, b); }

[[gnu::flatten]] int ieee32_lt_u(uint32_t a, uint32_t b) { return ieee32::op::lt(a, b); }

[[gnu::flatten]] int ieee32_le_u(uint32_t a, uint32_t b) { return ieee32::op::le(a, b); }

// ---- src/div.cpp
// ieee32_div_u: the exported division; its body and contract are in div.hpp.
#include "ieee32/ieee32.h"

// ---- src/div.hpp
// a / b on binary32 words, rounded to nearest, ties to even.
//
// Bit for bit the IEEE 754 quotient for normal operands whose quotient, rounded to 24 bits, is
// at least 2^-126 in magnitude. Departures: an exponent-field-0 operand is read with its hidden
// bit, as (2^23 + f) * 2^-150; a quotient whose rounded magnitude is below 2^-126 is the zero
// with the quotient's sign. NaN results are 0x7FC00000. One 64-bit division, or on 32-bit cores
// the reciprocal's Newton iteration, a product and an exact remainder in 32 bits.
#ifndef IEEE32_SRC_DIV_HPP
#define IEEE32_SRC_DIV_HPP

#include <stdint.h>


namespace ieee32::op {
namespace {

using namespace ieee32::word;

inline uint32_t div(uint32_t a, uint32_t b) {
    const uint32_t sign = sign_of(a ^ b);

    // Two finite non-zero operands skip the ladder.
    if (!is_finite_non_zero(a) || !is_finite_non_zero(b)) {
        if (is_nan(a) || is_nan(b)) return canonical_nan;                     // NaN / x = x / NaN = NaN
        if (is_infinity(a)) return is_infinity(b) ? canonical_nan : sign | positive_infinity;  // inf / inf = NaN
        if (is_infinity(b)) return sign;                                      // x / inf = +-0
        if (is_zero(a)) return is_zero(b) ? canonical_nan : sign;            // 0 / 0 = NaN, else +-0
        return sign | positive_infinity;                                      // x / 0 = +-inf
    }

    // The quotient's 26 leading bits go to the rounding step with their leading bit at 30; its
    // bit 0, already the sticky bit for all below the guard bit, stands at bit 5:
    //   | kept: 30 .. 7 | guard 6 | sticky 5 | 0 .. |
    const uint32_t x = significand(a), y = significand(b);
    const uint32_t below = x < y ? 1u : 0u;
    const uint32_t m = divide_significands(x << below, y) << 5;

    // The exponent field is ea - eb + 127, less 1 when x < y: from -128 to 381. Every field
    // below 0 underflows, so -128 may count as -127, the bottom of pack_with_limits' range.
    const int32_t e = static_cast<int32_t>(exponent_field(a)) - static_cast<int32_t>(exponent_field(b)) +
                      static_cast<int32_t>(exponent_bias - below);
    return pack_with_limits(sign, e < min_packed_exponent ? min_packed_exponent : e, round_to_nearest(m, 7));
}

}  // namespace
}  // namespace ieee32::op

#endif
// ---- end of src/div.hpp

[[gnu::flatten]] uint32_t ieee32_div_u(uint32_t a, uint32_t b) { return ieee32::op::div(a, b); }

// ---- src/from_chars.cpp
// ieee32_from_chars: decimal text in [first, last) read into the nearest binary32 word.
//
// Grammar, with no leading blanks: an optional '+' or '-'; then "inf" or "infinity", "nan" or
// "nan(" letters, digits and '_' ")", in any case; or digits with an optional '.', at least one
// digit before or after it, and an optional exponent: 'e' or 'E', an optional sign and at least
// one digit (an 'e' that no digit follows ends the number before it). Any number of digits.
//
// Value: the binary32 word nearest to the exact value of the text, ties to even, subnormals
// included: IEEE 754's conversion, strtof's word. A NaN is 0x7FC00000 whatever its sign. Past
// the range, the rounded value is stored, the infinity or the zero of the text's sign, and the
// error says out of range; a malformed text stores nothing and returns first.
//
// The scan reads the text once and returns its pieces; the arithmetic reads the digits again.
// Significant digits below 2^24 and a decimal exponent within +-10 give one correctly rounded
// product or quotient of two exact words; below 2^64, with an exponent from -18 up, an integer
// or a quotient in two 64-bit words. Everything else is exact integer arithmetic on at most 18
// limbs of 32 bits, on the stack.
#include "ieee32/ieee32.h"

#include <stddef.h>
#include <stdint.h>

// ---- src/big.hpp
// Private exact integers of up to 576 bits for the text functions that must be exact: binary
// limbs of 32 bits, least significant first, on the stack. 32-bit arithmetic except for the
// one 32 x 32 -> 64-bit product per limb, whose narrow form is in forms.hpp.
#ifndef IEEE32_SRC_BIG_HPP
#define IEEE32_SRC_BIG_HPP

#include <stddef.h>
#include <stdint.h>

// ---- src/decimal.hpp
// Private decimal helpers of the two text functions: the digit limits, powers of ten, and the
// exact decimal digits of integer-valued words. 32-bit arithmetic except where a 64-bit
// integer is the value itself, and no division by a variable: a Cortex-M0 has no divide
// instruction and would call a helper for each. The limbs and their shift are in forms.hpp.
#ifndef IEEE32_SRC_DECIMAL_HPP
#define IEEE32_SRC_DECIMAL_HPP

#include <stddef.h>
#include <stdint.h>

// ---- src/ll_to.hpp
// A signed 64-bit integer rounded to the nearest binary32 word, ties to even.
//
// Always the IEEE 754 result: every |n| <= 2^24 is exact, 0 gives +0, and the largest
// magnitude, 2^63, gives 0x5F000000, so no integer yields an infinity.
#ifndef IEEE32_SRC_LL_TO_HPP
#define IEEE32_SRC_LL_TO_HPP

#include <stdint.h>


namespace ieee32::op {
namespace {

using namespace ieee32::word;

// A magnitude a >= 1 whose leading bit is p (0..63), rounded to nearest, ties to even, and
// packed with the given sign.
constexpr uint32_t round_integer(uint32_t sign, uint64_t a, uint32_t p) {
    // Leading bit moved to bit 62, one below the top to leave the rounding addition room: the
    // 24 bits kept are then 62..39 and the 39 below are dropped (all zeros when p <= 23, so
    // small integers come out exact). The bit that the move through bit 63 pushes out is
    // folded into bit 0, for the magnitudes of 64 bits.
    const uint64_t top = a << (63 - p);
    const uint64_t normalised = (top >> 1) | (top & 1);
    // The exponent field is p + 127, at most 190: in range.
    return pack(sign, p + exponent_bias, round_to_nearest(normalised, 39));
}

constexpr uint32_t ll_to(int64_t n) {
    if (n == 0) return 0;  // 0 -> +0

    const uint32_t sign = n < 0 ? sign_bit : 0;
    // Two's complement negation in unsigned arithmetic, so that -2^63 has magnitude 2^63.
    const uint64_t a = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    return round_integer(sign, a, 63 - count_leading_zeros(a));
}

static_assert(ll_to(1) == 0x3F800000u && ll_to(-3) == 0xC0400000u && ll_to(16777217) == 0x4B800000u);
static_assert(ll_to(16777219) == 0x4B800002u && ll_to(INT64_MIN) == 0xDF000000u);
static_assert(ll_to(INT64_MAX) == 0x5F000000u && ll_to(-16777215) == 0xCB7FFFFFu);
static_assert(round_integer(0, 0x8000008000000001u, 63) == 0x5F000001u && round_integer(0, ~uint64_t{0}, 63) == 0x5F800000u);

}  // namespace
}  // namespace ieee32::op

#endif
// ---- end of src/ll_to.hpp

namespace ieee32::decimal {
namespace {

using namespace ieee32::word;

// The text functions work with at most 18 fraction digits: 10^18 is the largest power of ten
// that a signed 64-bit integer holds. For the same reason any 18 integer digits fit one
// without a check.
inline constexpr uint32_t max_fraction_digits = 18;
inline constexpr uint32_t unchecked_integer_digits = 18;

// 10^k for k <= 18: up to 10^9 in 32 bits, above that 10^9 times the rest in one product of
// two words (a 64-bit times ten per step would be a helper call on a Cortex-M0; GCC turns two
// shifts and an addition back into one).
constexpr uint32_t small_power_of_ten(uint32_t k) {
    uint32_t p = 1;
    for (uint32_t i = 0; i < k; ++i) p *= 10;
    return p;
}

constexpr uint64_t power_of_ten(uint32_t k) {
    return k <= limb_digits ? small_power_of_ten(k) : multiply_words(limb_base, small_power_of_ten(k - limb_digits));
}

static_assert(power_of_ten(0) == 1 && power_of_ten(9) == limb_base && power_of_ten(10) == 10000000000u &&
              power_of_ten(max_fraction_digits) == 1000000000000000000u);
static_assert(power_of_ten(unchecked_integer_digits) - 1 <= uint64_t{INT64_MAX} &&
              power_of_ten(max_fraction_digits) > uint64_t{INT64_MAX} / 10);

// The word of 10^k, k <= 18, for callers that have both at hand. The leading bit of 10^k is
// bit floor(k * log2(10)), and k * 1701 / 512 (1701 / 512 = 3.32227 against log2(10) =
// 3.32193) has the same integer part for every such k; that saves the leading-zero count, a
// slow instruction on some processors and a helper call on others.
constexpr uint32_t power_of_ten_word(uint64_t power, uint32_t k) {
    return op::round_integer(0, power, k * 1701 >> 9);
}

static_assert([] {
    for (uint32_t k = 0; k <= max_fraction_digits; ++k) {
        const uint64_t power = power_of_ten(k);
        if (power_of_ten_word(power, k) != op::ll_to(static_cast<int64_t>(power))) return false;
    }
    return true;
}());

// v < 2^32 is below 5 * 10^9: its upper limb is the number of times 10^9 fits, at most 4.
constexpr Limbs limbs_of(uint32_t v) {
    const uint32_t high = (v >= limb_base ? 1u : 0u) + (v >= 2 * limb_base ? 1u : 0u) +
                          (v >= 3 * limb_base ? 1u : 0u) + (v >= 4 * limb_base ? 1u : 0u);
    return {{v - high * limb_base, high, 0, 0, 0}, high != 0 ? 2u : 1u};
}

// The exact integer part of a finite non-negative word, m * 2^(e - 150) truncated: below 2^128.
// The significand goes up 8 bits in binary first (m * 2^8 < 2^32), the rest in limbs.
constexpr Limbs integer_limbs(uint32_t w) {
    const uint32_t e = exponent_field(w), m = significand(w);
    if (e < exponent_bias) return limbs_of(0);  // below 1, zeros included
    if (e < integer_field) return limbs_of(m >> (integer_field - e));
    const uint32_t k = e - integer_field;
    const uint32_t first = k < 8 ? k : 8;
    Limbs d = limbs_of(m << first);
    shift_left(d, k - first);
    return d;
}

// 10^n for n <= 18 in limbs: limb n / 9 holds 10^(n % 9), found by comparisons.
struct LimbPower {
    uint32_t index, value;
};

constexpr LimbPower limb_power_of_ten(uint32_t n) {
    const uint32_t index = (n >= limb_digits ? 1u : 0u) + (n >= 2 * limb_digits ? 1u : 0u);
    return {index, static_cast<uint32_t>(power_of_ten(n - index * limb_digits))};
}

static_assert(limb_power_of_ten(18).index == 2 && limb_power_of_ten(18).value == 1);
static_assert(limb_power_of_ten(8).index == 0 && limb_power_of_ten(8).value == 100000000u);

constexpr bool at_least_power_of_ten(const Limbs &d, uint32_t n) {
    const auto [index, value] = limb_power_of_ten(n);
    if (d.count > index + 1) return true;
    return d.count == index + 1 && d.limb[index] >= value;
}

// d - 10^n for d >= 10^n (at_least_power_of_ten), borrowing from the limbs above.
constexpr void subtract_power_of_ten(Limbs &d, uint32_t n) {
    auto [index, t] = limb_power_of_ten(n);
    for (; d.limb[index] < t; ++index) {
        d.limb[index] += limb_base - t;
        t = 1;
    }
    d.limb[index] -= t;
    while (d.count > 1 && d.limb[d.count - 1] == 0) --d.count;
}

// d + 1, carrying through limbs of 999999999.
constexpr void increment(Limbs &d) {
    uint32_t i = 0;
    for (; i < d.count && d.limb[i] == limb_base - 1; ++i) d.limb[i] = 0;
    if (i == d.count) d.limb[d.count++] = 0;
    ++d.limb[i];
}

// x / 10 and x % 10 for any 32-bit x without a division: q below x * 0.1 by less than 1 after
// the shifts (each truncation loses less than one unit), so the remainder x - 10q lies in
// [0, 19] and one correction is exact.
struct Digit {
    uint32_t quotient, digit;
};

constexpr Digit divide_by_ten(uint32_t x) {
    uint32_t q = (x >> 1) + (x >> 2);
    q += q >> 4;
    q += q >> 8;
    q += q >> 16;
    q >>= 3;
    uint32_t r = x - q * 10;
    if (r > 9) {
        ++q;
        r -= 10;
    }
    return {q, r};
}

static_assert(divide_by_ten(0xFFFFFFFFu).quotient == 429496729u && divide_by_ten(0xFFFFFFFFu).digit == 5);
static_assert(divide_by_ten(999999999u).quotient == 99999999u && divide_by_ten(10u).digit == 0);

// The decimal digits of d without leading zeros ("0" for 0), written backwards from end;
// returns where they start. At most 45 characters.
constexpr char *write_limbs_backwards(char *end, const Limbs &d) {
    for (uint32_t i = 0; i < d.count; ++i) {
        uint32_t v = d.limb[i];
        const bool top = i + 1 == d.count;
        for (uint32_t j = 0; j < limb_digits && (!top || v != 0 || j == 0); ++j) {
            const Digit digit = divide_by_ten(v);
            *--end = static_cast<char>('0' + digit.digit);
            v = digit.quotient;
        }
    }
    return end;
}

inline constexpr size_t max_limb_text = 5 * limb_digits;

}  // namespace
}  // namespace ieee32::decimal

#endif
// ---- end of src/decimal.hpp

namespace ieee32::big {
namespace {

using namespace ieee32::word;

// 18 limbs hold 2^576: the correctly rounded parser's values stay below 2^395, the shortest
// formatter's below 2^210 (see from_chars.cpp and to_chars.cpp); the room is a margin.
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

// to = from.
constexpr void copy(Big &to, const Big &from) {
    for (uint32_t i = 0; i < from.count; ++i) to.limb[i] = from.limb[i];
    to.count = from.count;
}

// b * factor + addend. The caller keeps the result below 2^(32 * max_limbs). Each limb's
// product plus a carry below 2^32 stays below 2^64: (2^32 - 1)^2 + 2^32 - 1 < 2^64.
constexpr void multiply_add(Big &b, uint32_t factor, uint32_t addend) {
    uint32_t carry = addend;
    for (uint32_t i = 0; i < b.count; ++i) {
        const uint64_t t = decimal::multiply_words(b.limb[i], factor) + carry;
        b.limb[i] = static_cast<uint32_t>(t);
        carry = static_cast<uint32_t>(t >> 32);
    }
    if (carry != 0) b.limb[b.count++] = carry;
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

// The number of bits, 0 for 0.
constexpr uint32_t bit_length(const Big &b) {
    if (b.count == 0) return 0;
    return 32 * b.count - count_leading_zeros(b.limb[b.count - 1]);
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

// The 64 bits of b >= 2^63 from its leading bit down, bit 0 also set when any bit below them
// is (sticky): enough to round b to 24 bits.
constexpr uint64_t leading_64_bits(const Big &b) {
    const uint32_t n = bit_length(b);
    const uint32_t low = n - 64;  // the bit of b that lands in bit 0
    uint64_t top = 0;
    for (uint32_t bit = 0; bit < 64; bit += 32) {
        // The 32 bits of b from bit low + bit upwards.
        const uint32_t at = low + bit, i = at / 32, s = at % 32;
        uint32_t w = b.limb[i] >> s;
        if (s != 0 && i + 1 < b.count) w |= b.limb[i + 1] << (32 - s);
        top |= uint64_t{w} << bit;
    }
    bool sticky = (b.limb[low / 32] & ((uint32_t{1} << (low % 32)) - 1)) != 0;
    for (uint32_t i = 0; i < low / 32; ++i) sticky = sticky || b.limb[i] != 0;
    return top | (sticky ? 1u : 0u);
}

// An integer b < 2^128 rounded to the nearest binary32 word, ties to even; 2^128 - 2^103 and
// above (FLT_MAX plus half a unit) give +inf.
constexpr uint32_t round_integer(const Big &b) {
    if (b.count == 0) return 0;
    const uint32_t p = bit_length(b) - 1;
    if (p < 64) {
        const uint64_t v = b.count > 1 ? (uint64_t{b.limb[1]} << 32) | b.limb[0] : b.limb[0];
        return op::round_integer(0, v, p);
    }
    // The leading 64 bits rounded as an integer of 64 bits (exponent field 190, or 191 when
    // rounding carried), then scaled by 2^(p - 63) in the exponent field: at p = 127 a carry
    // gives 190 + 1 + 64 = 255, the infinity, and nothing larger can occur.
    return op::round_integer(0, leading_64_bits(b), 63) + ((p - 63) << 23);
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
// ---- end of src/big.hpp

using namespace ieee32::word;
using namespace ieee32::decimal;
namespace big = ieee32::big;

namespace {

// A halfway point between two neighbouring words (or between 0 and the smallest subnormal) is
// m * 2^k with m < 2^25 and -150 <= k <= 104: an integer of at most 39 digits, or m * 5^-k /
// 10^-k with at most 8 + 105 significant digits. The first 113 significant digits of a text and
// whether any later digit is non-zero therefore decide the rounding: between the truncated
// value and the next multiple of its last digit's unit lies no halfway point.
constexpr uint32_t significant_digits = 113;

// Magnitudes: a text of value 10^39 or more is beyond 2^128; one below 10^-46 is below 2^-150,
// half the smallest subnormal, and rounds to zero.
constexpr int64_t max_point = 39;
constexpr int64_t min_point = -45;

// An exponent stops growing here; with texts shorter than 10^17 characters no sum below can
// come near the 64-bit limits, and such exponents are far past either end of the range.
constexpr uint64_t exponent_limit = 100000000000000000;

constexpr char lower(char c) { return static_cast<char>(c | 0x20); }

// Whether [p, last) starts with `word` (lower case letters), in any case.
bool starts_with(const char *p, const char *last, const char *word) {
    for (; *word != '\0'; ++p, ++word) {
        if (p == last || lower(*p) != *word) return false;
    }
    return true;
}

// What the scan read: the digits run from begin to end, with the '.' (or, without one, the end
// of the integer digits) at point; the value is those digits times 10^exponent.
struct Number {
    const char *begin, *point, *end;
    int64_t exponent;
};

// The digits, the '.', and an exponent that has a digit; returns where the number ends, or
// nullptr where there is no digit before or after the '.'.
const char *scan_number(const char *p, const char *last, Number &number) {
    number.begin = p;
    while (p != last && digit_value(*p) <= 9) ++p;
    number.point = p;
    bool digits = p != number.begin;
    if (p != last && *p == '.') {
        const char *fraction = ++p;
        while (p != last && digit_value(*p) <= 9) ++p;
        digits = digits || p != fraction;
    }
    if (!digits) return nullptr;
    number.end = p;

    number.exponent = 0;
    if (p != last && lower(*p) == 'e') {
        const char *q = p + 1;
        const bool negative = q != last && *q == '-';
        if (q != last && (*q == '-' || *q == '+')) ++q;
        if (q != last && digit_value(*q) <= 9) {
            uint64_t e = 0;
            for (; q != last && digit_value(*q) <= 9; ++q) {
                if (e < exponent_limit) e = times_ten(e) + digit_value(*q);
            }
            number.exponent = negative ? -static_cast<int64_t>(e) : static_cast<int64_t>(e);
            p = q;
        }
    }
    return p;
}

struct Result {
    uint32_t word;  // without the sign
    int error;
};

// The word of q * 2^-s, for q in [2^25, 2^27) with bit 0 set where the exact quotient lay
// above q (sticky): bit 0 is at least two places below the last kept bit in either branch, so
// the fold is sound.
Result round_quotient(uint32_t q, int32_t s) {
    // value = q' * 2^-s with q' in (q - 1, q + 1): its leading bit, at p = 25 or 26, has weight
    // 2^(p - s).
    const int32_t lead = q >= (1u << 26) ? 26 : 25;
    const int32_t binary_exponent = lead - s;
    if (binary_exponent > 127) return {positive_infinity, IEEE32_RESULT_OUT_OF_RANGE};
    if (binary_exponent >= -126) {
        // Normal: 24 bits kept, p - 23 = 2 or 3 dropped; a carry to 2^24 and an exponent
        // field of 255 are pack's.
        const uint32_t r = round_to_nearest(q, static_cast<uint32_t>(lead - 23));
        const uint32_t w = pack(0, static_cast<uint32_t>(binary_exponent + 127), r);
        return {w, w == positive_infinity ? IEEE32_RESULT_OUT_OF_RANGE : IEEE32_OK};
    }
    // Subnormal: the unit is 2^-149, so the s - 149 bits of q below it are dropped (at least 3,
    // as s > lead + 126). Beyond 40 of them q < 2^27 lies below half a unit: the zero. A
    // rounding up to 2^23 is the smallest normal word, which the same bits encode.
    const auto drop = static_cast<uint32_t>(s - 149);
    const uint32_t r = drop > 40 ? 0 : round_to_nearest(uint64_t{q}, drop);
    return {r, r == 0 ? IEEE32_RESULT_OUT_OF_RANGE : IEEE32_OK};
}

// A 128-bit integer in two words, for the quotients of 64-bit significands.
struct Wide {
    uint64_t high, low;
};

// w * 2^k for k < 64.
constexpr Wide shifted(Wide w, uint32_t k) {
    if (k == 0) return w;
    return {(w.high << k) | (w.low >> (64 - k)), w.low << k};
}

constexpr bool at_least(Wide a, Wide b) { return a.high != b.high ? a.high > b.high : a.low >= b.low; }

constexpr Wide minus(Wide a, Wide b) { return {a.high - b.high - (a.low < b.low ? 1u : 0u), a.low - b.low}; }

constexpr uint32_t bit_length(uint64_t v) { return 64 - count_leading_zeros(v); }

// The word of d / 10^k = d / 5^k * 2^-k for 1 <= d < 2^64 and 1 <= k <= 18 (5^k < 2^42), as
// the limb path divides: d * 2^s given the bit length of 5^k * 2^26, so that q has 26 or 27
// bits, by 27 steps of compare and subtract against 5^k * 2^26. s lies in [-35, 67] (bit
// lengths 3 to 42 and 1 to 64), so every shift is below 64 bits a word and all values stay
// below 2^70.
Result divide_by_power_of_ten(uint64_t d, uint32_t k) {
    const uint64_t m = power_of_ten(k) >> k;  // 5^k
    const int32_t s = static_cast<int32_t>(bit_length(m)) + 26 - static_cast<int32_t>(bit_length(d));
    Wide n{0, d}, divisor{0, m};
    if (s >= 0) {
        n = s < 64 ? shifted(n, static_cast<uint32_t>(s)) : Wide{d << (s - 64), 0};
    } else {
        divisor = shifted(divisor, static_cast<uint32_t>(-s));
    }
    divisor = shifted(divisor, 26);
    uint32_t q = 0;
    for (int bit = 0; bit < 27; ++bit) {
        q <<= 1;
        if (at_least(n, divisor)) {
            n = minus(n, divisor);
            q |= 1;
        }
        n = shifted(n, 1);
    }
    q |= (n.high | n.low) != 0 ? 1u : 0u;
    return round_quotient(q, s + static_cast<int32_t>(k));
}

// The word nearest to digits * 10^e, e being the exponent of the last digit taken: one
// correctly rounded operation on exact words where that is possible, else the exact quotient.
Result value_of(const Number &number) {
    // The first significant digit; none means a zero of the text's sign.
    const char *p = number.begin;
    while (p != number.end && (*p == '0' || *p == '.')) ++p;
    if (p == number.end) return {0, IEEE32_OK};

    // The value is 0.d1 d2 ... * 10^point_exponent, d1 the first significant digit.
    const int64_t point_exponent =
        (p < number.point ? number.point - p : -(p - number.point - 1)) + number.exponent;
    if (point_exponent > max_point) return {positive_infinity, IEEE32_RESULT_OUT_OF_RANGE};
    if (point_exponent < min_point) return {0, IEEE32_RESULT_OUT_OF_RANGE};

    // The first 113 significant digits as an integer D, nine at a time, and whether any digit
    // after them is non-zero.
    big::Big n;
    big::set_word(n, 0);
    uint32_t taken = 0;
    while (p != number.end && taken < significant_digits) {
        uint32_t group = 0, scale = 1;
        for (uint32_t g = 0; g < limb_digits && p != number.end && taken < significant_digits; ++p) {
            if (*p == '.') continue;
            group = group * 10 + digit_value(*p);
            scale *= 10;
            ++g;
            ++taken;
        }
        big::multiply_add(n, scale, group);
    }
    bool sticky = false;
    for (; p != number.end; ++p) sticky = sticky || (*p != '0' && *p != '.');
    // The value is (D + a fraction, non-zero exactly when sticky) * 10^e.
    const int64_t e = point_exponent - taken;

    // D < 2^24 and 10^|e| <= 10^10 are exact words, and D * 10^e is then a normal number: the
    // product or quotient, each correctly rounded, is the nearest word.
    if (n.count == 1 && n.limb[0] < hidden_bit << 1 && !sticky && e >= -10 && e <= 10) {
        const uint32_t d = ll_to_ieee32(static_cast<int64_t>(n.limb[0]));
        const uint32_t k = static_cast<uint32_t>(e < 0 ? -e : e);
        const uint32_t scale = power_of_ten_word(power_of_ten(k), k);
        return {e < 0 ? ieee32_div_u(d, scale) : ieee32_mul_u(d, scale), IEEE32_OK};
    }

    // D < 2^64 and no digit cut: an integer value below 2^64 is rounded as an integer; a
    // quotient by 10^k <= 10^18 is divided in two 64-bit words.
    if (n.count <= 2 && !sticky && e >= -static_cast<int64_t>(max_fraction_digits)) {
        uint64_t d = n.count == 2 ? (uint64_t{n.limb[1]} << 32) | n.limb[0] : n.limb[0];
        if (e < 0) return divide_by_power_of_ten(d, static_cast<uint32_t>(-e));
        int64_t i = 0;
        for (; i < e && d <= UINT64_MAX / 10; ++i) d = times_ten(d);
        if (i == e) return {ieee32::op::round_integer(0, d, 63 - count_leading_zeros(d)), IEEE32_OK};
    }

    // value = N / M * 2^e with N = D * 5^max(e, 0) < 10^39 and M = 5^max(-e, 0) <= 5^158 < 2^368
    // (e >= min_point - 113): the power of two of 10^e goes to the exponent.
    big::Big m;
    big::set_word(m, 1);
    if (e >= 0) {
        big::multiply_by_power_of_five(n, static_cast<uint32_t>(e));
    } else {
        big::multiply_by_power_of_five(m, static_cast<uint32_t>(-e));
    }

    // q = floor(N * 2^s / M) in [2^25, 2^27): N * 2^s is given the bit length of M * 2^26
    // (either N or M is shifted), so that the quotient has 26 or 27 bits. The 27 quotient bits
    // come one at a time by compare and subtract against M * 2^26, with the rest below 2 M * 2^26
    // throughout: below 2^(368 + 27), within the limbs.
    const int32_t s = static_cast<int32_t>(big::bit_length(m)) + 26 - static_cast<int32_t>(big::bit_length(n));
    if (s >= 0) {
        big::shift_left(n, static_cast<uint32_t>(s));
    } else {
        big::shift_left(m, static_cast<uint32_t>(-s));
    }
    big::shift_left(m, 26);
    uint32_t q = 0;
    for (int bit = 0; bit < 27; ++bit) {
        q <<= 1;
        if (big::at_least(n, m)) {
            big::subtract(n, m);
            q |= 1;
        }
        big::shift_left(n, 1);
    }
    q |= (n.count != 0 || sticky) ? 1u : 0u;
    return round_quotient(q, s - static_cast<int32_t>(e));
}

}  // namespace

ieee32_from_chars_result ieee32_from_chars(const char *first, const char *last, uint32_t *value) {
    const char *p = first;
    const bool negative = p != last && *p == '-';
    if (p != last && (*p == '-' || *p == '+')) ++p;  // one sign at most
    const uint32_t sign = negative ? sign_bit : 0;

    // The words, in any case; the longer spelling of the infinity where it is there.
    if (starts_with(p, last, "inf")) {
        *value = sign | positive_infinity;
        return {starts_with(p, last, "infinity") ? p + 8 : p + 3, IEEE32_OK};
    }
    if (starts_with(p, last, "nan")) {
        // "nan(" letters, digits, '_' ")" is taken whole; without the ')' only "nan" is.
        const char *end = p + 3;
        if (end != last && *end == '(') {
            const char *q = end + 1;
            while (q != last && (digit_value(*q) <= 9 || (lower(*q) >= 'a' && lower(*q) <= 'z') || *q == '_')) ++q;
            if (q != last && *q == ')') end = q + 1;
        }
        *value = canonical_nan;
        return {end, IEEE32_OK};
    }

    Number number;
    const char *end = scan_number(p, last, number);
    if (end == nullptr) return {first, IEEE32_INVALID_ARGUMENT};  // no digit: nothing stored
    const Result r = value_of(number);
    *value = sign | r.word;
    return {end, r.error};
}

// ---- src/i_to.cpp
// i_to_ieee32: the exported conversion from a 32-bit integer; its body and contract
// are in i_to.hpp.
#include "ieee32/ieee32.h"

// ---- src/i_to.hpp
// A signed 32-bit integer rounded to the nearest binary32 word, ties to even.
// Always the IEEE 754 result; 0 gives +0.
#ifndef IEEE32_SRC_I_TO_HPP
#define IEEE32_SRC_I_TO_HPP

#include <stdint.h>

// ---- src/u_to.hpp
// An unsigned 32-bit integer rounded to the nearest binary32 word, ties to even: always the
// IEEE 754 result, 0 gives +0. 32-bit shifts only.
#ifndef IEEE32_SRC_U_TO_HPP
#define IEEE32_SRC_U_TO_HPP

#include <stdint.h>


namespace ieee32::op {
namespace {

using namespace ieee32::word;

constexpr uint32_t u_to(uint32_t a) {
    if (a == 0) return 0;  // 0 -> +0

    // Leading bit p moved to bit 31, then to 30 for the rounding step with the bit pushed out
    // folded into bit 0: 24 bits kept, 7 discarded (all zeros when p <= 23, so small integers
    // are exact). The exponent field is p + 127, at most 158.
    const auto p = 31 - count_leading_zeros(a);
    const uint32_t top = a << (31 - p);
    return pack(0, p + exponent_bias, round_to_nearest((top >> 1) | (top & 1), 7));
}

static_assert(u_to(1) == 0x3F800000u && u_to(16777217) == 0x4B800000u && u_to(16777219) == 0x4B800002u);
static_assert(u_to(0xFFFFFFFFu) == 0x4F800000u && u_to(0x80000000u) == 0x4F000000u && u_to(0x80000081u) == 0x4F000001u);

}  // namespace
}  // namespace ieee32::op

#endif
// ---- end of src/u_to.hpp

namespace ieee32::op {
namespace {

using namespace ieee32::word;

constexpr uint32_t i_to(int32_t n) {
    // Two's complement negation in unsigned arithmetic, so that -2^31 has magnitude 2^31.
    const uint32_t a = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
    return u_to(a) | (n < 0 ? sign_bit : 0u);
}

}  // namespace
}  // namespace ieee32::op

#endif
// ---- end of src/i_to.hpp

[[gnu::flatten]] uint32_t i_to_ieee32(int32_t n) { return ieee32::op::i_to(n); }

// ---- src/inv.cpp
// ieee32_inv_u: the exported reciprocal; its body and contract are in inv.hpp.
#include "ieee32/ieee32.h"

// ---- src/inv.hpp
// 1 / x on a binary32 word, rounded to nearest, ties to even.
//
// Correctly rounded for normal |x| <= 2^126. Departures: for |x| > 2^126 the true reciprocal is
// below 2^-126 and the result is the zero of x's sign; an exponent-field-0 x is read as
// 1.f * 2^-127, so its reciprocal is finite, between 2^126 and 2^127 in magnitude. NaN results
// are 0x7FC00000. One 64-bit division, or on 32-bit cores, which have none (a Cortex-M0 has no
// divide instruction at all), Newton's iteration in 32-bit multiplications and the exact
// remainder.
#ifndef IEEE32_SRC_INV_HPP
#define IEEE32_SRC_INV_HPP

#include <stdint.h>


namespace ieee32::op {
namespace {

using namespace ieee32::word;

inline uint32_t inv(uint32_t x) {
    const uint32_t sign = sign_of(x);

    // Finite non-zero |x| <= 2^126, exponent field 0 included, skips the ladder: nothing there
    // can be a special operand or underflow.
    if (magnitude(x) - 1 >= two_to_126) {
        if (is_nan(x)) return canonical_nan;              // 1 / NaN = NaN
        if (is_infinity(x)) return sign;                  // 1 / +-inf = +-0
        if (is_zero(x)) return sign | positive_infinity;  // 1 / +-0 = +-inf
        return sign;  // |x| > 2^126: the reciprocal is below 2^-126, the zero of x's sign
    }

    const uint32_t e = exponent_field(x);
    const uint32_t m = significand(x);
    auto [q, r] = reciprocal_of_significand(m);

    // Nearest: up when the remainder is above half the divisor. An exact half would need
    // 2^48 = (2q + 1) * m with 2q + 1 odd and above 1, which no power of two allows, so the
    // tie rule never applies. Rounding never reaches 2^24: q = 2^24 comes with r = 0.
    q += r > (m >> 1) ? 1 : 0;

    // The exponent field is 253 - e, or 254 - e when q = 2^24 (x a power of two): pack() with
    // 253 - e gives both, and 253 - e lies in [0, 253] for the e that reach here.
    return pack(sign, 253 - e, q);
}

}  // namespace
}  // namespace ieee32::op

#endif
// ---- end of src/inv.hpp

[[gnu::flatten]] uint32_t ieee32_inv_u(uint32_t x) { return ieee32::op::inv(x); }

// ---- src/ll_to.cpp
// ll_to_ieee32: the exported conversion from a 64-bit integer; its body and contract are in
// ll_to.hpp.
#include "ieee32/ieee32.h"


[[gnu::flatten]] uint32_t ll_to_ieee32(int64_t n) { return ieee32::op::ll_to(n); }

// ---- src/mul.cpp
// ieee32_mul_u: the exported multiplication; its body and contract are in mul.hpp.
#include "ieee32/ieee32.h"

// ---- src/mul.hpp
// a * b on binary32 words, rounded to nearest, ties to even.
//
// Bit for bit the IEEE 754 product for normal operands whose product, rounded to 24 bits, is at
// least 2^-126 in magnitude. Departures: an exponent-field-0 operand is read with its hidden
// bit, as (2^23 + f) * 2^-150; a product whose rounded magnitude is below 2^-126 is the zero
// with the product's sign. NaN results are 0x7FC00000. One 32 x 32 -> 64-bit multiplication, or
// on cores without one four 12 x 12-bit ones (forms.hpp).
#ifndef IEEE32_SRC_MUL_HPP
#define IEEE32_SRC_MUL_HPP

#include <stdint.h>


namespace ieee32::op {
namespace {

using namespace ieee32::word;

inline uint32_t mul(uint32_t a, uint32_t b) {
    const uint32_t sign = sign_of(a ^ b);
    const uint32_t ea = exponent_field(a), eb = exponent_field(b);

    // Two normal operands skip the ladder; words with exponent field 0 pass through it to the
    // main path like any finite word.
    if (ea - 1 >= max_exponent_field || eb - 1 >= max_exponent_field) {
        if (is_nan(a) || is_nan(b)) return canonical_nan;              // NaN * x = x * NaN = NaN
        if (is_zero(a)) return is_infinity(b) ? canonical_nan : sign;  // 0 * inf = NaN, else +-0
        if (is_zero(b)) return is_infinity(a) ? canonical_nan : sign;  // inf * 0 = NaN, else +-0
        if (is_infinity(a) || is_infinity(b)) return sign | positive_infinity;  // +-inf
    }

    const uint32_t es = ea + eb;
    const uint32_t base = sign + ((es - exponent_bias - 1) << 23);
    const auto [r, top] = round_product(significand(a), significand(b));

    // ea + eb - 127 + top lies in [-127, 382], pack_with_limits' range. Its common range is
    // packed here from a base made before the product, which frees registers across it.
    const auto e = static_cast<int32_t>(es + top) - static_cast<int32_t>(exponent_bias);
    if (static_cast<uint32_t>(e - 1) < max_exponent_field - 1) return base + (top << 23) + r;
    return pack_with_limits(sign, e, r);
}

}  // namespace
}  // namespace ieee32::op

#endif
// ---- end of src/mul.hpp

[[gnu::flatten]] uint32_t ieee32_mul_u(uint32_t a, uint32_t b) { return ieee32::op::mul(a, b); }

// ---- src/sign.cpp
// ieee32_neg_u and ieee32_abs_u: the sign bit flipped or cleared. A NaN gives 0x7FC00000, as
// every NaN result of the library does; any other word keeps its exponent and fraction.
#include "ieee32/ieee32.h"


using namespace ieee32::word;

uint32_t ieee32_neg_u(uint32_t x) { return is_nan(x) ? canonical_nan : x ^ sign_bit; }

uint32_t ieee32_abs_u(uint32_t x) { return is_nan(x) ? canonical_nan : magnitude(x); }

// ---- src/sqrt.cpp
// ieee32_sqrt_u: the square root of a binary32 word, rounded to nearest, ties to even.
//
// Bit for bit the IEEE 754 square root for every positive normal word. Departure: an
// exponent-field-0 word is read with its hidden bit, as (2^23 + f) * 2^-150 (so its root lies
// in [2^-64, 2^-63)). No result can overflow or underflow. NaN results are 0x7FC00000.
// An estimate of the reciprocal root, then one Newton step and the exact remainder, in 32 bits.
#include "ieee32/ieee32.h"

// ---- src/sqrt.hpp
// The root of a significand for ieee32_sqrt_u (sqrt.cpp): an estimate of the reciprocal root,
// its 13-bit root, one Newton step and the exact remainder, in 32-bit multiplications alone
// (no division, no table).
#ifndef IEEE32_SRC_SQRT_HPP
#define IEEE32_SRC_SQRT_HPP

#include <stdint.h>


namespace ieee32::op {
namespace {

using namespace ieee32::word;

// y ~ 2^27 / sqrt(M) for 2^24 <= M < 2^26, so 2^14 < y <= 2^15, within 6.3e-5 of it (checked
// for every M). First the minimax line of 2^22 / sqrt(m) on each half of m = M >> 10 in
// [2^14, 2^16) (relative error 2.3 %), then two Newton steps y += y * (1 - M y^2 / 2^54) / 2,
// the error term e = 2^30 - (M / 2^10) (y^2 / 2^14) within 2^25.5 in the first step and 2^21 in
// the second, so that y * (e >> 11) and y * (e >> 6) stay below 2^30. The products' truncated
// operands have at least 14 significant bits each, which bounds the final error.
constexpr uint32_t reciprocal_root(uint32_t M) {
    const uint32_t m = M >> 10;
    uint32_t y = M < 1u << 25 ? 41746u - ((m * 38390u) >> 16) : 29519u - ((m * 13573u) >> 16);
    auto e = static_cast<int32_t>((1u << 30) - m * ((y * y) >> 14));
    y = static_cast<uint32_t>(static_cast<int32_t>(y) + ((static_cast<int32_t>(y) * (e >> 11)) >> 20));
    e = static_cast<int32_t>((1u << 30) - m * ((y * y) >> 14));
    return static_cast<uint32_t>(static_cast<int32_t>(y) + ((static_cast<int32_t>(y) * (e >> 6)) >> 25));
}

// floor(sqrt(M * 2^26)) for 2^24 <= M < 2^26, a 26-bit root, with bit 0 set when a remainder
// was left (sticky). s = floor(sqrt(M)), 13 bits, from M * y and a correction by its exact
// remainder rho = M - s^2 <= 2s. Then one Newton step: 2^13 sqrt(M) = 2^13 s + 2^12 rho / s - t
// with 0 <= t <= 1, where 2^12 rho / s is rho * y / 2^15 but for y's error and sqrt(M) / s <
// 1 + 2^-12: the root is within 2 of 2^13 s + (rho * y >> 15), so the remainder M * 2^26 -
// root^2 is below 2^28 in magnitude and its low 32 bits, which need only 32-bit products, are
// all of it. At most one correction of s and two of the root happen, checked for every M.
constexpr uint32_t root_of_significand(uint32_t M) {
    const uint32_t y = reciprocal_root(M);
    uint32_t s = ((M >> 10) * y) >> 17;
    auto rho = static_cast<int32_t>(M - s * s);
    for (; rho < 0; rho += static_cast<int32_t>(2 * s + 1)) --s;
    for (; rho > static_cast<int32_t>(2 * s); ++s) rho -= static_cast<int32_t>(2 * s + 1);

    uint32_t root = (s << 13) + ((static_cast<uint32_t>(rho) * y) >> 15);
    auto rem = static_cast<int32_t>((M << 26) - root * root);
    for (; rem < 0; --root) rem += static_cast<int32_t>(2 * root - 1);
    for (; rem > static_cast<int32_t>(2 * root); ++root) rem -= static_cast<int32_t>(2 * root + 1);
    return root | (rem != 0 ? 1u : 0u);
}

static_assert(root_of_significand(1u << 24) == 1u << 25 && root_of_significand(1u << 25) == 0x2D413CDu);
static_assert(root_of_significand((1u << 26) - 1) == 0x3FFFFFFu);

}  // namespace
}  // namespace ieee32::op

#endif
// ---- end of src/sqrt.hpp

using namespace ieee32::word;

uint32_t ieee32_sqrt_u(uint32_t x) {
    if (is_nan(x)) return canonical_nan;                  // sqrt(NaN) = NaN
    if (is_zero(x)) return x;                             // sqrt(+-0) = +-0
    if (sign_of(x)) return canonical_nan;                 // sqrt(x < 0) = NaN, -inf included
    if (x == positive_infinity) return positive_infinity;  // sqrt(+inf) = +inf

    // x = m * 2^(e - 150) = M * 2^(e - 150 - s) with M = m << s, s = 1 for odd e and 2 for even
    // e, so that the power is even and 2^24 <= M < 2^26. The root's 26 bits have their leading
    // bit at 25 and stand for sqrt(M) * 2^13; to the rounding step with the leading bit at 30
    // (the sticky bit of the root's bit 0 then at bit 5, as in the division):
    //   | kept: 30 .. 7 | guard 6 | sticky 5 | 0 .. |
    const uint32_t e = exponent_field(x);
    const uint32_t s = 2 - (e & 1);
    const uint32_t m = ieee32::op::root_of_significand(significand(x) << s) << 5;

    // sqrt(x) = (root / 2^25) * 2^(12 + (e - 150 - s) / 2): exponent field (e + 128 - s) / 2,
    // from 63 to 190, an exact halving as e - s is even.
    return pack(0, (e + 128 - s) / 2, round_to_nearest(m, 7));
}

// ---- src/str_to.cpp
// str_to_ieee32: a decimal text read into a binary32 word.
//
// Grammar: leading spaces (0x20 only); then one of the words NaN, nan, Inf, inf, -Inf, -inf
// (matched as prefixes, what follows is not read), or an optional '+' or '-', integer digits,
// and an optional '.' followed by at least one digit; a number needs a digit before or after
// the '.'. Reading stops at the first character that cannot continue the number; there is no
// exponent part. A malformed text gives 0x7FC00000, without a sign.
//
// Value: with I the integer digits, F the first k <= 18 fraction digits and D = 10^k, each a
// 64-bit integer converted by ll_to_ieee32, the result is I + F * (1 / D), each operation
// rounded to nearest even, with the sign of the text set last. It is therefore not always the
// nearest binary32 value. An integer part of more than 18 digits is read exactly and rounded
// once, so I is always the nearest word to the integer part (+inf from FLT_MAX plus half a
// unit on); fraction digits after the 18th weigh below 10^-18 and are ignored.
#include "ieee32/ieee32.h"

#include <stddef.h>
#include <stdint.h>
#include <string.h>


using namespace ieee32::word;
using namespace ieee32::decimal;
namespace big = ieee32::big;

namespace {

// What the scan read of a number.
struct Number {
    bool negative;
    uint64_t integer;      // the integer digits' value, when there are at most 18 of them
    const char *digits;    // the integer digits
    size_t integer_count;  // how many
    uint64_t fraction;     // the first k fraction digits
    uint32_t k;
};

// The integer and fraction digits after the sign. Returns false where there is neither an
// integer digit nor a '.' followed by a digit.
bool scan_number(const char *text, Number &number) {
    // Any 18 digits fit a 64-bit accumulator; longer integer parts are only counted here and
    // read again, exactly, by value_of.
    size_t count = 0;
    number.digits = text;
    number.integer = read_digits(text, count, unchecked_integer_digits);
    if (count == unchecked_integer_digits) {
        while (digit_value(text[count]) <= 9) ++count;
    }
    number.integer_count = count;
    const bool digits = count != 0;
    text += count;

    // Fraction digits: the first 18 only, so that 10^k fits; the rest weigh below 10^-18 and
    // are not read (nothing after them is).
    number.fraction = 0;
    number.k = 0;
    if (text[0] == '.' && digit_value(text[1]) <= 9) {
        size_t k = 0;
        number.fraction = read_digits(text + 1, k, max_fraction_digits);
        number.k = static_cast<uint32_t>(k);
        return true;
    }
    return digits;
}

// The nearest word to an integer of more than 18 digits, from its exact binary value: nine
// digits at a time into the limbs, each step below 2^128 * 10^9 < 2^158, within five limbs. A
// value of 2^128 or more is +inf, as is every value that more digits make of it.
uint32_t long_integer_word(const char *digits, size_t count) {
    big::Big b;
    big::set_word(b, 0);
    for (size_t i = 0; i < count;) {
        uint32_t group = 0, scale = 1;
        for (const size_t end = count - i < limb_digits ? count : i + limb_digits; i < end; ++i) {
            group = group * 10 + digit_value(digits[i]);
            scale *= 10;
        }
        big::multiply_add(b, scale, group);
        if (b.count > 4) return positive_infinity;
    }
    return big::round_integer(b);
}

// I + F * (1 / D) in binary32, with the sign set last.
uint32_t value_of(const Number &number) {
    const uint32_t whole = number.integer_count <= unchecked_integer_digits
                               ? ll_to_ieee32(static_cast<int64_t>(number.integer))
                               : long_integer_word(number.digits, number.integer_count);

    // Without fraction digits F * (1 / D) is +0 and the sum is the integer part itself; with an
    // integer part of +0 the sum is the product itself (0 + b is b, bit for bit).
    uint32_t sum = whole;
    if (number.k > 0) {
        const uint32_t fw = ll_to_ieee32(static_cast<int64_t>(number.fraction));
        const uint32_t dw = power_of_ten_word(power_of_ten(number.k), number.k);
        const uint32_t product = ieee32_mul_u(fw, ieee32_inv_u(dw));
        sum = whole == 0 ? product : ieee32_add_u(whole, product);
    }
    return magnitude(sum) | (number.negative ? sign_bit : 0);
}

}  // namespace

uint32_t str_to_ieee32(const char *text) {
    if (*text == '\0') return canonical_nan;  // empty text
    while (*text == ' ') ++text;              // blanks are spaces alone
    const char first = *text;

    // The words, compared only where the character after an optional '-' is one of N n I i.
    // Numbers of either sign pass this test without a branch on the sign, which mixed data
    // would mispredict; a '-' before N or n costs a few comparisons and is malformed anyway.
    const char lead = text[first == '-' ? 1 : 0];
    if ((lead | 0x20) == 'n' || (lead | 0x20) == 'i') {
        struct Word {
            const char *prefix;
            uint32_t value;
        };
        static constexpr Word words[] = {{"NaN", canonical_nan},      {"nan", canonical_nan},
                                         {"Inf", positive_infinity},  {"inf", positive_infinity},
                                         {"-Inf", negative_infinity}, {"-inf", negative_infinity}};
        for (const Word &w : words) {
            if (strncmp(text, w.prefix, strlen(w.prefix)) == 0) return w.value;
        }
    }

    Number number;
    number.negative = first == '-';
    text += first == '+' || first == '-' ? 1 : 0;  // one sign at most
    if (!scan_number(text, number)) return canonical_nan;  // no digit before or after the '.'
    return value_of(number);
}

// ---- src/sub.cpp
// ieee32_sub_u: the exported subtraction; its body and contract are in sub.hpp.
#include "ieee32/ieee32.h"

// ---- src/sub.hpp
// a - b on binary32 words, rounded to nearest, ties to even.
//
// Bit for bit the IEEE 754 difference for normal operands whose exact difference is 0 or at
// least 2^-126 in magnitude, and for every zero and infinity: unlike the addition's, the zero
// rules are IEEE's, so x - x and +0 - +0 are +0 and only -0 - +0 is -0. Departures: an
// exponent-field-0 operand is read with its hidden bit; a non-zero difference below 2^-126 is
// +0. NaN results are 0x7FC00000. The main path is the addition's, on a and -b.
#ifndef IEEE32_SRC_SUB_HPP
#define IEEE32_SRC_SUB_HPP

#include <stdint.h>


namespace ieee32::op {
namespace {

using namespace ieee32::word;

inline uint32_t sub(uint32_t a, uint32_t b) {
    // Two finite non-zero operands skip the ladder.
    if (!is_finite_non_zero(a) || !is_finite_non_zero(b)) {
        if (is_nan(a) || is_nan(b)) return canonical_nan;       // NaN - x = x - NaN = NaN
        if (is_infinity(a)) return a == b ? canonical_nan : a;  // inf - inf = NaN, else a
        if (is_infinity(b)) return b ^ sign_bit;                // x - inf = -inf
        if (is_zero(a) && is_zero(b)) return a & ~b;           // -0 only for -0 - +0
        if (is_zero(a)) return b ^ sign_bit;                    // 0 - b = -b
        if (is_zero(b)) return a;                               // a - 0 = a
    }
    // Exact cancellation, x - x included, gives +0 there.
    return add(a, b ^ sign_bit);
}

}  // namespace
}  // namespace ieee32::op

#endif
// ---- end of src/sub.hpp

[[gnu::flatten]] uint32_t ieee32_sub_u(uint32_t a, uint32_t b) { return ieee32::op::sub(a, b); }

// ---- src/to_chars.cpp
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

// ---- src/output.hpp
// Private: the text of the exact formatters as it goes into the caller's buffer. Each piece is
// cut to the room left, less one character kept for the NUL, so that the buffer ends up holding
// the longest prefix of the text that fits, and whether anything was cut is kept.
#ifndef IEEE32_SRC_OUTPUT_HPP
#define IEEE32_SRC_OUTPUT_HPP

#include <stddef.h>

namespace ieee32::text {
namespace {

struct Output {
    char *out;
    size_t room;  // characters left, the NUL's included; at least 1
    bool cut;

    void put(const char *from, size_t length) {
        const size_t k = length < room - 1 ? length : room - 1;
        for (size_t i = 0; i < k; ++i) out[i] = from[i];
        out += k;
        room -= k;
        cut = cut || k < length;
    }
    void fill(char c, size_t count) {
        const size_t k = count < room - 1 ? count : room - 1;
        for (size_t i = 0; i < k; ++i) out[i] = c;
        out += k;
        room -= k;
        cut = cut || k < count;
    }
    // The NUL, and the return of the formatters: size when the text was cut, else its length.
    size_t finish(char *buf, size_t size) {
        *out = '\0';
        return cut ? size : static_cast<size_t>(out - buf);
    }
};

}  // namespace
}  // namespace ieee32::text

#endif
// ---- end of src/output.hpp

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
    if (sign_of(x)) o.put("-", 1);
    const uint32_t a = magnitude(x);
    if (is_nan(a)) {
        o.put("nan", 3);
    } else if (a == positive_infinity) {
        o.put("inf", 3);
    } else if (a == 0) {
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

// ---- src/to_fixed.cpp
// ieee32_to_fixed: a binary32 word as printf's "%.*f" writes it, correctly rounded from the
// exact value, in the caller's buffer.
//
// Text: a '-' for every word with the sign bit set (-0 and negative values that round to zero
// included), the integer digits, and for precision > 0 a '.' and exactly `precision` fraction
// digits; rounding to nearest on the exact binary value, a tie to the even digit. "inf",
// "nan" ("-inf", "-nan").
//
// Buffer: as ieee32_to_chars: the longest prefix that fits, NUL-terminated; the return is size
// when the text was cut, else strlen(buf), and 0 for size 0 (buf untouched).
#include "ieee32/ieee32.h"

#include <stddef.h>
#include <stdint.h>

// ---- src/exact_digits.hpp
// Private: the exact decimal digits of a finite binary32 magnitude, for the formatters with a
// precision. Every such value m * 2^k has a finite expansion: the integer part's digits (at
// most 39), then at most 149 fraction digits, each the next 4 bits of the fraction times ten.
// The digits are read in order, and the formatters round the ones they keep on the rest:
// above half a unit up, below down, exactly half to the even last digit.
#ifndef IEEE32_SRC_EXACT_DIGITS_HPP
#define IEEE32_SRC_EXACT_DIGITS_HPP

#include <stddef.h>
#include <stdint.h>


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
    d.integer = decimal::write_limbs_backwards(end, decimal::integer_limbs(x));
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
// ---- end of src/exact_digits.hpp

using namespace ieee32::word;
using namespace ieee32::decimal;
using namespace ieee32::text;

size_t ieee32_to_fixed(char *buf, size_t size, uint32_t x, uint16_t precision) {
    if (size == 0) return 0;  // nothing may be written
    Output o{buf, size, false};
    if (sign_of(x)) o.put("-", 1);
    const uint32_t a = magnitude(x);
    if (is_nan(a)) {
        o.put("nan", 3);
        return o.finish(buf, size);
    }
    if (a == positive_infinity) {
        o.put("inf", 3);
        return o.finish(buf, size);
    }

    // The integer digits and min(precision, 149) fraction digits, with one place in front for
    // a carry; fraction digits beyond the 149th are zeros.
    ExactDigits d = exact_digits(a);
    const size_t places = precision < max_fraction_places ? precision : max_fraction_places;
    char digits_text[1 + max_limb_text + max_fraction_places];
    const size_t count = d.integer_count + places;
    for (size_t i = 0; i < count; ++i) digits_text[1 + i] = static_cast<char>('0' + d.next());
    const uint32_t next = d.next();
    digits_text[0] = '1';
    const bool carry = round_digits(digits_text + 1, count, next, d.rest_is_zero());
    const char *digits = carry ? digits_text : digits_text + 1;
    const size_t integer_count = d.integer_count + (carry ? 1 : 0);

    o.put(digits, integer_count);
    if (precision > 0) {
        o.put(".", 1);
        o.put(digits + integer_count, places);
        o.fill('0', precision - places);
    }
    return o.finish(buf, size);
}

// ---- src/to_i.cpp
// ieee32_to_i: a binary32 word truncated toward zero to a signed 32-bit integer.
//
// Exact for every finite |y| < 2^31. NaN gives 0; |y| >= 2^31, infinities included, saturates at
// INT32_MAX or INT32_MIN by sign (-2^31 is itself exact). 32-bit shifts only. The body is in
// truncate.hpp.
#include "ieee32/ieee32.h"

// ---- src/truncate.hpp
// A binary32 word truncated toward zero to a 32- or 64-bit integer, signed or unsigned, for the
// four exported conversions (to_i.cpp, to_u.cpp, to_ll.cpp, to_ull.cpp).
//
// Exact for every finite y inside the integer's range. NaN gives 0; a magnitude beyond the range,
// the infinities included, saturates at the integer's end of y's sign (the signed minimum,
// -2^(width - 1), is itself exact); for the unsigned integers every negative word gives 0
// (it truncates to 0 or lies below the range).
#ifndef IEEE32_SRC_TRUNCATE_HPP
#define IEEE32_SRC_TRUNCATE_HPP

#include <stdint.h>


namespace ieee32::op {
namespace {

using namespace ieee32::word;

// The result's bits as Unsigned (uint32_t or uint64_t); the signed callers reinterpret them.
template <class Unsigned, bool is_signed>
constexpr Unsigned truncate(uint32_t y) {
    constexpr uint32_t width = sizeof(Unsigned) * 8;
    // Magnitudes below 2^range fit; the exponent fields from bias + range on hold every larger
    // finite word, the infinities and the NaNs.
    constexpr uint32_t range = is_signed ? width - 1 : width;
    const uint32_t e = exponent_field(y);

    if constexpr (!is_signed) {
        if (is_nan(y) || sign_of(y)) return 0;  // NaN and negatives -> 0
    }
    // Rare in real data; said so, since at -O2 GCC would otherwise lay the main path out behind
    // a branch (measured: 26 against 31 cycles a conversion to int32 on a Cortex-M0).
    if (__builtin_expect(e >= exponent_bias + range, 0)) {
        if (is_nan(y)) return 0;  // NaN -> 0
        // +-inf and the magnitudes beyond saturate: the largest, or for a negative signed
        // result the smallest, 2^(width - 1), which the largest plus one is as bits.
        if constexpr (is_signed) return (~Unsigned{0} >> 1) + (y >> 31);
        return ~Unsigned{0};
    }
    if (e < exponent_bias) return 0;  // |y| < 1, zeros and exponent field 0 included

    // y = m * 2^(e - 150) = (m << (range - 24)) >> (bias + range - 1 - e): the significand's
    // leading bit at the range's top bit, the shift from range - 1 down to 0 as e runs up from
    // the bias. Negated by mask, not by branch: signs of mixed data are a coin toss. A signed
    // magnitude is below 2^(width - 1), so the negation stays in range.
    const Unsigned m = (Unsigned{significand(y)} << (range - 24)) >> (exponent_bias + range - 1 - e);
    if constexpr (!is_signed) return m;
    const Unsigned negative = 0 - Unsigned{y >> 31};  // all ones for a negative word
    return (m ^ negative) - negative;
}

static_assert(truncate<uint32_t, true>(0xC0490E56u) == 0xFFFFFFFDu && truncate<uint32_t, true>(0x4F000000u) == 0x7FFFFFFFu);
static_assert(truncate<uint32_t, true>(0xCF000000u) == 0x80000000u && truncate<uint32_t, true>(0x7FC00000u) == 0);
static_assert(truncate<uint32_t, false>(0x4F7FFFFFu) == 0xFFFFFF00u && truncate<uint32_t, false>(0xBF800000u) == 0);
static_assert(truncate<uint32_t, false>(0x4F800000u) == 0xFFFFFFFFu && truncate<uint32_t, false>(0xFF800000u) == 0);
static_assert(truncate<uint64_t, true>(0xDF000000u) == uint64_t{1} << 63 && truncate<uint64_t, true>(0x5EFFFFFFu) == 0x7FFFFF8000000000u);
static_assert(truncate<uint64_t, false>(0x5F7FFFFFu) == 0xFFFFFF0000000000u && truncate<uint64_t, false>(0x3F7FFFFFu) == 0);

}  // namespace
}  // namespace ieee32::op

#endif
// ---- end of src/truncate.hpp

[[gnu::flatten]] int32_t ieee32_to_i(uint32_t y) {
    return static_cast<int32_t>(ieee32::op::truncate<uint32_t, true>(y));
}

// ---- src/to_ll.cpp
// ieee32_to_ll: a binary32 word truncated toward zero to a signed 64-bit integer.
//
// Exact for every finite |y| < 2^63. NaN gives 0; |y| >= 2^63, infinities included, saturates
// at INT64_MAX or INT64_MIN by sign (-2^63 is itself exact). The body is in truncate.hpp.
#include "ieee32/ieee32.h"


[[gnu::flatten]] int64_t ieee32_to_ll(uint32_t y) {
    return static_cast<int64_t>(ieee32::op::truncate<uint64_t, true>(y));
}

// ---- src/to_scientific.cpp
// ieee32_to_scientific: a binary32 word as printf's "%.*e" writes it, correctly rounded from
// the exact value, in the caller's buffer.
//
// Text: a '-' for every word with the sign bit set, one digit, for precision > 0 a '.' and
// exactly `precision` more digits, then 'e', the exponent's sign and at least two exponent
// digits (0 is 0.000e+00); rounding to nearest on the exact binary value, a tie to the even
// digit. "inf", "nan" ("-inf", "-nan").
//
// Buffer: as ieee32_to_chars: the longest prefix that fits, NUL-terminated; the return is size
// when the text was cut, else strlen(buf), and 0 for size 0 (buf untouched).
#include "ieee32/ieee32.h"

#include <stddef.h>
#include <stdint.h>


using namespace ieee32::word;
using namespace ieee32::decimal;
using namespace ieee32::text;

namespace {

// At most 112 significant digits of a value's expansion are non-zero.
constexpr size_t max_significant = 120;

}  // namespace

size_t ieee32_to_scientific(char *buf, size_t size, uint32_t x, uint16_t precision) {
    if (size == 0) return 0;  // nothing may be written
    Output o{buf, size, false};
    if (sign_of(x)) o.put("-", 1);
    const uint32_t a = magnitude(x);
    if (is_nan(a)) {
        o.put("nan", 3);
        return o.finish(buf, size);
    }
    if (a == positive_infinity) {
        o.put("inf", 3);
        return o.finish(buf, size);
    }

    // The first significant digit and the decimal exponent of its place; a zero is 0e+00.
    ExactDigits d = exact_digits(a);
    int32_t exponent = static_cast<int32_t>(d.integer_count) - 1;
    uint32_t first = 0;
    if (a != 0) {
        first = d.next();
        while (first == 0) {
            first = d.next();
            --exponent;
        }
    }

    // min(precision, 119) digits after the first, the rest zeros, with the carry's place.
    const size_t kept = precision < max_significant - 1 ? precision : max_significant - 1;
    char digits_text[max_significant];
    digits_text[0] = static_cast<char>('0' + first);
    for (size_t i = 1; i <= kept; ++i) digits_text[i] = static_cast<char>('0' + d.next());
    const uint32_t next = d.next();
    if (round_digits(digits_text, kept + 1, next, d.rest_is_zero())) {
        // 9.99... rounded up to 10.00...: 1.000... one place higher.
        digits_text[0] = '1';
        ++exponent;
    }

    o.put(digits_text, 1);
    if (precision > 0) {
        o.put(".", 1);
        o.put(digits_text + 1, kept);
        o.fill('0', precision - kept);
    }
    const Digit tens = divide_by_ten(static_cast<uint32_t>(exponent < 0 ? -exponent : exponent));
    const char e[4] = {'e', exponent < 0 ? '-' : '+', static_cast<char>('0' + tens.quotient),
                       static_cast<char>('0' + tens.digit)};
    o.put(e, 4);
    return o.finish(buf, size);
}

// ---- src/to_str.cpp
// ieee32_to_str: a binary32 word as fixed-point decimal text in the caller's buffer.
//
// Text: an optional '-' (every word with the sign bit set, -0 included), the integer part
// zero-padded to max(min_width, 1) digits, then, for n = min(frac_digits, 18) > 0, a '.' and
// exactly n fraction digits. NaN is "NaN", the infinities "Inf" and "-Inf".
//
// Rounding is done in binary32 by this library's own functions: T = |x| * 10^n + 0.5, each
// step rounded to nearest even, truncated to an integer v whose last n decimal digits are the
// fraction digits and whose leading ones the integer digits. So the digits are those of the
// rounded product, halves of the last digit go away from zero, and only about seven
// significant digits follow x. Where T reaches 2^63, the integer part of |x| is written exactly
// instead, up to its 39 digits, and the fraction digits come from the fractional part of |x|
// through the same multiply, add and truncate, carrying into the integer part when they reach
// 10^n.
//
// Buffer: nothing at or beyond buf[size] is written and the text is always NUL-terminated
// (size 0 leaves buf untouched and returns 0). A short buffer holds the longest prefix of the
// text that fits. The return is size when the integer digits were cut, else strlen(buf); a
// fraction cut short is just a shorter text, down to the '.' or to the integer digits alone.
//
// The digits are written here, not by the C library: firmware C libraries differ in which
// printf conversions they have, and this needs no division.
#include "ieee32/ieee32.h"

#include <stddef.h>
#include <stdint.h>
#include <string.h>


using namespace ieee32::word;
using namespace ieee32::decimal;

namespace {

// The digits of |x| to n fraction digits: the integer digits without leading zeros ("0" for
// none) and exactly n fraction digits, both inside `text`.
struct Digits {
    char text[max_limb_text + max_fraction_digits];
    const char *integer;
    size_t integer_length;
    const char *fraction;
};

// The n fraction digits of f < 10^n, zero-padded, backwards from end.
char *write_fraction_backwards(char *end, const Limbs &f, uint32_t n) {
    char *start = write_limbs_backwards(end, f);
    while (end - start < static_cast<ptrdiff_t>(n)) *--start = '0';
    return start;
}

Digits digits_of(uint32_t x, uint32_t n) {
    Digits d;
    char *const end = d.text + sizeof d.text;
    // Exact up to 10^10; rounded above, while the digits below are the exact integer's.
    const uint32_t scale_word = power_of_ten_word(power_of_ten(n), n);

    const uint32_t t = ieee32_add_u(ieee32_mul_u(x, scale_word), one_half);
    if (t < two_to_63) {
        // v = trunc(T): its last n digits are the fraction, zero-padded when v has fewer.
        // Padded to n + 1 digits, so that at least one is an integer digit; the writer adds no
        // other leading zeros.
        const char *start = write_fraction_backwards(end, integer_limbs(t), n + 1);
        d.integer = start;
        d.integer_length = static_cast<size_t>(end - start) - n;
        d.fraction = end - n;
        return d;
    }

    // |x| * 10^n does not fit: |x| >= 2^63 / 10^18 > 9, so x - trunc(x) is exact (it keeps
    // only low bits of x) and its scaled value stays below 10^n * (1 + 2^-24).
    Limbs integer = integer_limbs(x);
    uint32_t rest = 0;
    if (exponent_field(x) < integer_field) {
        const uint32_t whole = ll_to_ieee32(ieee32_to_ll(x));
        rest = ieee32_add_u(x, whole | sign_bit);
    }
    Limbs fraction = integer_limbs(ieee32_add_u(ieee32_mul_u(rest, scale_word), one_half));
    if (at_least_power_of_ten(fraction, n)) {  // the fraction rounded up to a whole unit
        subtract_power_of_ten(fraction, n);
        increment(integer);
    }
    char *fraction_start = write_fraction_backwards(end, fraction, n);
    d.fraction = fraction_start;
    d.integer = write_limbs_backwards(fraction_start, integer);
    d.integer_length = static_cast<size_t>(fraction_start - d.integer);
    return d;
}

// The text as it goes into the caller's buffer: each piece is cut to the room left, less one
// character kept for the NUL, so the buffer ends up holding the longest prefix that fits.
struct Output {
    char *out;
    size_t room;  // characters left, the NUL's included

    void put(const char *from, size_t length) {
        const size_t k = length < room - 1 ? length : room - 1;
        for (size_t i = 0; i < k; ++i) out[i] = from[i];
        out += k;
        room -= k;
    }
    void fill(char c, size_t count) {
        const size_t k = count < room - 1 ? count : room - 1;
        for (size_t i = 0; i < k; ++i) out[i] = c;
        out += k;
        room -= k;
    }
};

size_t write_word(char *buf, size_t size, const char *word) {
    Output o{buf, size};
    o.put(word, strlen(word));
    *o.out = '\0';
    return static_cast<size_t>(o.out - buf);
}

}  // namespace

size_t ieee32_to_str(char *buf, size_t size, uint32_t x, uint16_t min_width,
                     uint16_t frac_digits) {
    if (size == 0) return 0;                                           // nothing may be written
    if (is_nan(x)) return write_word(buf, size, "NaN");                // any NaN
    if (x == positive_infinity) return write_word(buf, size, "Inf");   // +inf
    if (x == negative_infinity) return write_word(buf, size, "-Inf");  // -inf

    const uint32_t n = frac_digits < max_fraction_digits ? frac_digits : max_fraction_digits;
    const Digits d = digits_of(magnitude(x), n);

    // The '-' goes in only when a character is left for the NUL after it. The integer digits
    // not fitting (with their NUL) is the one cut that is reported.
    Output o{buf, size};
    if (sign_of(x)) o.put("-", 1);
    const size_t width = min_width > 0 ? min_width : 1;
    const size_t integer_width = width > d.integer_length ? width : d.integer_length;
    const bool integer_cut = integer_width >= o.room;
    o.fill('0', integer_width - d.integer_length);
    o.put(d.integer, d.integer_length);
    if (n > 0) {
        o.put(".", 1);
        o.put(d.fraction, n);
    }
    *o.out = '\0';
    return integer_cut ? size : static_cast<size_t>(o.out - buf);
}

// ---- src/to_u.cpp
// ieee32_to_u: a binary32 word truncated toward zero to an unsigned 32-bit integer.
//
// Exact for every finite y in [0, 2^32). NaN gives 0; every negative word (which truncates to 0
// or lies below the range) gives 0; y >= 2^32, +inf included, saturates at UINT32_MAX. The body
// is in truncate.hpp.
#include "ieee32/ieee32.h"


[[gnu::flatten]] uint32_t ieee32_to_u(uint32_t y) { return ieee32::op::truncate<uint32_t, false>(y); }

// ---- src/to_ull.cpp
// ieee32_to_ull: a binary32 word truncated toward zero to an unsigned 64-bit integer.
//
// Exact for every finite y in [0, 2^64). NaN gives 0; every negative word gives 0; y >= 2^64,
// +inf included, saturates at UINT64_MAX. The body is in truncate.hpp.
#include "ieee32/ieee32.h"


[[gnu::flatten]] uint64_t ieee32_to_ull(uint32_t y) { return ieee32::op::truncate<uint64_t, false>(y); }

// ---- src/u_to.cpp
// u_to_ieee32: the exported conversion from an unsigned 32-bit integer; its body and contract
// are in u_to.hpp.
#include "ieee32/ieee32.h"


[[gnu::flatten]] uint32_t u_to_ieee32(uint32_t n) { return ieee32::op::u_to(n); }

// ---- src/ull_to.cpp
// ull_to_ieee32: the exported conversion from an unsigned 64-bit integer; its body and contract
// are in ull_to.hpp.
#include "ieee32/ieee32.h"

// ---- src/ull_to.hpp
// An unsigned 64-bit integer rounded to the nearest binary32 word, ties to even.
// Always the IEEE 754 result: 0 gives +0, and the largest, 2^64 - 1, gives 2^64 (0x5F800000),
// so no integer yields an infinity. The rounding is the signed conversion's.
#ifndef IEEE32_SRC_ULL_TO_HPP
#define IEEE32_SRC_ULL_TO_HPP

#include <stdint.h>


namespace ieee32::op {
namespace {

using namespace ieee32::word;

constexpr uint32_t ull_to(uint64_t n) {
    if (n == 0) return 0;  // 0 -> +0
    return round_integer(0, n, 63 - count_leading_zeros(n));
}

}  // namespace
}  // namespace ieee32::op

#endif
// ---- end of src/ull_to.hpp

[[gnu::flatten]] uint32_t ull_to_ieee32(uint64_t n) { return ieee32::op::ull_to(n); }
