// SPDX-License-Identifier: MIT
// The root of a significand for ieee32_sqrt_u (sqrt.cpp): thirteen digits, one Newton step and
// the exact remainder, in 32 bits.
#ifndef IEEE32_SRC_SQRT_HPP
#define IEEE32_SRC_SQRT_HPP

#include <stdint.h>

#include "forms.hpp"
#include "word.hpp"

namespace ieee32::op {
namespace {

using namespace ieee32::word;

// One digit of the root: the remainder with the next two radicand bits brought down, against
// four times the root so far plus one. A branch, not a mask: the digits of consecutive roots
// are predictable enough, and the mask measured slower on both the Cortex-M0 and x86-64.
constexpr void root_digit(uint32_t &root, uint32_t &rem, uint32_t bits) {
    rem = (rem << 2) | bits;
    const uint32_t trial = (root << 2) | 1;
    root <<= 1;
    if (rem >= trial) {
        rem -= trial;
        root |= 1;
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

}  // namespace
}  // namespace ieee32::op

#endif
