// SPDX-License-Identifier: MIT
// IEEE 754's reading of exponent-field-0 words, as subnormals, and the one packing step for
// results below 2^-126: the contract of the float runtime and of the math library, where the
// library's own functions read such words with the hidden bit and underflow to zero. Not
// installed.
//
// The subnormal work sits beside the shared main paths (a normalising step before them,
// pack_subnormal after them), behind the tests that let two normal operands skip it.
#ifndef IEEE32_SRC_CORE_IEEE_HPP
#define IEEE32_SRC_CORE_IEEE_HPP

#include <stdint.h>

#include "primitives.hpp"
#include "word.hpp"

namespace ieee32::ieee {
namespace {

using namespace ieee32::word;

// A finite non-zero word as m * 2^(e - 150) with 2^23 <= m < 2^24: a normal word's own fields
// (e its exponent field), a subnormal f * 2^-149 with f's leading bit moved up to the hidden
// bit's place and e lowered to match, 1 - shift, from 0 down to -22.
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

// Packs a result whose exponent field before rounding, e, is 0 or less: a subnormal, 2^-126 or a
// zero. m is laid out as for pack() after round_to_nearest(m, 7): the exact result's leading
// bit at 30, every bit below the 31 held folded into bit 0,
//   | 0 | 24 bits (30 .. 7) | 7 bits below, sticky in bit 0 |
// so the value is m * 2^(e - 157). The subnormals' unit is 2^-149, so the one rounding drops
// 8 - e bits; a result that rounds up to 2^23 units is the word of 2^-126 itself. From a drop
// of 32 on, m < 2^31 lies below half a unit: the zero of the sign. Up to a drop of 31 the
// rounding addition stays below 2^31 + 2^30.
constexpr uint32_t pack_subnormal(uint32_t sign, int32_t e, uint32_t m) {
    const uint32_t drop = static_cast<uint32_t>(8 - e);
    if (drop >= 32) return sign;
    return sign | round_to_nearest(m, drop);
}

static_assert(pack_subnormal(0, 0, 0x40000000u) == 0x00400000u && pack_subnormal(0, 0, 0x7FFFFFC0u) == hidden_bit);
static_assert(pack_subnormal(0, -22, 0x40000000u) == 1 && pack_subnormal(0, -23, 0x40000000u) == 0);
static_assert(pack_subnormal(sign_bit, -23, 0x40000001u) == (sign_bit | 1) && pack_subnormal(0, -24, 0x7FFFFFFFu) == 0);

// pack() holds for every exponent field from 1 to 510: ((e - 1) << 23) + r stays below 2^32,
// and everything at or beyond the infinity's word becomes it. Products and quotients of
// subnormal operands reach 403.
static_assert(pack(0, 403, 0x1000000u) == positive_infinity && pack(sign_bit, 510, 0x1000000u) == negative_infinity);

}  // namespace
}  // namespace ieee32::ieee

#endif
