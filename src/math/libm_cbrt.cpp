// SPDX-License-Identifier: MIT
// cbrtf under the C library's name: the cube root correctly rounded for every float,
// subnormals included (cbrt.hpp); cbrtf(-0) is -0, a NaN gives 0x7FC00000. It sets no errno.
#include "../core/float_bits.hpp"
#include "cbrt.hpp"

using namespace ieee32::ieee;

extern "C" [[gnu::flatten]] float cbrtf(float x) { return float_of(ieee32::math::cbrt(word_of(x))); }
