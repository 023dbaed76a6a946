// SPDX-License-Identifier: MIT
// sqrtf under the C library's name: IEEE 754's correctly rounded root for every float,
// subnormals included (sqrt.hpp); sqrtf(-0) is -0, other negatives and NaNs give 0x7FC00000.
// It sets no errno.
#include "../core/float_bits.hpp"
#include "../core/target.h"
#include "sqrt.hpp"

// The marker of the archive this source is built into (core/target.h; IEEE32_ARCHIVE is
// ieee32_math or ieee32_runtime_sqrtf) sits in this object, beside sqrtf: a link that requires
// it takes this sqrtf, so one that has already taken the C library's (-lm named first) fails
// with sqrtf defined twice instead of keeping that one without a word.
IEEE32_MARKER(IEEE32_ARCHIVE);

using namespace ieee32::ieee;

extern "C" [[gnu::flatten]] float sqrtf(float x) { return float_of(ieee32::math::sqrt(word_of(x))); }
