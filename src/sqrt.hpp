// SPDX-License-Identifier: MIT
// The root of a significand for ieee32_sqrt_u (sqrt.cpp): thirteen digits, one Newton step and
// the exact remainder, in 32 bits.
#ifndef IEEE32_SRC_SQRT_HPP
#define IEEE32_SRC_SQRT_HPP

#include <cstdint>

#include "inv.hpp"
#include "mul.hpp"
#include "word.hpp"

namespace ieee32::op {

using namespace ieee32::word;

// One digit of the root: the remainder with the next two radicand bits brought down, against
// four times the root so far plus one. (A mask instead of the branch took a Cortex-M0 from 452
// to 586 cycles a root and x86-64 from 61 to 85 ns over consecutive words.)
constexpr void root_digit(uint32_t &root, uint32_t &rem, uint32_t bits) {
    rem = (rem << 2) | bits;
    const uint32_t trial = (root << 2) | 1;
    root <<= 1;
    if (rem >= trial) {
        rem -= trial;
        root |= 1;
    }
}

// floor(n / s) for n < 2^26 and 2^12 <= s < 2^13: a 32-bit division on 64-bit targets; on
// 32-bit cores, which may have no divide instruction (a Cortex-M0 has none), through the
// reciprocal: Q = floor(2^36 / s) from Newton's 2^47 / (s * 2^11), and floor((n / 4) * Q /
// 2^34) is the quotient or at most 2 below it (two bits of n and the reciprocal's fraction
// dropped, each worth less than one), which the exact 32-bit remainder corrects.
constexpr uint32_t divide_small_by_reciprocal(uint32_t n, uint32_t s) {
    const uint32_t reciprocal = reciprocal_by_newton(s << 11).q;
    uint32_t q = static_cast<uint32_t>(multiply_by_halves(n >> 2, reciprocal) >> 34);
    for (uint32_t r = n - q * s; r >= s; r -= s) ++q;
    return q;
}

constexpr uint32_t divide_root_remainder(uint32_t n, uint32_t s) {
    if constexpr (native_64_bit) {
        return n / s;
    } else {
        return divide_small_by_reciprocal(n, s);
    }
}

// floor(sqrt(M * 2^26)) for 2^24 <= M < 2^26, a 26-bit root, with bit 0 set when a remainder
// was left (sticky). First s = floor(sqrt(M)), 13 bits, digit by digit over M's 13 bit pairs,
// with rho = M - s^2 <= 2s. Then one Newton step: 2^13 sqrt(M) = 2^13 s + 2^12 rho / s - t
// with 0 <= t <= 2^10 rho^2 / s^3 <= 2^12 / s <= 1, so 2^13 s + floor(2^12 rho / s) is the
// root or one above it, checked for every M. The remainder M * 2^26 - root^2 is then below
// 2^28 in magnitude, so its low 32 bits, which need only 32-bit products, are all of it.
constexpr uint32_t root_of_significand(uint32_t M) {
    uint32_t s = 0, rho = 0;
    for (int shift = 24; shift >= 0; shift -= 2) root_digit(s, rho, (M >> shift) & 3u);
    uint32_t root = (s << 13) + divide_root_remainder(rho << 12, s);
    auto rem = static_cast<int32_t>((M << 26) - root * root);
    if (rem < 0) {
        rem += static_cast<int32_t>(2 * root - 1);
        --root;
    }
    return root | (rem != 0 ? 1u : 0u);
}

}  // namespace ieee32::op

#endif
