// SPDX-License-Identifier: MIT
// The runtime's negation, __negsf2: the sign bit flipped; a NaN gives 0x7FC00000, as every NaN
// result of the library does.
#include <stdint.h>

#include "../word.hpp"
#include "ieee.hpp"

using namespace ieee32::ieee;

extern "C" float __negsf2(float a) {
    const uint32_t w = word_of(a);
    return float_of(is_nan(w) ? canonical_nan : w ^ sign_bit);
}
