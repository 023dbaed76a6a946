// SPDX-License-Identifier: MIT
// The run-time ABI's conversions of integers to float on Arm, __aeabi_i2f ui2f l2f ul2f, the
// library's bodies (src/convert/i_to.hpp ...): rounded to nearest even, always the IEEE 754
// result. On ARMv6-M, armv6m/from_int.S holds all four instead, one Thumb body: each C++ one
// holds its own copy of the normalisation and the rounding, and GCC's Thumb-1 code calls a
// shared body where Thumb-2 branches to it.
#include <stdint.h>

#include "../convert/i_to.hpp"
#include "../convert/ll_to.hpp"
#include "../convert/u_to.hpp"
#include "../convert/ull_to.hpp"

#if defined(__ARM_EABI__)
extern "C" {

[[gnu::flatten]] uint32_t __aeabi_i2f(int32_t n) { return ieee32::op::i_to(n); }
[[gnu::flatten]] uint32_t __aeabi_ui2f(uint32_t n) { return ieee32::op::u_to(n); }
[[gnu::flatten]] uint32_t __aeabi_l2f(int64_t n) { return ieee32::op::ll_to(n); }
[[gnu::flatten]] uint32_t __aeabi_ul2f(uint64_t n) { return ieee32::op::ull_to(n); }

}  // extern "C"
#endif
