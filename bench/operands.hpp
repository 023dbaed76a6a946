// SPDX-License-Identifier: MIT
// Operand arrays shared by the benchmarks: 4096 elements from a fixed seed, in three sets.
//   normal:    random finite normal words (every exponent, both signs)
//   realistic: magnitudes log-uniform in [1e-3, 1e6], random sign
//   close:     pairs for add and subtract (pairs()): a's exponent field uniform in 65..189,
//              b's within 16 of a's, as in the emulated cores' tables
#ifndef IEEE32_BENCH_OPERANDS_HPP
#define IEEE32_BENCH_OPERANDS_HPP

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace bench {

inline constexpr size_t count = 4096;

enum class Set { normal, realistic, close };

inline const char *name(Set set) {
    return set == Set::normal ? "normal" : set == Set::realistic ? "realistic" : "close";
}

inline std::vector<uint32_t> words(Set set, uint32_t salt = 0) {
    std::mt19937_64 rng(0x1EEE32u + salt);
    std::vector<uint32_t> out(count);
    for (uint32_t &w : out) {
        if (set != Set::realistic) {
            const uint32_t e = set == Set::normal ? 1 + static_cast<uint32_t>(rng() % 254)
                                                  : 65 + static_cast<uint32_t>(rng() % 125);
            w = static_cast<uint32_t>(rng() & 0x807FFFFFu) | e << 23;
        } else {
            const double exponent = -3.0 + 9.0 * std::uniform_real_distribution<double>(0, 1)(rng);
            const float f = static_cast<float>(std::pow(10.0, exponent));
            w = std::bit_cast<uint32_t>(f) | (rng() & 1 ? 0x80000000u : 0);
        }
    }
    return out;
}

// The operands of the two-operand functions: two independent arrays, except that in the close
// set each b[i] takes an exponent field within 16 of a[i]'s (65..189, so the result stays in
// range).
inline std::pair<std::vector<uint32_t>, std::vector<uint32_t>> pairs(Set set) {
    std::vector<uint32_t> a = words(set, 1), b = words(set, 2);
    if (set == Set::close) {
        std::mt19937_64 rng(0x1EEE32u + 5);
        for (size_t i = 0; i < count; ++i) {
            const uint32_t e = ((a[i] >> 23) & 0xFF) + static_cast<uint32_t>(rng() % 33) - 16;
            b[i] = (b[i] & 0x807FFFFFu) | e << 23;
        }
    }
    return {a, b};
}

// Integers for the int64 -> word conversion: every bit length for the normal set, the
// truncated realistic magnitudes for the other.
inline std::vector<int64_t> integers(Set set) {
    std::mt19937_64 rng(0x1EEE32u + 7);
    std::vector<int64_t> out(count);
    const std::vector<uint32_t> w = words(Set::realistic, 7);
    for (size_t i = 0; i < count; ++i) {
        if (set == Set::normal) {
            const int64_t v = static_cast<int64_t>(rng() >> (1 + rng() % 63));
            out[i] = rng() & 1 ? -v : v;
        } else {
            out[i] = static_cast<int64_t>(std::bit_cast<float>(w[i]));
        }
    }
    return out;
}

// A value that the compiler cannot see is zero: chains each call to the previous result.
inline volatile uint32_t opaque_zero = 0;

}  // namespace bench

#endif
