// SPDX-License-Identifier: MIT
// The runtime's negation, __negsf2 and on Arm __aeabi_fneg: the sign bit flipped; a NaN gives
// 0x7FC00000, as every NaN result of the library does.
#include <stdint.h>

#include "../core/float_bits.hpp"
#include "../core/word.hpp"

using namespace ieee32::ieee;
using namespace ieee32::word;

extern "C" float __negsf2(float a) {
    const uint32_t w = word_of(a);
    return float_of(is_nan(w) ? canonical_nan : w ^ sign_bit);
}

#if defined(__ARM_EABI__)
extern "C" uint32_t __aeabi_fneg(uint32_t a) { return is_nan(a) ? canonical_nan : a ^ sign_bit; }
#endif
