// SPDX-License-Identifier: MIT
// atanf, atan2f, asinf and acosf under the C library's names: correctly rounded for every float
// and pair, subnormals included (atan.hpp, asin.hpp); NaN results are 0x7FC00000. They set no
// errno.
#include "../core/float_bits.hpp"
#include "asin.hpp"
#include "atan.hpp"

using namespace ieee32::ieee;

extern "C" [[gnu::flatten]] float atanf(float x) { return float_of(ieee32::math::atan(word_of(x))); }
extern "C" [[gnu::flatten]] float atan2f(float y, float x) { return float_of(ieee32::math::atan2(word_of(y), word_of(x))); }
extern "C" [[gnu::flatten]] float asinf(float x) { return float_of(ieee32::math::asin(word_of(x))); }
extern "C" [[gnu::flatten]] float acosf(float x) { return float_of(ieee32::math::acos(word_of(x))); }
