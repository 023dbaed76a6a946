// SPDX-License-Identifier: MIT
// What the multiplication's kernel (../arch/<architecture>/mul.S, assembled with IEEE 754's
// contract as __aeabi_fmul) leaves to C++, the body's own paths for them (../arith/mul.hpp): the
// products with a subnormal operand, scaled into the normal range and multiplied there with the
// kernel, and where a kernel does not round them itself, the products of normal operands that
// may round to a subnormal; and the float-typed name, which compilers do not call on Arm, on the
// kernel.
#include <stdint.h>

#include "../arith/mul.hpp"
#include "../core/float_bits.hpp"

using ieee32::ieee::float_of;
using ieee32::ieee::word_of;

extern "C" {

uint32_t __aeabi_fmul(uint32_t a, uint32_t b);

uint32_t __ieee32_fmul_subnormal(uint32_t a, uint32_t b) { return ieee32::op::mul_subnormal<__aeabi_fmul>(a, b); }

uint32_t __ieee32_fmul_underflow(uint32_t a, uint32_t b) { return ieee32::op::mul_underflow(a, b); }

float __mulsf3(float a, float b) { return float_of(__aeabi_fmul(word_of(a), word_of(b))); }

}  // extern "C"
