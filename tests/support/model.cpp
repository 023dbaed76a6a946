// SPDX-License-Identifier: MIT
#include "model.hpp"

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>

static_assert(FLT_EVAL_METHOD == 0, "the model needs binary32 and binary64 arithmetic as written");

namespace model {
namespace {

constexpr uint32_t nan_word = 0x7FC00000u;
constexpr uint32_t inf_word = 0x7F800000u;

bool nan(uint32_t w) { return (w & 0x7FFFFFFFu) > inf_word; }
bool infinite(uint32_t w) { return (w & 0x7FFFFFFFu) == inf_word; }
bool zero(uint32_t w) { return (w & 0x7FFFFFFFu) == 0; }
uint32_t sign(uint32_t w) { return w & 0x80000000u; }

uint32_t bits(float f) { return std::bit_cast<uint32_t>(f); }

// Rounds a double to binary32, to nearest even, with no lower exponent limit: the zero of the
// value's sign when the rounded magnitude is below 2^-126. Double rounding through binary64 is
// innocuous here because 53 >= 2 * 24 + 2 for the +, * and / results that reach it.
uint32_t round_flushing(double v) {
    const uint32_t s = std::signbit(v) ? 0x80000000u : 0;
    const double m = std::fabs(v);
    if (m < 0x1p-127) return s;
    if (m < 0x1p-100) {
        // Scaled into binary32's normal range, where the conversion rounds to 24 bits.
        const float scaled = static_cast<float>(m * 0x1p64);
        if (scaled < 0x1p-62f) return s;
        return s | bits(scaled * 0x1p-64f);
    }
    return s | bits(static_cast<float>(m));
}

}  // namespace

double value_with_hidden_bit(uint32_t w) {
    const int e = static_cast<int>((w >> 23) & 0xFF);
    const double m = std::ldexp(static_cast<double>((w & 0x7FFFFFu) | 0x800000u), e - 150);
    return sign(w) ? -m : m;
}

uint32_t add(uint32_t a, uint32_t b) {
    if (nan(a) || nan(b)) return nan_word;
    if (infinite(a)) return (infinite(b) && sign(a) != sign(b)) ? nan_word : a;
    if (zero(a)) return b;
    if (infinite(b)) return b;
    if (zero(b)) return a;
    const double sum = value_with_hidden_bit(a) + value_with_hidden_bit(b);
    if (std::fabs(sum) < 0x1p-126) return 0;  // sums below the normal range are +0, and so is 0
    return round_flushing(sum);
}

// IEEE 754's zero rules: +0 - +0, -0 - -0 and +0 - -0 are +0, only -0 - +0 is -0.
uint32_t sub(uint32_t a, uint32_t b) {
    if (nan(a) || nan(b)) return nan_word;
    if (infinite(a)) return (infinite(b) && sign(a) == sign(b)) ? nan_word : a;
    if (infinite(b)) return b ^ 0x80000000u;
    if (zero(a) && zero(b)) return sign(a) && !sign(b) ? 0x80000000u : 0;
    if (zero(a)) return b ^ 0x80000000u;
    if (zero(b)) return a;
    const double difference = value_with_hidden_bit(a) - value_with_hidden_bit(b);
    if (std::fabs(difference) < 0x1p-126) return 0;  // below the normal range, or 0: +0
    return round_flushing(difference);
}

uint32_t div(uint32_t a, uint32_t b) {
    const uint32_t s = sign(a ^ b);
    if (nan(a) || nan(b)) return nan_word;
    if ((infinite(a) && infinite(b)) || (zero(a) && zero(b))) return nan_word;
    if (infinite(a) || zero(b)) return s | inf_word;
    if (infinite(b) || zero(a)) return s;
    return round_flushing(value_with_hidden_bit(a) / value_with_hidden_bit(b));
}

// Double rounding of a square root through binary64 is innocuous as well (53 >= 2 * 24 + 2).
uint32_t sqrt(uint32_t x) {
    if (nan(x)) return nan_word;
    if (zero(x)) return x;
    if (sign(x)) return nan_word;
    if (infinite(x)) return inf_word;
    return bits(static_cast<float>(std::sqrt(value_with_hidden_bit(x))));
}

uint32_t mul(uint32_t a, uint32_t b) {
    const uint32_t s = sign(a ^ b);
    if (nan(a) || nan(b)) return nan_word;
    if ((zero(a) && infinite(b)) || (infinite(a) && zero(b))) return nan_word;
    if (zero(a) || zero(b)) return s;
    if (infinite(a) || infinite(b)) return s | inf_word;
    // 24 x 24 bits: the product is exact in double.
    return round_flushing(value_with_hidden_bit(a) * value_with_hidden_bit(b));
}

uint32_t inv(uint32_t x) {
    if (nan(x)) return nan_word;
    if (infinite(x)) return sign(x);
    if (zero(x)) return sign(x) | inf_word;
    return round_flushing(1.0 / value_with_hidden_bit(x));
}

int64_t to_ll(uint32_t y) {
    if (nan(y)) return 0;
    const float f = std::bit_cast<float>(y);
    if (f >= 0x1p63f) return std::numeric_limits<int64_t>::max();
    if (f <= -0x1p63f) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(std::trunc(static_cast<double>(f)));
}

int32_t to_i(uint32_t y) {
    if (nan(y) || zero(y)) return 0;
    const double v = std::trunc(value_with_hidden_bit(y));
    if (infinite(y) || std::fabs(v) >= 0x1p31) {
        return sign(y) ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(v);
}

uint32_t to_u(uint32_t y) {
    if (nan(y) || zero(y) || sign(y)) return 0;
    if (infinite(y)) return std::numeric_limits<uint32_t>::max();
    const double v = std::trunc(value_with_hidden_bit(y));
    return v >= 0x1p32 ? std::numeric_limits<uint32_t>::max() : static_cast<uint32_t>(v);
}

uint64_t to_ull(uint32_t y) {
    if (nan(y) || zero(y) || sign(y)) return 0;
    if (infinite(y)) return std::numeric_limits<uint64_t>::max();
    const double v = std::trunc(value_with_hidden_bit(y));
    return v >= 0x1p64 ? std::numeric_limits<uint64_t>::max() : static_cast<uint64_t>(v);
}

}  // namespace model
