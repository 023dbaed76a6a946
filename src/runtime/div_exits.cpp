// SPDX-License-Identifier: MIT
// What the division's kernel (../arch/<architecture>/div.S, assembled with IEEE 754's contract
// as __aeabi_fdiv) leaves to C++: the quotients with a subnormal operand, the body's own path for
// them (../arith/div.hpp), which scales them into the normal range and divides there with the
// kernel; where the kernel leaves them too (the ARMv7-M one), the quotients below 2^-126, rounded
// at the subnormals' unit as the body rounds them; and the float-typed name, which compilers do
// not call on Arm, on the kernel.
#include <stdint.h>

#include "../arith/div.hpp"
#include "../core/float_bits.hpp"

using ieee32::ieee::float_of;
using ieee32::ieee::word_of;

extern "C" {

uint32_t __aeabi_fdiv(uint32_t a, uint32_t b);

uint32_t __ieee32_scaled_up(uint32_t w);  // the library's (../arith/scaled_up.cpp), shared

uint32_t __ieee32_fdiv_subnormal(uint32_t a, uint32_t b) {
    return ieee32::op::div_subnormal_body<__aeabi_fdiv, __ieee32_scaled_up>(a, b);
}

// The significands as the kernel holds them, X = x' << 7 (x' = x, or 2x when x < y) and Y = y << 8,
// t the exponent field less one, below 0, and the sign at 31.
uint32_t __ieee32_fdiv_underflow(uint32_t X, uint32_t Y, int32_t t, uint32_t sign) {
    return ieee32::word::pack_subnormal(sign, t + 1, ieee32::op::divide_significands(X >> 7, Y >> 8) << 5);
}

float __divsf3(float a, float b) { return float_of(__aeabi_fdiv(word_of(a), word_of(b))); }

}  // extern "C"
