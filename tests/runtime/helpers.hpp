// SPDX-License-Identifier: MIT
// The float runtime's helpers as the tests call them, and the hardware's results in libgcc's
// conventions. The runtime is linked ahead of libgcc, so on x86-64 and s390x, where the
// compiler uses the hardware for every float operation, these names are the runtime's alone.
// (On i686 and armhf the compiler itself calls some of them for 64-bit conversions: there the
// reference is partly the runtime, and the x86-64 run is the one that counts.)
#ifndef IEEE32_TESTS_RUNTIME_HELPERS_HPP
#define IEEE32_TESTS_RUNTIME_HELPERS_HPP

#include <cmath>
#include <cstdint>
#include <limits>

#include "support/words.hpp"

extern "C" {
float __addsf3(float, float);
float __subsf3(float, float);
float __mulsf3(float, float);
float __divsf3(float, float);
float __negsf2(float);
int __eqsf2(float, float);
int __nesf2(float, float);
int __ltsf2(float, float);
int __lesf2(float, float);
int __gtsf2(float, float);
int __gesf2(float, float);
int __unordsf2(float, float);
int32_t __fixsfsi(float);
uint32_t __fixunssfsi(float);
int64_t __fixsfdi(float);
uint64_t __fixunssfdi(float);
float __floatsisf(int32_t);
float __floatunsisf(uint32_t);
float __floatdisf(int64_t);
float __floatundisf(uint64_t);
double __extendsfdf2(float);
float __truncdfsf2(double);
#if defined(__ARM_EABI__)
// The run-time ABI's names (the runtime's archive defines these and the ones above, and
// nothing else: a ctest reads this list).
uint32_t __aeabi_fadd(uint32_t, uint32_t);
uint32_t __aeabi_fsub(uint32_t, uint32_t);
uint32_t __aeabi_frsub(uint32_t, uint32_t);
uint32_t __aeabi_fmul(uint32_t, uint32_t);
uint32_t __aeabi_fdiv(uint32_t, uint32_t);
int __aeabi_fcmpeq(uint32_t, uint32_t);
int __aeabi_fcmplt(uint32_t, uint32_t);
int __aeabi_fcmple(uint32_t, uint32_t);
int __aeabi_fcmpge(uint32_t, uint32_t);
int __aeabi_fcmpgt(uint32_t, uint32_t);
int __aeabi_fcmpun(uint32_t, uint32_t);
uint32_t __aeabi_fneg(uint32_t);
void __aeabi_cfcmpeq(uint32_t, uint32_t);  // the result is in the flags
void __aeabi_cfcmple(uint32_t, uint32_t);
void __aeabi_cfrcmple(uint32_t, uint32_t);
int __ieee32_cfcmp(uint32_t, uint32_t);  // cfcmp.S's comparison
// Where the architecture has kernels for them, the C++ paths that the kernels of the addition,
// the multiplication and the division leave for (src/runtime/<op>_exits.cpp).
uint32_t __ieee32_fadd_small(uint32_t, uint32_t);
uint32_t __ieee32_fmul_subnormal(uint32_t, uint32_t);
uint32_t __ieee32_fdiv_subnormal(uint32_t, uint32_t);
int32_t __aeabi_f2iz(uint32_t);
uint32_t __aeabi_f2uiz(uint32_t);
int64_t __aeabi_f2lz(uint32_t);
uint64_t __aeabi_f2ulz(uint32_t);
uint32_t __aeabi_i2f(int32_t);
uint32_t __aeabi_ui2f(uint32_t);
uint32_t __aeabi_l2f(int64_t);
uint32_t __aeabi_ul2f(uint64_t);
uint64_t __aeabi_f2d(uint32_t);
uint32_t __aeabi_d2f(uint64_t);
#endif
}

namespace test {

inline constexpr uint32_t default_nan = 0x7FC00000u;
inline constexpr uint64_t default_double_nan = 0x7FF8000000000000u;

// The hardware's word, with every NaN as the runtime's one NaN: NaN payloads are the only
// difference the runtime has from the hardware and libgcc.
inline uint32_t ieee(float f) { return f != f ? default_nan : word(f); }
inline uint64_t ieee(double d) { return d != d ? default_double_nan : std::bit_cast<uint64_t>(d); }

// libgcc's comparison conventions from the hardware's comparisons.
inline int equality(float a, float b) { return a == b ? 0 : 1; }  // __eqsf2, __nesf2
inline int three_way(float a, float b, int unordered) {          // __ltsf2 ... __gesf2
    if (a < b) return -1;
    if (a == b) return 0;
    if (a > b) return 1;
    return unordered;
}

// The library's truncations: NaN 0, saturation at the ends, negatives 0 when unsigned.
template <class Integer>
Integer truncated(float f) {
    const auto top = static_cast<float>(std::numeric_limits<Integer>::max());  // 2^31, 2^32, 2^63, 2^64
    if (f != f) return 0;
    if (f >= top) return std::numeric_limits<Integer>::max();
    if constexpr (std::numeric_limits<Integer>::is_signed) {
        if (f < -top) return std::numeric_limits<Integer>::min();
    } else {
        if (f < 0) return 0;
    }
    return static_cast<Integer>(f);
}

}  // namespace test

#endif
