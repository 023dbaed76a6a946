// SPDX-License-Identifier: MIT
// The runtime's comparisons, with libgcc's return conventions, NaN operands included:
//   __eqsf2, __nesf2   0 when a == b (ordered and equal, +0 == -0), else 1 (a NaN: 1)
//   __ltsf2, __lesf2   -1 when a < b, 0 when equal, 1 when a > b or unordered
//   __gtsf2, __gesf2   the same, but -1 when unordered
//   __unordsf2         1 when either is a NaN, else 0
// and on Arm the run-time ABI's __aeabi_fcmpun (1 when either is a NaN, else 0); its other
// comparisons are fcmp.cpp's (or on ARMv6-M armv6m/fcmp.S's). The tests are the library's
// (src/arith/compare.hpp): IEEE's ordering for every pair, subnormals included.
#include <stdint.h>

#include "../arith/compare.hpp"
#include "../core/float_bits.hpp"

using namespace ieee32::ieee;
using namespace ieee32::word;

extern "C" {

[[gnu::flatten]] int __eqsf2(float a, float b) { return 1 - ieee32::op::eq(word_of(a), word_of(b)); }
[[gnu::flatten]] int __nesf2(float a, float b) { return 1 - ieee32::op::eq(word_of(a), word_of(b)); }
[[gnu::flatten]] int __ltsf2(float a, float b) { return ieee32::op::order(word_of(a), word_of(b), 1); }
[[gnu::flatten]] int __lesf2(float a, float b) { return ieee32::op::order(word_of(a), word_of(b), 1); }
[[gnu::flatten]] int __gtsf2(float a, float b) { return ieee32::op::order(word_of(a), word_of(b), -1); }
[[gnu::flatten]] int __gesf2(float a, float b) { return ieee32::op::order(word_of(a), word_of(b), -1); }
[[gnu::flatten]] int __unordsf2(float a, float b) { return ieee32::op::unordered(word_of(a), word_of(b)); }

#if defined(__ARM_EABI__)
[[gnu::flatten]] int __aeabi_fcmpun(uint32_t a, uint32_t b) { return ieee32::op::unordered(a, b); }
#endif

}  // extern "C"
