// SPDX-License-Identifier: MIT
// The square root of a binary32 word, rounded to nearest, ties to even, under either contract
// (../core/contract.hpp); no result can overflow or underflow. NaN results are 0x7FC00000.
//
// The library's contract (ieee32_sqrt_u): bit for bit the IEEE 754 root for every positive
// normal word. Departure: an exponent-field-0 word is read with its hidden bit, as
// (2^23 + f) * 2^-150, so that its root lies in [2^-64, 2^-63).
//
// IEEE 754's contract (ieee32_fsqrt_u, the math library's sqrtf): the IEEE root of every word,
// subnormals included. sqrt(-0) is -0 under both; every other negative word gives the NaN.
//
// The root of the significand: an estimate of the reciprocal root, its 13-bit root, one Newton
// step and the exact remainder, in 32-bit multiplications alone (no division, no table); or on a
// core without a multiply instruction one bit a step, in shifts and subtractions.
#ifndef IEEE32_SRC_SQRT_HPP
#define IEEE32_SRC_SQRT_HPP

#include <stdint.h>

#include "../core/capabilities.hpp"
#include "../core/contract.hpp"
#include "../core/round.hpp"
#include "../core/word.hpp"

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
constexpr uint32_t root_of_significand_by_newton(uint32_t M) {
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

// The same root one bit a step, with no multiplication: each step brings the next two bits of
// M * 2^26 (M's own 26, then zeros) down into the remainder and takes 4 * root + 1 off it where
// that fits, which appends a 1 to the root, else a 0. The remainder stays within 2 * root, below
// 2^27 as the root has 26 bits, so the words hold it shifted left by two.
constexpr uint32_t root_of_significand_by_bits(uint32_t M) {
    uint32_t root = 0, rem = 0, next = M << 6;  // M's bits from the top
    for (int step = 0; step < 26; ++step) {
        rem = (rem << 2) | (next >> 30);
        next <<= 2;
        const uint32_t trial = (root << 2) | 1;
        root <<= 1;
        if (rem >= trial) {
            rem -= trial;
            root |= 1;
        }
    }
    return root | (rem != 0 ? 1u : 0u);
}

constexpr uint32_t root_of_significand(uint32_t M) {
    if constexpr (target::has_multiply) {
        return root_of_significand_by_newton(M);
    } else {
        return root_of_significand_by_bits(M);
    }
}

static_assert(root_of_significand_by_newton(1u << 24) == 1u << 25 && root_of_significand_by_newton(1u << 25) == 0x2D413CDu);
static_assert(root_of_significand_by_newton((1u << 26) - 1) == 0x3FFFFFFu);
static_assert(root_of_significand_by_bits(1u << 24) == 1u << 25 && root_of_significand_by_bits(1u << 25) == 0x2D413CDu);
static_assert(root_of_significand_by_bits((1u << 26) - 1) == 0x3FFFFFFu && root_of_significand_by_bits(0x1234567u) == 0x2222221u);

template <class Contract>
inline uint32_t sqrt(uint32_t x) {
    if (is_nan(x)) return Contract::nan;                   // sqrt(NaN) = NaN
    if (is_zero(x)) return x;                              // sqrt(+-0) = +-0
    if (sign_of(x)) return Contract::nan;                  // sqrt(x < 0) = NaN, -inf included
    if (x == positive_infinity) return positive_infinity;  // sqrt(+inf) = +inf

    // x = m * 2^(e - 150) = M * 2^(e - 150 - s) with M = m << s, s = 1 for odd e and 2 for even
    // e, so that the power is even and 2^24 <= M < 2^26; under IEEE's contract a subnormal is
    // normalised first, e down to -22. The root's 26 bits have their leading bit at 25 and stand
    // for sqrt(M) * 2^13; to the rounding step with the leading bit at 30 (the sticky bit of the
    // root's bit 0 then at bit 5, as in the division):
    //   | kept: 30 .. 7 | guard 6 | sticky 5 | 0 .. |
    const contract::Operand w = Contract::subnormals ? contract::normalised(x)
                                                     : contract::Operand{significand(x), static_cast<int32_t>(exponent_field(x))};
    const auto e = static_cast<uint32_t>(w.e);  // modulo 2^32: the parity and the sum below hold
    const uint32_t s = 2 - (e & 1);
    const uint32_t m = root_of_significand(w.m << s) << 5;

    // sqrt(x) = (root / 2^25) * 2^(12 + (e - 150 - s) / 2): exponent field (e + 128 - s) / 2,
    // from 52 to 190, an exact halving as e - s is even.
    return pack(0, (e + 128 - s) / 2, round_to_nearest(m, 7));
}

}  // namespace
}  // namespace ieee32::op

#endif
