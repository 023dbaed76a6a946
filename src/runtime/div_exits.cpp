// SPDX-License-Identifier: MIT
// What the division's kernel (../arch/<architecture>/div.S, assembled with IEEE 754's contract
// as __aeabi_fdiv) leaves to C++: the quotients with a subnormal operand, the body's own path for
// them (../arith/div.hpp), which scales them into the normal range and divides there with the
// kernel; and the float-typed name, which compilers do not call on Arm, on the kernel.
#include <stdint.h>

#include "../arith/div.hpp"
#include "../core/float_bits.hpp"

using ieee32::ieee::float_of;
using ieee32::ieee::word_of;

extern "C" {

uint32_t __aeabi_fdiv(uint32_t a, uint32_t b);

uint32_t __ieee32_fdiv_subnormal(uint32_t a, uint32_t b) { return ieee32::op::div_subnormal<__aeabi_fdiv>(a, b); }

float __divsf3(float a, float b) { return float_of(__aeabi_fdiv(word_of(a), word_of(b))); }

}  // extern "C"
