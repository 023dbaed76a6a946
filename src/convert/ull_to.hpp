// SPDX-License-Identifier: MIT
// An unsigned 64-bit integer rounded to the nearest binary32 word, ties to even.
// Always the IEEE 754 result: 0 gives +0, and the largest, 2^64 - 1, gives 2^64 (0x5F800000),
// so no integer yields an infinity. The rounding is the signed conversion's (round_integer).
#ifndef IEEE32_SRC_ULL_TO_HPP
#define IEEE32_SRC_ULL_TO_HPP

#include <stdint.h>

#include "../core/primitives.hpp"
#include "../core/round.hpp"
#include "../core/word.hpp"

namespace ieee32::op {
namespace {

using namespace ieee32::word;

constexpr uint32_t ull_to(uint64_t n) {
    if (n == 0) return 0;  // 0 -> +0
    return round_integer(0, n, 63 - count_leading_zeros(n));
}

}  // namespace
}  // namespace ieee32::op

#endif
