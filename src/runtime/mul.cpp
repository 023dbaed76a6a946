// SPDX-License-Identifier: MIT
// The runtime's multiplication: __mulsf3 and on Arm __aeabi_fmul, the library's body under IEEE
// 754's contract (../arith/mul.hpp): subnormal operands and results. Where the architecture has
// a kernel for the multiplication (../arch/<architecture>/mul.S), the kernel is assembled with
// IEEE 754's contract in place of this file, and mul_exits.cpp gives it its way out.
#include <stdint.h>

#include "../arith/mul.hpp"
#include "../core/float_bits.hpp"

using ieee32::contract::Ieee;
using ieee32::ieee::float_of;
using ieee32::ieee::word_of;
using ieee32::op::mul;

extern "C" {

[[gnu::flatten]] float __mulsf3(float a, float b) { return float_of(mul<Ieee>(word_of(a), word_of(b))); }

#if defined(__ARM_EABI__)
[[gnu::flatten]] uint32_t __aeabi_fmul(uint32_t a, uint32_t b) { return mul<Ieee>(a, b); }
#endif

}  // extern "C"
