// SPDX-License-Identifier: MIT
// powf under the C library's name: x^y correctly rounded for every pair of floats, subnormals
// included (pow.hpp), the special values of C's Annex F, NaN results 0x7FC00000. It sets no
// errno.
#include "../core/float_bits.hpp"
#include "pow.hpp"

using namespace ieee32::ieee;

extern "C" [[gnu::flatten]] float powf(float x, float y) { return float_of(ieee32::math::pow(word_of(x), word_of(y))); }
