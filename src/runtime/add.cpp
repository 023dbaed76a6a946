// SPDX-License-Identifier: MIT
// The runtime's addition and subtraction: __addsf3, __subsf3 and on Arm __aeabi_fadd,
// __aeabi_fsub and __aeabi_frsub (b - a), the library's body under IEEE 754's contract
// (../arith/add.hpp): subnormal operands and results, +0 + -0 = +0, x - x = +0. Where the
// architecture has a kernel for the addition (../arch/<architecture>/add.S), the kernel is
// assembled with IEEE 754's contract in place of this file, and add_exits.cpp gives it its way
// out.
#include <stdint.h>

#include "../arith/add.hpp"
#include "../core/float_bits.hpp"

using ieee32::contract::Ieee;
using ieee32::ieee::float_of;
using ieee32::ieee::word_of;
using ieee32::op::add;
using ieee32::op::sub;

extern "C" {

[[gnu::flatten]] float __addsf3(float a, float b) { return float_of(add<Ieee>(word_of(a), word_of(b))); }

[[gnu::flatten]] float __subsf3(float a, float b) { return float_of(sub<Ieee>(word_of(a), word_of(b))); }

#if defined(__ARM_EABI__)
// The run-time ABI passes floats in core registers whatever the float ABI: words here.
[[gnu::flatten]] uint32_t __aeabi_fadd(uint32_t a, uint32_t b) { return add<Ieee>(a, b); }

[[gnu::flatten]] uint32_t __aeabi_fsub(uint32_t a, uint32_t b) { return sub<Ieee>(a, b); }

// b - a, which compilers seldom call: the subtraction's body, not a copy of it.
uint32_t __aeabi_frsub(uint32_t a, uint32_t b) { return __aeabi_fsub(b, a); }
#endif

}  // extern "C"
