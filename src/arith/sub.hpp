// SPDX-License-Identifier: MIT
// a - b on binary32 words, rounded to nearest, ties to even.
//
// Bit for bit the IEEE 754 difference for normal operands whose exact difference is 0 or at
// least 2^-126 in magnitude, and for every zero and infinity: unlike the addition's, the zero
// rules are IEEE's, so x - x and +0 - +0 are +0 and only -0 - +0 is -0. Departures: an
// exponent-field-0 operand is read with its hidden bit; a non-zero difference below 2^-126 is
// +0. NaN results are 0x7FC00000. The main path is the addition's, on a and -b.
#ifndef IEEE32_SRC_SUB_HPP
#define IEEE32_SRC_SUB_HPP

#include <stdint.h>

#include "../core/word.hpp"
#include "add.hpp"

namespace ieee32::op {
namespace {

using namespace ieee32::word;

inline uint32_t sub(uint32_t a, uint32_t b) {
    // Two finite non-zero operands skip the ladder.
    if (!is_finite_non_zero(a) || !is_finite_non_zero(b)) {
        if (is_nan(a) || is_nan(b)) return canonical_nan;       // NaN - x = x - NaN = NaN
        if (is_infinity(a)) return a == b ? canonical_nan : a;  // inf - inf = NaN, else a
        if (is_infinity(b)) return b ^ sign_bit;                // x - inf = -inf
        if (is_zero(a) && is_zero(b)) return a & ~b;           // -0 only for -0 - +0
        if (is_zero(a)) return b ^ sign_bit;                    // 0 - b = -b
        if (is_zero(b)) return a;                               // a - 0 = a
    }
    // Exact cancellation, x - x included, gives +0 there.
    return add_finite_non_zero(a, b ^ sign_bit);
}

}  // namespace
}  // namespace ieee32::op

#endif
