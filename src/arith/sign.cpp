// SPDX-License-Identifier: MIT
// ieee32_neg_u and ieee32_abs_u: the sign bit flipped or cleared. A NaN gives 0x7FC00000, as
// every NaN result of the library does; any other word keeps its exponent and fraction.
#include "ieee32/ieee32.h"

#include "../core/word.hpp"

using namespace ieee32::word;

[[gnu::flatten]] uint32_t ieee32_neg_u(uint32_t x) { return is_nan(x) ? canonical_nan : x ^ sign_bit; }

[[gnu::flatten]] uint32_t ieee32_abs_u(uint32_t x) { return is_nan(x) ? canonical_nan : magnitude(x); }
