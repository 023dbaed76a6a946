// SPDX-License-Identifier: MIT
// Test helpers for binary32 words: hex text for messages, bit moves, field builders.
#ifndef IEEE32_TESTS_WORDS_HPP
#define IEEE32_TESTS_WORDS_HPP

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

namespace test {

inline std::string hex(uint32_t w) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(w));
    return text;
}

inline float value(uint32_t w) { return std::bit_cast<float>(w); }
inline uint32_t word(float f) { return std::bit_cast<uint32_t>(f); }

inline uint32_t make_word(uint32_t sign, uint32_t exponent, uint32_t fraction) {
    return (sign << 31) | ((exponent & 0xFFu) << 23) | (fraction & 0x7FFFFFu);
}
inline uint32_t exponent_of(uint32_t w) { return (w >> 23) & 0xFFu; }
inline bool is_nan(uint32_t w) { return (w & 0x7FFFFFFFu) > 0x7F800000u; }
inline bool is_normal(uint32_t w) { return exponent_of(w) != 0 && exponent_of(w) != 255; }

// 64-bit seed for the randomised runs: IEEE32_SEED from the environment, else a fixed one.
uint64_t seed();

// splitmix64: small, fast and good enough to drive the generators.
struct Random {
    uint64_t state;
    uint64_t next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    uint32_t below(uint32_t n) { return static_cast<uint32_t>((next() >> 32) * n >> 32); }
    uint32_t bits32() { return static_cast<uint32_t>(next() >> 32); }
};

}  // namespace test

#endif
