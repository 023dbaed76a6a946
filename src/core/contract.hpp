// SPDX-License-Identifier: MIT
// The two contracts that the arithmetic bodies serve, as compile-time policies: the library's
// (the ieee32_*_u functions of ieee32.h) and IEEE 754's (the ieee32_f*_u functions, the float
// runtime, the math library). They differ in four rules and nowhere else; each body writes its
// ladder of special operands once and takes these rules from its policy. Not installed.
//
//                               the library's contract          IEEE 754's
//   a word of exponent field 0  read with the hidden bit,       the subnormal f * 2^-149
//                               (2^23 + f) * 2^-150
//   a result below 2^-126       the zero (which one, each       the subnormal it rounds to
//                               function says)
//   +0 + -0 (an exact zero sum  -0, the second operand          +0; -0 only for -0 + -0
//   of two zeros)
//   a NaN result                0x7FC00000                      0x7FC00000
//
// Beside them, IEEE 754's reading of an exponent-field-0 word, normalised(), and scaled_up(), for
// the paths that take subnormal operands.
#ifndef IEEE32_SRC_CORE_CONTRACT_HPP
#define IEEE32_SRC_CORE_CONTRACT_HPP

#include <stdint.h>

#include "primitives.hpp"
#include "word.hpp"

namespace ieee32::contract {
namespace {

using namespace ieee32::word;

struct Library {
    // Exponent-field-0 words are read with the hidden bit, and results below 2^-126 are zeros.
    static constexpr bool subnormals = false;
    // +0 + -0 = -0: a zero a returns b unchanged.
    static constexpr uint32_t zero_sum(uint32_t, uint32_t b) { return b; }
    static constexpr uint32_t nan = canonical_nan;
    // The words that the main paths take as they are: every finite non-zero word.
    static constexpr bool plain(uint32_t w) { return is_finite_non_zero(w); }
};

struct Ieee {
    // Exponent-field-0 words are subnormals, and results below 2^-126 the subnormals they round to.
    static constexpr bool subnormals = true;
    // +0 + -0 = +0: the sum of two zeros is -0 only when both are.
    static constexpr uint32_t zero_sum(uint32_t a, uint32_t b) { return a & b; }
    static constexpr uint32_t nan = canonical_nan;
    // The normal words: a subnormal takes its own path.
    static constexpr bool plain(uint32_t w) { return is_normal(w); }
};

// A contract with IEEE 754's zero rule, for the subtraction of either contract: a - b is
// a + (-b) with -0 only for -0 - +0, as the library's subtraction also has it.
template <class Contract>
struct WithIeeeZeros : Contract {
    static constexpr uint32_t zero_sum(uint32_t a, uint32_t b) { return a & b; }
};

static_assert(Library::zero_sum(0, sign_bit) == sign_bit && Ieee::zero_sum(0, sign_bit) == 0 &&
              Ieee::zero_sum(sign_bit, sign_bit) == sign_bit && WithIeeeZeros<Library>::zero_sum(0, sign_bit) == 0);
static_assert(Library::plain(0x00000001u) && !Ieee::plain(0x00000001u) && Ieee::plain(0x00800000u) && !Library::plain(0x80000000u));

// A finite non-zero word as IEEE 754 reads it, m * 2^(e - 150) with 2^23 <= m < 2^24: a normal
// word's own fields (e its exponent field), a subnormal f * 2^-149 with f's leading bit moved up
// to the hidden bit's place and e lowered to match, 1 - shift, from 0 down to -22.
struct Operand {
    uint32_t m;
    int32_t e;
};

constexpr Operand normalised(uint32_t w) {
    const uint32_t e = exponent_field(w);
    if (e != 0) return {significand(w), static_cast<int32_t>(e)};
    const uint32_t shift = count_leading_zeros(fraction(w)) - 8;  // 1 .. 23
    return {fraction(w) << shift, 1 - static_cast<int32_t>(shift)};
}

static_assert(normalised(0x00000001u).m == hidden_bit && normalised(0x00000001u).e == -22);
static_assert(normalised(0x00400000u).m == hidden_bit && normalised(0x00400000u).e == 0);
static_assert(normalised(0x3F800001u).m == 0x800001u && normalised(0x3F800001u).e == 127);

// A finite non-zero word of exponent field 190 or less times 2^64, exactly, as a normal word:
// its field plus 64 (254 at most, so the sign is untouched), a subnormal normalised first (field
// 42 and up). The paths that take subnormal operands scale them into the normal range so.
constexpr uint32_t scaled_up(uint32_t w) {
    constexpr uint32_t scale = 64 << 23;
    if (exponent_field(w) != 0) return w + scale;
    const Operand x = normalised(w);
    return sign_of(w) | ((static_cast<uint32_t>(x.e - 1) << 23) + x.m + scale);
}

static_assert(scaled_up(0x00000001u) == 0x15000000u && scaled_up(0x80800000u) == 0xA0800000u);
static_assert(scaled_up(0x5F7FFFFFu) == 0x7F7FFFFFu && scaled_up(0x807FFFFFu) == 0xA07FFFFEu);

}  // namespace
}  // namespace ieee32::contract

#endif
