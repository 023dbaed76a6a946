// SPDX-License-Identifier: MIT
// The runtime's division: __divsf3 and on Arm __aeabi_fdiv, the library's body under IEEE 754's
// contract (../arith/div.hpp): subnormal operands and results. Where the architecture has a
// kernel for the division (../arch/<architecture>/div.S), the kernel is assembled with IEEE
// 754's contract in place of this file, and div_exits.cpp gives it its way out.
#include <stdint.h>

#include "../arith/div.hpp"
#include "../core/float_bits.hpp"

using ieee32::contract::Ieee;
using ieee32::ieee::float_of;
using ieee32::ieee::word_of;
using ieee32::op::div;

extern "C" {

[[gnu::flatten]] float __divsf3(float a, float b) { return float_of(div<Ieee>(word_of(a), word_of(b))); }

#if defined(__ARM_EABI__)
[[gnu::flatten]] uint32_t __aeabi_fdiv(uint32_t a, uint32_t b) { return div<Ieee>(a, b); }
#endif

}  // extern "C"
