// SPDX-License-Identifier: MIT
// The run-time ABI's comparisons on Arm: __aeabi_fcmpeq, fcmplt, fcmple, fcmpge, fcmpgt (1 when
// the relation holds, 0 when not or unordered), and __ieee32_cfcmp for the flag-returning
// __aeabi_cfcmpeq, cfcmple and cfrcmple (cfcmp.S). On ARMv6-M, armv6m/fcmp.S holds all of them
// instead, one Thumb body: GCC's Thumb-1 code calls a shared body where Thumb-2 branches to it,
// so that there each of these would hold its own copy. The tests are the library's
// (src/arith/compare.hpp): IEEE's ordering for every pair, subnormals included.
#include <stdint.h>

#include "../arith/compare.hpp"

#if defined(__ARM_EABI__)
extern "C" {

[[gnu::flatten]] int __aeabi_fcmpeq(uint32_t a, uint32_t b) { return ieee32::op::eq(a, b); }
[[gnu::flatten]] int __aeabi_fcmplt(uint32_t a, uint32_t b) { return ieee32::op::lt(a, b); }
[[gnu::flatten]] int __aeabi_fcmple(uint32_t a, uint32_t b) { return ieee32::op::le(a, b); }
[[gnu::flatten]] int __aeabi_fcmpge(uint32_t a, uint32_t b) { return ieee32::op::le(b, a); }
[[gnu::flatten]] int __aeabi_fcmpgt(uint32_t a, uint32_t b) { return ieee32::op::lt(b, a); }

// For cfcmp.S: 0 when a < b, 1 when equal, 2 when a > b or unordered, so that one comparison
// with 1 sets the flags: Z when equal, C clear only when less.
[[gnu::flatten]] int __ieee32_cfcmp(uint32_t a, uint32_t b) { return ieee32::op::order(a, b, 1) + 1; }

}  // extern "C"
#endif
