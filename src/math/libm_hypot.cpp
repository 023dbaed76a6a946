// SPDX-License-Identifier: MIT
// hypotf under the C library's name: sqrt(x^2 + y^2) correctly rounded for every pair, with no
// intermediate overflow or underflow (hypot.hpp); +inf for an infinite operand even beside a
// NaN, NaN results 0x7FC00000. It sets no errno and raises no flag.
#include "../core/float_bits.hpp"
#include "hypot.hpp"

using namespace ieee32::ieee;

extern "C" [[gnu::flatten]] float hypotf(float x, float y) { return float_of(ieee32::math::hypot(word_of(x), word_of(y))); }
