// SPDX-License-Identifier: MIT
// The fields of a finite non-zero operand under IEEE 754's reading of exponent field 0, for the
// math functions whose operands are rarely subnormal (fmaf, the remainders), and the
// normalisation of a result whose leading bit usually lies near the top (fdimf, the
// remainders). Not installed.
#ifndef IEEE32_SRC_MATH_OPERAND_HPP
#define IEEE32_SRC_MATH_OPERAND_HPP

#include <stdint.h>

#include "../core/capabilities.hpp"
#include "../core/contract.hpp"
#include "../core/primitives.hpp"
#include "../core/word.hpp"

namespace ieee32::math {
namespace {

using namespace ieee32::word;

// w as m * 2^(e - 150) with 2^23 <= m < 2^24, as contract::normalised gives it, but a subnormal's
// fraction moved up to the hidden bit's place one bit a step: a normal word pays one
// comparison, and the functions that take two or three operands hold no copy of a normalising
// search each. Always inline, also where no flattening reaches (the rare paths kept out of
// line): at -Os GCC would call it, and return the pair through memory.
[[gnu::always_inline]] constexpr contract::Operand operand_of(uint32_t w) {
    const uint32_t field = exponent_field(w);
    contract::Operand v{field != 0 ? significand(w) : fraction(w), field != 0 ? static_cast<int32_t>(field) : 1};
    for (; v.m < hidden_bit; --v.e) v.m <<= 1;
    return v;
}

static_assert(operand_of(0x00000001u).m == hidden_bit && operand_of(0x00000001u).e == -22);
static_assert(operand_of(0x00400000u).m == hidden_bit && operand_of(0x00400000u).e == 0);
static_assert(operand_of(0x3F800001u).m == 0x800001u && operand_of(0x3F800001u).e == 127);

// x != 0 shifted left until its leading bit is at 31, with that shift, for a sum or remainder
// whose leading bit usually lies within a place or two of the top: without the count
// instruction, one place a step, where the search takes five steps wherever the bit is.
constexpr Normalised normalise_by_steps(uint32_t x) {
    uint32_t shift = 0;
    for (; x >> 31 == 0; ++shift) x <<= 1;
    return {x, shift};
}

constexpr Normalised normalise_near_top(uint32_t x) {
    if constexpr (target::has_count_leading_zeros) {
        return normalise(x);
    } else {
        return normalise_by_steps(x);
    }
}

static_assert(normalise_by_steps(1u).m == 0x80000000u && normalise_by_steps(1u).shift == 31);
static_assert(normalise_by_steps(0x00FFFFFFu).m == 0xFFFFFF00u && normalise_by_steps(0xC0000000u).shift == 0);

}  // namespace
}  // namespace ieee32::math

#endif
