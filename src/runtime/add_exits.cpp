// SPDX-License-Identifier: MIT
// What the addition's kernel (../arch/<architecture>/add.S, assembled with IEEE 754's contract
// as __aeabi_fadd, __aeabi_fsub and __aeabi_frsub) leaves to C++: the sum of two operands below
// 2^-95 with a subnormal among them, the body's own path for it (../arith/add.hpp), which scales
// them into the normal range and adds them there with the kernel; and the float-typed names,
// which compilers do not call on Arm, on the kernel.
#include <stdint.h>

#include "../arith/add.hpp"
#include "../core/float_bits.hpp"

using ieee32::ieee::float_of;
using ieee32::ieee::word_of;

extern "C" {

uint32_t __aeabi_fadd(uint32_t a, uint32_t b);
uint32_t __aeabi_fsub(uint32_t a, uint32_t b);

uint32_t __ieee32_scaled_up(uint32_t w);  // the library's (../arith/scaled_up.cpp), shared

uint32_t __ieee32_fadd_small(uint32_t a, uint32_t b) { return ieee32::op::add_small_body<__aeabi_fadd, __ieee32_scaled_up>(a, b); }

float __addsf3(float a, float b) { return float_of(__aeabi_fadd(word_of(a), word_of(b))); }

float __subsf3(float a, float b) { return float_of(__aeabi_fsub(word_of(a), word_of(b))); }

}  // extern "C"
