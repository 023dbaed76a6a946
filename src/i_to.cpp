// SPDX-License-Identifier: MIT
// i_to_ieee32: a signed 32-bit integer rounded to the nearest binary32 word, ties to even.
// Always the IEEE 754 result; 0 gives +0.
#include "ieee32/ieee32.h"

#include "u_to.hpp"
#include "word.hpp"

using namespace ieee32::word;

[[gnu::flatten]] uint32_t i_to_ieee32(int32_t n) {
    // Two's complement negation in unsigned arithmetic, so that -2^31 has magnitude 2^31.
    const uint32_t a = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
    return ieee32::op::u_to(a) | (n < 0 ? sign_bit : 0u);
}
