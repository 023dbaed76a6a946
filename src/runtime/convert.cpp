// SPDX-License-Identifier: MIT
// The runtime's conversions between floats and integers, the library's bodies (src/convert/truncate.hpp,
// src/convert/u_to.hpp ...): float to integer truncates toward zero, saturating at the integer's ends,
// NaN gives 0 and every negative float 0 for the unsigned types (where C leaves those cases
// undefined); integer to float rounds to nearest even, always the IEEE 754 result. Subnormals
// truncate to 0 as any |y| < 1.
//   __fixsfsi __fixunssfsi __fixsfdi __fixunssfdi __floatsisf __floatunsisf __floatdisf __floatundisf
// On Arm __aeabi_f2iz f2uiz f2lz f2ulz are to_int.cpp's and __aeabi_i2f ui2f l2f ul2f
// from_int.cpp's (on ARMv6-M armv6m/to_int.S's and armv6m/from_int.S's).
#include <stdint.h>

#include "../convert/i_to.hpp"
#include "../convert/ll_to.hpp"
#include "../convert/truncate.hpp"
#include "../convert/u_to.hpp"
#include "../convert/ull_to.hpp"
#include "../core/float_bits.hpp"

using namespace ieee32::ieee;
using namespace ieee32::word;
namespace op = ieee32::op;

extern "C" {

[[gnu::flatten]] int32_t __fixsfsi(float a) { return static_cast<int32_t>(op::truncate<uint32_t, true>(word_of(a))); }
[[gnu::flatten]] uint32_t __fixunssfsi(float a) { return op::truncate<uint32_t, false>(word_of(a)); }
[[gnu::flatten]] int64_t __fixsfdi(float a) { return static_cast<int64_t>(op::truncate<uint64_t, true>(word_of(a))); }
[[gnu::flatten]] uint64_t __fixunssfdi(float a) { return op::truncate<uint64_t, false>(word_of(a)); }
[[gnu::flatten]] float __floatsisf(int32_t n) { return float_of(op::i_to(n)); }
[[gnu::flatten]] float __floatunsisf(uint32_t n) { return float_of(op::u_to(n)); }
[[gnu::flatten]] float __floatdisf(int64_t n) { return float_of(op::ll_to(n)); }
[[gnu::flatten]] float __floatundisf(uint64_t n) { return float_of(op::ull_to(n)); }

}  // extern "C"
