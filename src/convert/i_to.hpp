// SPDX-License-Identifier: MIT
// A signed 32-bit integer rounded to the nearest binary32 word, ties to even.
// Always the IEEE 754 result; 0 gives +0.
#ifndef IEEE32_SRC_I_TO_HPP
#define IEEE32_SRC_I_TO_HPP

#include <stdint.h>

#include "../core/primitives.hpp"
#include "../core/round.hpp"
#include "../core/word.hpp"

namespace ieee32::op {
namespace {

using namespace ieee32::word;

constexpr uint32_t i_to(int32_t n) {
    if (n == 0) return 0;  // 0 -> +0

    // Two's complement negation in unsigned arithmetic, so that -2^31 has magnitude 2^31; then
    // as for the unsigned integers (u_to.hpp), with the sign packed in.
    const uint32_t sign = static_cast<uint32_t>(n) & sign_bit;
    const uint32_t a = sign ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
    const Normalised x = normalise(a);
    return pack(sign, 31 - x.shift + exponent_bias, round_word(x.m));
}

static_assert(i_to(-1) == 0xBF800000u && i_to(INT32_MIN) == 0xCF000000u && i_to(-16777217) == 0xCB800000u);
static_assert(i_to(INT32_MAX) == 0x4F000000u && i_to(-16777219) == 0xCB800002u);

}  // namespace
}  // namespace ieee32::op

#endif
