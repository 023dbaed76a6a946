// SPDX-License-Identifier: MIT
// The comparisons of binary32 words, each 1 or 0, as IEEE 754 defines them: a NaN operand is
// unordered with everything, itself included, so every ordered comparison with it is 0; +0 and
// -0 are equal. Exponent-field-0 words order the same whether read with the hidden bit or as
// subnormals, so these are IEEE's results for every pair.
#ifndef IEEE32_SRC_COMPARE_HPP
#define IEEE32_SRC_COMPARE_HPP

#include <stdint.h>

#include "../core/word.hpp"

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

// a < b for two words that are not NaNs and not both zeros, as signed integers: right where
// either is positive (then a negative word is the negative integer, a positive one orders by
// its magnitude), and reversed where both are negative, which flipping every bit of both
// mends (the magnitudes' order turned round, the sign bits cleared). The one pair it gets
// wrong, -0 < +0, is two zeros. No branch: the signs of mixed data are a coin toss.
constexpr bool less_as_integers(uint32_t a, uint32_t b) {
    const auto both_negative = static_cast<uint32_t>(static_cast<int32_t>(a & b) >> 31);
    return static_cast<int32_t>(a ^ both_negative) < static_cast<int32_t>(b ^ both_negative);
}

static_assert(less_as_integers(0xBF800000u, 0xBF7FFFFFu) && less_as_integers(0xBF800000u, 0x3F800000u));
static_assert(!less_as_integers(0x3F800000u, 0x80000001u) && less_as_integers(0x00000001u, 0x7F800000u));

// As a value rather than a condition: 0x7F800000 less a magnitude is negative exactly for a NaN,
// and no magnitude makes it wrap, so the sign bit of the two differences' OR is the answer for
// both, with one constant and no comparison.
constexpr int unordered(uint32_t a, uint32_t b) {
    return static_cast<int>(((positive_infinity - magnitude(a)) | (positive_infinity - magnitude(b))) >> 31);
}

static_assert(unordered(0x7F800001u, 0u) == 1 && unordered(0u, 0xFFC00000u) == 1 && unordered(0xFF800000u, 0x7F800000u) == 0);

constexpr int eq(uint32_t a, uint32_t b) {
    if (either_nan(a, b)) return 0;  // NaN == x is false
    return a == b || both_zero(a, b) ? 1 : 0;
}

// The special operands are rare in real data, and said so. Where they can, they hand the one
// comparison a pair that gives their answer rather than return, so that every path ends in it:
// at -Os GCC would otherwise load the early answer ahead of the tests, on the common path too.
constexpr int lt(uint32_t a, uint32_t b) {
    // NaN < x is false, and -0 < +0, as a < a is
    if (__builtin_expect(is_nan(a) || is_nan(b) || both_zero(a, b), 0)) b = a;
    return less_as_integers(a, b) ? 1 : 0;
}

constexpr int le(uint32_t a, uint32_t b) {
    if (__builtin_expect(is_nan(a) || is_nan(b), 0)) return 0;  // NaN <= x is false
    if (__builtin_expect(both_zero(a, b), 0)) b = a;             // +0 <= -0, as a <= a
    return less_as_integers(b, a) ? 0 : 1;
}

// -1, 0 or 1 as a < b, a == b or a > b; `unordered` when either is a NaN (libgcc's conventions
// take 1 or -1 there).
constexpr int order(uint32_t a, uint32_t b, int unordered) {
    if (either_nan(a, b)) return unordered;
    if (a == b || both_zero(a, b)) return 0;
    return ordered(a) < ordered(b) ? -1 : 1;
}

static_assert(order(0x80000000u, 0u, 1) == 0 && order(0x00000001u, 0u, 1) == 1 && order(0xBF800000u, 0u, 1) == -1);
static_assert(order(0x7FC00000u, 0u, 1) == 1 && order(0u, 0xFFC00000u, -1) == -1);

static_assert(lt(0x80000000u, 0u) == 0 && le(0u, 0x80000000u) == 1 && lt(0xBF800000u, 0x80000000u) == 1);
static_assert(lt(0x7FC00000u, 0x7FC00001u) == 0 && le(0xFFC00000u, 0x7F800000u) == 0 && le(0x3F800000u, 0x3F800000u) == 1);
static_assert(eq(0x80000000u, 0u) == 1 && eq(0x7FC00000u, 0x7FC00000u) == 0 && eq(0x3F800000u, 0xBF800000u) == 0);

}  // namespace
}  // namespace ieee32::op

#endif
