// SPDX-License-Identifier: MIT
// The runtime's addition and subtraction: __addsf3, __subsf3 and on Arm __aeabi_fadd,
// __aeabi_fsub and __aeabi_frsub (b - a). IEEE 754 for every pair (add.hpp); a - b is
// a + (-b) there, zero rules included (x - x = +0, -0 - +0 = -0).
#include <stdint.h>

#include "../core/float_bits.hpp"
#include "../math/add.hpp"

using namespace ieee32::ieee;
using namespace ieee32::word;

extern "C" {

[[gnu::flatten]] float __addsf3(float a, float b) { return float_of(add(word_of(a), word_of(b))); }

[[gnu::flatten]] float __subsf3(float a, float b) { return float_of(add(word_of(a), word_of(b) ^ sign_bit)); }

#if defined(__ARM_EABI__)
// The run-time ABI passes floats in core registers whatever the float ABI: words here.
[[gnu::flatten]] uint32_t __aeabi_fadd(uint32_t a, uint32_t b) { return add(a, b); }

[[gnu::flatten]] uint32_t __aeabi_fsub(uint32_t a, uint32_t b) { return add(a, b ^ sign_bit); }

// b - a, which compilers seldom call: the subtraction's body, not a copy of it.
uint32_t __aeabi_frsub(uint32_t a, uint32_t b) { return __aeabi_fsub(b, a); }
#endif

}  // extern "C"
