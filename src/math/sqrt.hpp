// SPDX-License-Identifier: MIT
// The square root under IEEE 754's contract, for sqrtf: the library's body
// (../arith/sqrt.hpp) with subnormal operands, correctly rounded for every word; sqrt(-0) is -0,
// every other negative word and every NaN gives 0x7FC00000. Not installed.
#ifndef IEEE32_SRC_MATH_SQRT_HPP
#define IEEE32_SRC_MATH_SQRT_HPP

#include <stdint.h>

#include "../arith/sqrt.hpp"
#include "../core/contract.hpp"

namespace ieee32::math {
namespace {

inline uint32_t sqrt(uint32_t w) { return ieee32::op::sqrt<contract::Ieee>(w); }

}  // namespace
}  // namespace ieee32::math

#endif
