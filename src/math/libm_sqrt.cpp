// SPDX-License-Identifier: MIT
// sqrtf under the C library's name: IEEE 754's correctly rounded root for every float,
// subnormals included (sqrt.hpp); sqrtf(-0) is -0, other negatives and NaNs give 0x7FC00000.
// It sets no errno.
#include "../core/float_bits.hpp"
#include "sqrt.hpp"

using namespace ieee32::ieee;

extern "C" [[gnu::flatten]] float sqrtf(float x) { return float_of(ieee32::math::sqrt(word_of(x))); }
