// SPDX-License-Identifier: MIT
// What the multiplication's kernel (../arch/<architecture>/mul.S, assembled with IEEE 754's
// contract as __aeabi_fmul) leaves to C++: the products with a subnormal operand, the body's own
// path for them (../arith/mul.hpp), which scales them into the normal range and multiplies there
// with the kernel; and the float-typed name, which compilers do not call on Arm, on the kernel.
#include <stdint.h>

#include "../arith/mul.hpp"
#include "../core/float_bits.hpp"

using ieee32::ieee::float_of;
using ieee32::ieee::word_of;

extern "C" {

uint32_t __aeabi_fmul(uint32_t a, uint32_t b);

uint32_t __ieee32_scaled_up(uint32_t w);  // the library's (../arith/scaled_up.cpp), shared

uint32_t __ieee32_fmul_subnormal(uint32_t a, uint32_t b) {
    return ieee32::op::mul_subnormal_body<__aeabi_fmul, __ieee32_scaled_up>(a, b);
}

float __mulsf3(float a, float b) { return float_of(__aeabi_fmul(word_of(a), word_of(b))); }

}  // extern "C"
