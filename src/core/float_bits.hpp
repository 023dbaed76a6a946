// SPDX-License-Identifier: MIT
// The compiler's float and double as the library's words and back: bit copies, no float
// arithmetic, for the sources that take or return the C types (the float runtime's helpers,
// the math library's C names). The library's word functions never include this. Not installed.
#ifndef IEEE32_SRC_CORE_FLOAT_BITS_HPP
#define IEEE32_SRC_CORE_FLOAT_BITS_HPP

#include <stdint.h>
#include <string.h>

namespace ieee32::ieee {
namespace {

// The compiler's types as the library's words: bit copies, no float arithmetic.
static_assert(sizeof(float) == sizeof(uint32_t) && sizeof(double) == sizeof(uint64_t));

inline uint32_t word_of(float f) {
    uint32_t w;
    memcpy(&w, &f, sizeof w);
    return w;
}

inline float float_of(uint32_t w) {
    float f;
    memcpy(&f, &w, sizeof f);
    return f;
}

inline uint64_t word_of(double d) {
    uint64_t w;
    memcpy(&w, &d, sizeof w);
    return w;
}

inline double double_of(uint64_t w) {
    double d;
    memcpy(&d, &w, sizeof d);
    return d;
}

}  // namespace
}  // namespace ieee32::ieee

#endif
