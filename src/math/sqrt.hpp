// SPDX-License-Identifier: MIT
// The square root under IEEE 754's contract, for sqrtf: correctly rounded for every word,
// subnormals included; sqrt(-0) is -0, every other negative and every NaN gives 0x7FC00000.
// The root's main path is the library's (../arith/sqrt.hpp); only the reading of subnormal
// operands differs from ieee32_sqrt_u. Not installed.
#ifndef IEEE32_SRC_MATH_SQRT_HPP
#define IEEE32_SRC_MATH_SQRT_HPP

#include <stdint.h>

#include "../arith/sqrt.hpp"
#include "../core/ieee.hpp"
#include "../core/word.hpp"

namespace ieee32::math {
namespace {

using namespace ieee32::word;

inline uint32_t sqrt(uint32_t w) {
    if (is_nan(w)) return canonical_nan;                  // sqrt(NaN) = NaN
    if (is_zero(w)) return w;                             // sqrt(+-0) = +-0
    if (sign_of(w)) return canonical_nan;                 // sqrt(x < 0) = NaN, -inf included
    if (w == positive_infinity) return positive_infinity;  // sqrt(+inf) = +inf

    // x = m * 2^(e - 150) = M * 2^(e - 150 - s), s = 1 for odd e and 2 for even e, so that the
    // power is even and 2^24 <= M < 2^26 (e down to -22 for subnormals). The root's 26 bits go
    // to the rounding step with the leading bit at 30, the sticky bit at 5:
    //   | kept: 30 .. 7 | guard 6 | sticky 5 | 0 .. |
    const ieee::Operand x = ieee::normalised(w);
    const auto e = static_cast<uint32_t>(x.e);  // modulo 2^32: the parity and the sum below hold
    const uint32_t s = 2 - (e & 1);
    const uint32_t m = ieee32::op::root_of_significand(x.m << s) << 5;

    // The exponent field (e + 128 - s) / 2, from 52 to 190.
    return pack(0, (e + 128 - s) / 2, round_to_nearest(m, 7));
}

}  // namespace
}  // namespace ieee32::math

#endif
