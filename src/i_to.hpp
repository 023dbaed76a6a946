// SPDX-License-Identifier: MIT
// A signed 32-bit integer rounded to the nearest binary32 word, ties to even.
// Always the IEEE 754 result; 0 gives +0.
#ifndef IEEE32_SRC_I_TO_HPP
#define IEEE32_SRC_I_TO_HPP

#include <stdint.h>

#include "u_to.hpp"
#include "word.hpp"

namespace ieee32::op {
namespace {

using namespace ieee32::word;

constexpr uint32_t i_to(int32_t n) {
    // Two's complement negation in unsigned arithmetic, so that -2^31 has magnitude 2^31.
    const uint32_t a = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
    return u_to(a) | (n < 0 ? sign_bit : 0u);
}

}  // namespace
}  // namespace ieee32::op

#endif
