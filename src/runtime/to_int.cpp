// SPDX-License-Identifier: MIT
// The run-time ABI's conversions of float to integers on Arm, __aeabi_f2iz f2uiz f2lz f2ulz, the
// library's bodies (src/convert/truncate.hpp): truncated toward zero, saturating at the
// integer's ends, NaN giving 0 and every negative float 0 for the unsigned types. On ARMv6-M,
// armv6m/to_int.S holds all four instead, one Thumb body: each C++ one holds its own copy of the
// exponent's range test, the significand's alignment and the negation.
#include <stdint.h>

#include "../convert/truncate.hpp"

#if defined(__ARM_EABI__)
extern "C" {

[[gnu::flatten]] int32_t __aeabi_f2iz(uint32_t a) { return static_cast<int32_t>(ieee32::op::truncate<uint32_t, true>(a)); }
[[gnu::flatten]] uint32_t __aeabi_f2uiz(uint32_t a) { return ieee32::op::truncate<uint32_t, false>(a); }
[[gnu::flatten]] int64_t __aeabi_f2lz(uint32_t a) { return static_cast<int64_t>(ieee32::op::truncate<uint64_t, true>(a)); }
[[gnu::flatten]] uint64_t __aeabi_f2ulz(uint32_t a) { return ieee32::op::truncate<uint64_t, false>(a); }

}  // extern "C"
#endif
