// SPDX-License-Identifier: MIT
// ieee32::binary32: a C++ value type over one binary32 word, built on the library's functions.
//
// Trivially copyable and as large as the word. The operators are the library's: + - * / round
// to nearest even with its rules (exponent-field-0 words read with the hidden bit, results
// below 2^-126 a zero, every NaN 0x7FC00000), and == != < <= > >= compare as IEEE 754 does
// (NaN unordered, +0 == -0). Header only, C++17 or later, and like the C header it needs
// nothing of the C++ standard library: no exceptions, no allocation, fit for firmware. The
// text as a std::string and the stream operator are in ieee32/iostream.hpp.
#ifndef IEEE32_IEEE32_HPP
#define IEEE32_IEEE32_HPP

#include "ieee32/ieee32.h"

namespace ieee32 {

class binary32 {
public:
    constexpr binary32() = default;

    static constexpr binary32 from_word(uint32_t w) { return binary32(w); }
    // The same 32 bits as a native float, copied, never converted.
    static binary32 from_float(float f) { return binary32(ieee32_word_of(f)); }
    static binary32 from_integer(int64_t n) { return binary32(ll_to_ieee32(n)); }
    // The number at the start of the text, correctly rounded: the nearest word, ties to even,
    // subnormals included, as strtof gives (ieee32_from_chars on the NUL-terminated text;
    // reading stops where the number does). Text that starts with no number gives the NaN.
    static binary32 parse(const char *text) {
        const char *end = text;
        while (*end != '\0') ++end;
        uint32_t w = 0x7FC00000u;
        ieee32_from_chars(text, end, &w);
        return binary32(w);
    }
    // The fixed-point reader str_to_ieee32: leading spaces, no exponent, rounded in binary32
    // steps (within 2 units in the last place); malformed text gives the NaN.
    static binary32 parse_fixed(const char *text) { return binary32(str_to_ieee32(text)); }

    constexpr uint32_t word() const { return w_; }
    float to_float() const { return ieee32_float_of(w_); }
    // Truncated toward zero, saturating; NaN gives 0.
    int64_t to_integer() const { return ieee32_to_ll(w_); }

    friend binary32 operator+(binary32 a, binary32 b) { return binary32(ieee32_add_u(a.w_, b.w_)); }
    friend binary32 operator-(binary32 a, binary32 b) { return binary32(ieee32_sub_u(a.w_, b.w_)); }
    friend binary32 operator*(binary32 a, binary32 b) { return binary32(ieee32_mul_u(a.w_, b.w_)); }
    friend binary32 operator/(binary32 a, binary32 b) { return binary32(ieee32_div_u(a.w_, b.w_)); }
    friend binary32 operator-(binary32 a) { return binary32(ieee32_neg_u(a.w_)); }
    binary32 &operator+=(binary32 b) { return *this = *this + b; }
    binary32 &operator-=(binary32 b) { return *this = *this - b; }
    binary32 &operator*=(binary32 b) { return *this = *this * b; }
    binary32 &operator/=(binary32 b) { return *this = *this / b; }

    friend bool operator==(binary32 a, binary32 b) { return ieee32_eq_u(a.w_, b.w_) != 0; }
    friend bool operator!=(binary32 a, binary32 b) { return !(a == b); }  // true for a NaN
    friend bool operator<(binary32 a, binary32 b) { return ieee32_lt_u(a.w_, b.w_) != 0; }
    friend bool operator<=(binary32 a, binary32 b) { return ieee32_le_u(a.w_, b.w_) != 0; }
    friend bool operator>(binary32 a, binary32 b) { return ieee32_lt_u(b.w_, a.w_) != 0; }
    friend bool operator>=(binary32 a, binary32 b) { return ieee32_le_u(b.w_, a.w_) != 0; }

private:
    constexpr explicit binary32(uint32_t w) : w_(w) {}
    uint32_t w_ = 0;
};

inline binary32 sqrt(binary32 x) { return binary32::from_word(ieee32_sqrt_u(x.word())); }
inline binary32 abs(binary32 x) { return binary32::from_word(ieee32_abs_u(x.word())); }
inline bool is_unordered(binary32 a, binary32 b) { return ieee32_unordered_u(a.word(), b.word()) != 0; }

// The math library's functions (IEEE 754's contract, correctly rounded; ieee32.h), found by
// argument-dependent lookup: exp(x), pow(x, y), ...

// -- Exponentials and hyperbolic functions
inline binary32 exp(binary32 x) { return binary32::from_word(ieee32_exp_u(x.word())); }
inline binary32 exp2(binary32 x) { return binary32::from_word(ieee32_exp2_u(x.word())); }
inline binary32 exp10(binary32 x) { return binary32::from_word(ieee32_exp10_u(x.word())); }
inline binary32 expm1(binary32 x) { return binary32::from_word(ieee32_expm1_u(x.word())); }
inline binary32 sinh(binary32 x) { return binary32::from_word(ieee32_sinh_u(x.word())); }
inline binary32 cosh(binary32 x) { return binary32::from_word(ieee32_cosh_u(x.word())); }
inline binary32 tanh(binary32 x) { return binary32::from_word(ieee32_tanh_u(x.word())); }

// -- Logarithms, powers and roots

inline binary32 log(binary32 x) { return binary32::from_word(ieee32_log_u(x.word())); }
inline binary32 log2(binary32 x) { return binary32::from_word(ieee32_log2_u(x.word())); }
inline binary32 log10(binary32 x) { return binary32::from_word(ieee32_log10_u(x.word())); }
inline binary32 log1p(binary32 x) { return binary32::from_word(ieee32_log1p_u(x.word())); }
inline binary32 asinh(binary32 x) { return binary32::from_word(ieee32_asinh_u(x.word())); }
inline binary32 acosh(binary32 x) { return binary32::from_word(ieee32_acosh_u(x.word())); }
inline binary32 atanh(binary32 x) { return binary32::from_word(ieee32_atanh_u(x.word())); }
inline binary32 cbrt(binary32 x) { return binary32::from_word(ieee32_cbrt_u(x.word())); }

// -- Trigonometry

inline binary32 sin(binary32 x) { return binary32::from_word(ieee32_sin_u(x.word())); }
inline binary32 cos(binary32 x) { return binary32::from_word(ieee32_cos_u(x.word())); }
inline binary32 tan(binary32 x) { return binary32::from_word(ieee32_tan_u(x.word())); }

// sin x and cos x from one reduction, sin's and cos's results: auto [s, c] = sincos(x);
struct sincos_result {
    binary32 sin, cos;
};

inline sincos_result sincos(binary32 x) {
    uint32_t s = 0, c = 0;
    ieee32_sincos_u(x.word(), &s, &c);
    return {binary32::from_word(s), binary32::from_word(c)};
}

// -- Inverse trigonometric functions
inline binary32 atan(binary32 x) { return binary32::from_word(ieee32_atan_u(x.word())); }
inline binary32 atan2(binary32 y, binary32 x) { return binary32::from_word(ieee32_atan2_u(y.word(), x.word())); }
inline binary32 asin(binary32 x) { return binary32::from_word(ieee32_asin_u(x.word())); }
inline binary32 acos(binary32 x) { return binary32::from_word(ieee32_acos_u(x.word())); }

// -- Fused multiply-add and the exact functions

inline binary32 hypot(binary32 x, binary32 y) { return binary32::from_word(ieee32_hypot_u(x.word(), y.word())); }
inline binary32 fma(binary32 a, binary32 b, binary32 c) { return binary32::from_word(ieee32_fma_u(a.word(), b.word(), c.word())); }

inline binary32 floor(binary32 x) { return binary32::from_word(ieee32_floor_u(x.word())); }
inline binary32 ceil(binary32 x) { return binary32::from_word(ieee32_ceil_u(x.word())); }
inline binary32 trunc(binary32 x) { return binary32::from_word(ieee32_trunc_u(x.word())); }
inline binary32 round(binary32 x) { return binary32::from_word(ieee32_round_u(x.word())); }
inline binary32 rint(binary32 x) { return binary32::from_word(ieee32_rint_u(x.word())); }
inline binary32 nearbyint(binary32 x) { return binary32::from_word(ieee32_nearbyint_u(x.word())); }
inline long lround(binary32 x) { return ieee32_lround_u(x.word()); }
inline long long llround(binary32 x) { return ieee32_llround_u(x.word()); }
inline long lrint(binary32 x) { return ieee32_lrint_u(x.word()); }
inline long long llrint(binary32 x) { return ieee32_llrint_u(x.word()); }
inline binary32 modf(binary32 x, binary32 *integral) {
    uint32_t w = 0;
    const binary32 fraction = binary32::from_word(ieee32_modf_u(x.word(), &w));
    *integral = binary32::from_word(w);
    return fraction;
}

inline binary32 fmod(binary32 x, binary32 y) { return binary32::from_word(ieee32_fmod_u(x.word(), y.word())); }
inline binary32 remainder(binary32 x, binary32 y) { return binary32::from_word(ieee32_remainder_u(x.word(), y.word())); }
inline binary32 remquo(binary32 x, binary32 y, int *quo) { return binary32::from_word(ieee32_remquo_u(x.word(), y.word(), quo)); }

inline binary32 frexp(binary32 x, int *exponent) { return binary32::from_word(ieee32_frexp_u(x.word(), exponent)); }
inline binary32 ldexp(binary32 x, int n) { return binary32::from_word(ieee32_ldexp_u(x.word(), n)); }
inline binary32 scalbn(binary32 x, int n) { return binary32::from_word(ieee32_scalbn_u(x.word(), n)); }
inline int ilogb(binary32 x) { return ieee32_ilogb_u(x.word()); }
inline binary32 logb(binary32 x) { return binary32::from_word(ieee32_logb_u(x.word())); }

inline binary32 fabs(binary32 x) { return abs(x); }
inline binary32 copysign(binary32 x, binary32 y) { return binary32::from_word(ieee32_copysign_u(x.word(), y.word())); }
inline binary32 fmin(binary32 x, binary32 y) { return binary32::from_word(ieee32_fmin_u(x.word(), y.word())); }
inline binary32 fmax(binary32 x, binary32 y) { return binary32::from_word(ieee32_fmax_u(x.word(), y.word())); }
inline binary32 fdim(binary32 x, binary32 y) { return binary32::from_word(ieee32_fdim_u(x.word(), y.word())); }
inline binary32 nextafter(binary32 x, binary32 y) { return binary32::from_word(ieee32_nextafter_u(x.word(), y.word())); }

}  // namespace ieee32

#endif
