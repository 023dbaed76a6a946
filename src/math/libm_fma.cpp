// SPDX-License-Identifier: MIT
// fmaf under the C library's name: a * b + c rounded once, to nearest, ties to even,
// subnormals included (fma.hpp); NaN results 0x7FC00000. It sets no errno and raises no flag.
#include "../core/float_bits.hpp"
#include "fma.hpp"

using namespace ieee32::ieee;

extern "C" [[gnu::flatten]] float fmaf(float a, float b, float c) {
    return float_of(ieee32::math::fma(word_of(a), word_of(b), word_of(c)));
}
