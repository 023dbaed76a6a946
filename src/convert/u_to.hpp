// SPDX-License-Identifier: MIT
// An unsigned 32-bit integer rounded to the nearest binary32 word, ties to even: always the
// IEEE 754 result, 0 gives +0. 32-bit shifts only.
#ifndef IEEE32_SRC_U_TO_HPP
#define IEEE32_SRC_U_TO_HPP

#include <stdint.h>

#include "../core/primitives.hpp"
#include "../core/round.hpp"
#include "../core/word.hpp"

namespace ieee32::op {
namespace {

using namespace ieee32::word;

constexpr uint32_t u_to(uint32_t a) {
    if (a == 0) return 0;  // 0 -> +0

    // The leading bit p = 31 - shift moved to bit 31; the 8 bits below the 24 kept are all zeros
    // when p <= 23, so small integers are exact. The exponent field is p + 127, at most 158.
    const Normalised x = normalise(a);
    return pack(0, 31 - x.shift + exponent_bias, round_word(x.m));
}

static_assert(u_to(1) == 0x3F800000u && u_to(16777217) == 0x4B800000u && u_to(16777219) == 0x4B800002u);
static_assert(u_to(0xFFFFFFFFu) == 0x4F800000u && u_to(0x80000000u) == 0x4F000000u && u_to(0x80000081u) == 0x4F000001u);

}  // namespace
}  // namespace ieee32::op

#endif
