// SPDX-License-Identifier: MIT
// ieee32::binary32: a C++ value type over one binary32 word that computes as float does.
//
// Contract: IEEE 754's, bit for bit the hardware's float but for the NaN. + - * / and sqrt are
// ieee32_fadd_u, ieee32_fsub_u, ieee32_fmul_u, ieee32_fdiv_u and ieee32_fsqrt_u: round to
// nearest, ties to even, subnormal operands and results, +0 + -0 = +0, x - x = +0, overflow to
// the infinity of the sign. == != < <= > >= compare as IEEE 754 does (NaN unordered, +0 == -0).
// The math functions below are the math library's, correctly rounded. Every NaN result is
// 0x7FC00000, the one difference from the hardware. (The C functions ieee32_add_u, ieee32_mul_u,
// ... keep the library's own contract, without subnormals: ieee32.h.)
//
// Conversions. From float, implicitly, and to float, explicitly: the same 32 bits copied, no
// float operation, so fit for a core without an FPU. From an integer type whose every value is
// a binary32 value (at most 24 value bits: signed char, short and their unsigned types),
// implicitly; from the wider ones (int, long, long long and their unsigned types) explicitly,
// rounded to nearest, ties to even. To an integer type, explicitly, truncated toward zero and
// saturating at the type's ends, NaN giving 0 (the library's conversions; for float, C++ leaves
// an out-of-range conversion undefined). bool and the character types are not taken as numbers.
// A float or integer operand beside a binary32 converts as it would beside a float, the integer
// rounded to nearest first: x + 1, 2 * x, x < 1.0f, x += 1. double does not convert (that would
// be a double operation): write 0.1f, or parse("0.1").
//
// constexpr. With GCC 11 or later and Clang 9 or later (IEEE32_CONSTEXPR_ARITHMETIC is then 1),
// in C++17 and C++20 alike: the constructors and conversions, from_word, from_float,
// from_integer, word, to_float, to_integer, + - * / and unary - and +, the compound assignments,
// ++ and --, the comparisons, is_unordered and abs. In constant evaluation these take the
// compiler's own IEEE 754 arithmetic on copies of the bits; at run time they call the library,
// and no float operation is compiled in, at any optimisation level. Both give the same bits.
// Elsewhere (or with IEEE32_CONSTEXPR_ARITHMETIC defined 0) they are inline and not constexpr, as
// are parse, sqrt and the math functions everywhere.
//
// Text. parse reads decimal text to the nearest word, ties to even, subnormals included, the
// word that strtof gives (ieee32_from_chars): parse(first, last, value) as std::from_chars does
// (no leading blanks or '+', the end of the number and an error code in the result, value
// unchanged on an error), parse(text) on a NUL-terminated text after leading white space, as
// strtof does. parse_fixed is str_to_ieee32's fixed-point reader.
//
// Linking. The operators and functions call the library: link libieee32.a (CMake ieee32::ieee32,
// pkg-config ieee32) or compile its single file, ieee32.cpp of tools/amalgamate.py. The math
// functions' words (ieee32_exp_u, ...) are in the same library; ieee32::math (libieee32-math.a)
// holds the C library's names (expf, ...) and is not needed here.
//
// C++17 or later; like the C header it needs nothing of the C++ standard library: no
// exceptions, no allocation, fit for firmware. std::numeric_limits, std::hash and std::from_chars's
// form are in ieee32/std.hpp; the text as a std::string and the stream operator in
// ieee32/iostream.hpp.
#ifndef IEEE32_IEEE32_HPP
#define IEEE32_IEEE32_HPP

#include <float.h>

#include "ieee32/ieee32.h"

// Constant evaluation takes the compiler's float and double arithmetic, which must be binary32
// and binary64.
#ifndef IEEE32_CONSTEXPR_ARITHMETIC
#if defined(__has_builtin)
#if __has_builtin(__builtin_is_constant_evaluated) && __has_builtin(__builtin_bit_cast) && \
    FLT_MANT_DIG == 24 && FLT_MAX_EXP == 128 && DBL_MANT_DIG == 53 && DBL_MAX_EXP == 1024
#define IEEE32_CONSTEXPR_ARITHMETIC 1
#endif
#endif
#endif
#ifndef IEEE32_CONSTEXPR_ARITHMETIC
#define IEEE32_CONSTEXPR_ARITHMETIC 0
#endif

// IEEE32_CONSTANT_OR(constant, run_time): the first in constant evaluation, else the second.
// The builtin stands in the condition itself, where compilers fold it away even at -O0, so that
// the constant branch's float operations are never compiled into a program.
#if IEEE32_CONSTEXPR_ARITHMETIC
#define IEEE32_CONSTEXPR constexpr
#define IEEE32_CONSTANT_OR(constant, run_time) (__builtin_is_constant_evaluated() ? (constant) : (run_time))
#else
#define IEEE32_CONSTEXPR inline
#define IEEE32_CONSTANT_OR(constant, run_time) (run_time)
#endif

namespace ieee32 {

namespace detail {

inline constexpr uint32_t sign_bit = 0x80000000u;
inline constexpr uint32_t infinity = 0x7F800000u;
inline constexpr uint32_t nan = 0x7FC00000u;
constexpr bool is_nan(uint32_t w) { return (w & ~sign_bit) > infinity; }
constexpr bool is_infinity(uint32_t w) { return (w & ~sign_bit) == infinity; }
constexpr bool is_zero(uint32_t w) { return (w & ~sign_bit) == 0; }

// The integer types taken as numbers: the standard signed and unsigned integer types, with their
// value bits. A type of at most 24 value bits converts exactly, and implicitly.
template <class T, bool Signed>
struct integer_type {
    static constexpr bool value = true;
    static constexpr bool is_signed = Signed;
    static constexpr unsigned digits = sizeof(T) * 8 - (Signed ? 1 : 0);
    static constexpr bool exact = digits <= 24;
};
template <class T> struct integer { static constexpr bool value = false; static constexpr bool exact = false; };
template <> struct integer<signed char> : integer_type<signed char, true> {};
template <> struct integer<short> : integer_type<short, true> {};
template <> struct integer<int> : integer_type<int, true> {};
template <> struct integer<long> : integer_type<long, true> {};
template <> struct integer<long long> : integer_type<long long, true> {};
template <> struct integer<unsigned char> : integer_type<unsigned char, false> {};
template <> struct integer<unsigned short> : integer_type<unsigned short, false> {};
template <> struct integer<unsigned> : integer_type<unsigned, false> {};
template <> struct integer<unsigned long> : integer_type<unsigned long, false> {};
template <> struct integer<unsigned long long> : integer_type<unsigned long long, false> {};

template <bool> struct enable_if {};
template <> struct enable_if<true> { using type = int; };
template <class T> using if_integer = typename enable_if<integer<T>::value>::type;
template <class T> using if_exact_integer = typename enable_if<integer<T>::exact>::type;
template <class T> using if_rounded_integer = typename enable_if<integer<T>::value && !integer<T>::exact>::type;
template <class T> struct is_float { static constexpr bool value = false; };
template <> struct is_float<float> { static constexpr bool value = true; };
template <class T> using if_float = typename enable_if<is_float<T>::value>::type;

#if IEEE32_CONSTEXPR_ARITHMETIC
// ---- Constant evaluation: the compiler's IEEE 754 arithmetic on copies of the bits. Compilers
// refuse to evaluate an operation whose result is a NaN, one on a NaN (Clang), a division by
// zero and one whose result overflows (GCC), so that the NaN cases and the division by zero are
// sorted on the words first, and the operations take place in double.

constexpr float as_float(uint32_t w) { return __builtin_bit_cast(float, w); }
constexpr uint32_t as_word(float f) { return __builtin_bit_cast(uint32_t, f); }
constexpr double value(uint32_t w) { return static_cast<double>(as_float(w)); }

// The double result of one operation on two words, rounded to binary32. A double holds every
// product of two words exactly, and the sum or quotient rounded once to 53 bits, which rounds
// on to the correctly rounded binary32 result (53 >= 2 x 24 + 2 bits: no double rounding can go
// wrong), subnormals, ties and the overflow to the infinity included; every such result lies
// inside double's normal range.
constexpr uint32_t rounded(double d) { return as_word(static_cast<float>(d)); }

constexpr uint32_t add(uint32_t a, uint32_t b) {
    if (is_nan(a) || is_nan(b)) return nan;                      // NaN + x = x + NaN = NaN
    if (is_infinity(a) && is_infinity(b) && a != b) return nan;  // inf + -inf = NaN
    return rounded(value(a) + value(b));
}

constexpr uint32_t subtract(uint32_t a, uint32_t b) {
    if (is_nan(a) || is_nan(b)) return nan;         // NaN - x = x - NaN = NaN
    if (is_infinity(a) && a == b) return nan;       // inf - inf = NaN
    return rounded(value(a) - value(b));
}

constexpr uint32_t multiply(uint32_t a, uint32_t b) {
    if (is_nan(a) || is_nan(b)) return nan;                                                 // NaN * x = NaN
    if ((is_infinity(a) && is_zero(b)) || (is_zero(a) && is_infinity(b))) return nan;      // inf * 0 = NaN
    return rounded(value(a) * value(b));
}

constexpr uint32_t divide(uint32_t a, uint32_t b) {
    if (is_nan(a) || is_nan(b)) return nan;                                                 // NaN / x = NaN
    if ((is_infinity(a) && is_infinity(b)) || (is_zero(a) && is_zero(b))) return nan;      // inf / inf = 0 / 0 = NaN
    if (is_zero(b)) return ((a ^ b) & sign_bit) | infinity;                                 // x / 0 = inf of the sign
    return rounded(value(a) / value(b));
}

constexpr bool equal(uint32_t a, uint32_t b) { return !is_nan(a) && !is_nan(b) && as_float(a) == as_float(b); }
constexpr bool less(uint32_t a, uint32_t b) { return !is_nan(a) && !is_nan(b) && as_float(a) < as_float(b); }
constexpr bool less_equal(uint32_t a, uint32_t b) { return !is_nan(a) && !is_nan(b) && as_float(a) <= as_float(b); }

// Truncated toward zero, saturating, NaN giving 0, as ieee32_to_ll and ieee32_to_ull.
constexpr int64_t to_ll(uint32_t w) {
    if (is_nan(w)) return 0;
    const float f = as_float(w);
    if (f >= 0x1p63f) return INT64_MAX;
    if (f < -0x1p63f) return INT64_MIN;
    return static_cast<int64_t>(f);
}

constexpr uint64_t to_ull(uint32_t w) {
    if (is_nan(w)) return 0;
    const float f = as_float(w);
    if (f >= 0x1p64f) return UINT64_MAX;
    if (!(f > 0.0f)) return 0;
    return static_cast<uint64_t>(f);
}
#endif

// ---- The bits and the conversions, constant or at run time.

IEEE32_CONSTEXPR uint32_t word_of(float f) { return IEEE32_CONSTANT_OR(as_word(f), ieee32_word_of(f)); }
IEEE32_CONSTEXPR float float_of(uint32_t w) { return IEEE32_CONSTANT_OR(as_float(w), ieee32_float_of(w)); }

template <class I>
IEEE32_CONSTEXPR uint32_t word_of_integer(I n) {
    if constexpr (integer<I>::is_signed && integer<I>::digits <= 31) {
        return IEEE32_CONSTANT_OR(as_word(static_cast<float>(n)), i_to_ieee32(static_cast<int32_t>(n)));
    } else if constexpr (integer<I>::is_signed) {
        return IEEE32_CONSTANT_OR(as_word(static_cast<float>(n)), ll_to_ieee32(static_cast<int64_t>(n)));
    } else if constexpr (integer<I>::digits <= 32) {
        return IEEE32_CONSTANT_OR(as_word(static_cast<float>(n)), u_to_ieee32(static_cast<uint32_t>(n)));
    } else {
        return IEEE32_CONSTANT_OR(as_word(static_cast<float>(n)), ull_to_ieee32(static_cast<uint64_t>(n)));
    }
}

template <class T>
constexpr T clamp(T v, T low, T high) { return v < low ? low : v > high ? high : v; }

// w truncated to I, saturating at I's ends: the library's 32- or 64-bit conversion, then, for a
// narrower type, its range.
template <class I>
IEEE32_CONSTEXPR I integer_of(uint32_t w) {
    constexpr unsigned digits = integer<I>::digits;
    if constexpr (integer<I>::is_signed && digits == 63) {
        return static_cast<I>(IEEE32_CONSTANT_OR(to_ll(w), ieee32_to_ll(w)));
    } else if constexpr (integer<I>::is_signed) {
        constexpr int64_t high = (int64_t{1} << digits) - 1, low = -high - 1;
        return static_cast<I>(clamp(IEEE32_CONSTANT_OR(to_ll(w), int64_t{ieee32_to_i(w)}), low, high));
    } else if constexpr (digits == 64) {
        return static_cast<I>(IEEE32_CONSTANT_OR(to_ull(w), ieee32_to_ull(w)));
    } else {
        constexpr uint64_t high = (uint64_t{1} << digits) - 1;
        return static_cast<I>(clamp(IEEE32_CONSTANT_OR(to_ull(w), uint64_t{ieee32_to_u(w)}), uint64_t{0}, high));
    }
}

}  // namespace detail

class binary32;

// The result of binary32::parse(first, last, value), as std::from_chars_result: ptr one past the
// number, ec errc{} on success. ieee32/std.hpp has the same with std::errc (ieee32::from_chars).
enum class errc { invalid_argument = IEEE32_INVALID_ARGUMENT, result_out_of_range = IEEE32_RESULT_OUT_OF_RANGE };
struct parse_result {
    const char *ptr;
    errc ec;
    constexpr explicit operator bool() const { return ec == errc{}; }
};

class binary32 {
public:
    constexpr binary32() = default;

    // A float's 32 bits, copied, never converted: implicit, and only from float itself.
    template <class F, detail::if_float<F> = 0>
    IEEE32_CONSTEXPR binary32(F f) : w_(detail::word_of(f)) {}
    // An integer: implicitly from the types whose every value is exact, explicitly (rounded to
    // nearest, ties to even) from the wider ones.
    template <class I, detail::if_exact_integer<I> = 0>
    IEEE32_CONSTEXPR binary32(I n) : w_(detail::word_of_integer(n)) {}
    template <class I, detail::if_rounded_integer<I> = 0>
    IEEE32_CONSTEXPR explicit binary32(I n) : w_(detail::word_of_integer(n)) {}

    static constexpr binary32 from_word(uint32_t w) { return binary32(w, 0); }
    static IEEE32_CONSTEXPR binary32 from_float(float f) { return binary32(f); }
    static IEEE32_CONSTEXPR binary32 from_integer(int64_t n) { return binary32(n); }

    constexpr uint32_t word() const { return w_; }
    IEEE32_CONSTEXPR float to_float() const { return detail::float_of(w_); }
    // Truncated toward zero, saturating; NaN gives 0.
    IEEE32_CONSTEXPR int64_t to_integer() const { return detail::integer_of<int64_t>(w_); }
    IEEE32_CONSTEXPR explicit operator float() const { return to_float(); }
    template <class I, detail::if_integer<I> = 0>
    IEEE32_CONSTEXPR explicit operator I() const { return detail::integer_of<I>(w_); }

    // The number at the start of [first, last), as std::from_chars reads a float: no leading
    // blanks or '+'; "inf", "infinity", "nan", "nan(chars)" in any case, or decimal digits with
    // an optional '.' and exponent; the nearest word, ties to even, subnormals included (a NaN
    // text gives 0x7FC00000). On success ptr is one past the number and value is set; with no
    // number, ec is errc::invalid_argument and ptr is first; with a finite number that rounds to
    // an infinity or to a zero, ec is errc::result_out_of_range and ptr past the number. On an
    // error value is left unchanged.
    static parse_result parse(const char *first, const char *last, binary32 &value) {
        if (first != last && *first == '+') return {first, errc::invalid_argument};
        uint32_t w = 0;
        const ieee32_from_chars_result r = ieee32_from_chars(first, last, &w);
        if (r.ec == IEEE32_OK) value = from_word(w);
        return {r.ptr, r.ec == IEEE32_OK ? errc{} : static_cast<errc>(r.ec)};
    }
    // The decimal number at the start of a NUL-terminated text, as strtof reads it: leading white
    // space (' ', '\t', '\n', '\v', '\f', '\r') skipped, an optional '+' or '-', then what
    // parse(first, last, value) reads; reading stops where the number does, and one that rounds
    // out of range gives the infinity or the zero of its sign. Text that starts with no number
    // gives the NaN, and so does hexadecimal text ("0x1p3"), which is not read (where strtof
    // would read it, and std::from_chars the 0 before the x).
    static binary32 parse(const char *text) {
        while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
        const char *digits = text + (*text == '+' || *text == '-' ? 1 : 0);
        if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) return from_word(detail::nan);
        const char *end = digits;
        while (*end != '\0') ++end;
        uint32_t w = detail::nan;
        ieee32_from_chars(text, end, &w);
        return from_word(w);
    }
    // The fixed-point reader str_to_ieee32: leading spaces, no exponent, rounded in binary32
    // steps (within 2 units in the last place); malformed text gives the NaN.
    static binary32 parse_fixed(const char *text) { return from_word(str_to_ieee32(text)); }

    friend IEEE32_CONSTEXPR binary32 operator+(binary32 a, binary32 b) {
        return from_word(IEEE32_CONSTANT_OR(detail::add(a.w_, b.w_), ieee32_fadd_u(a.w_, b.w_)));
    }
    friend IEEE32_CONSTEXPR binary32 operator-(binary32 a, binary32 b) {
        return from_word(IEEE32_CONSTANT_OR(detail::subtract(a.w_, b.w_), ieee32_fsub_u(a.w_, b.w_)));
    }
    friend IEEE32_CONSTEXPR binary32 operator*(binary32 a, binary32 b) {
        return from_word(IEEE32_CONSTANT_OR(detail::multiply(a.w_, b.w_), ieee32_fmul_u(a.w_, b.w_)));
    }
    friend IEEE32_CONSTEXPR binary32 operator/(binary32 a, binary32 b) {
        return from_word(IEEE32_CONSTANT_OR(detail::divide(a.w_, b.w_), ieee32_fdiv_u(a.w_, b.w_)));
    }
    // -x flips the sign bit; a NaN gives the NaN (ieee32_neg_u).
    friend IEEE32_CONSTEXPR binary32 operator-(binary32 a) {
        return from_word(IEEE32_CONSTANT_OR(detail::is_nan(a.w_) ? detail::nan : a.w_ ^ detail::sign_bit, ieee32_neg_u(a.w_)));
    }
    friend constexpr binary32 operator+(binary32 a) { return a; }

    friend IEEE32_CONSTEXPR bool operator==(binary32 a, binary32 b) {
        return IEEE32_CONSTANT_OR(detail::equal(a.w_, b.w_), ieee32_eq_u(a.w_, b.w_) != 0);
    }
    friend IEEE32_CONSTEXPR bool operator!=(binary32 a, binary32 b) { return !(a == b); }  // true for a NaN
    friend IEEE32_CONSTEXPR bool operator<(binary32 a, binary32 b) {
        return IEEE32_CONSTANT_OR(detail::less(a.w_, b.w_), ieee32_lt_u(a.w_, b.w_) != 0);
    }
    friend IEEE32_CONSTEXPR bool operator<=(binary32 a, binary32 b) {
        return IEEE32_CONSTANT_OR(detail::less_equal(a.w_, b.w_), ieee32_le_u(a.w_, b.w_) != 0);
    }
    friend IEEE32_CONSTEXPR bool operator>(binary32 a, binary32 b) { return b < a; }
    friend IEEE32_CONSTEXPR bool operator>=(binary32 a, binary32 b) { return b <= a; }

    // An integer operand, rounded to the nearest word first, as C++ converts it beside a float.
    // (A float operand converts implicitly to the operators above.)
    template <class I, detail::if_integer<I> = 0> friend IEEE32_CONSTEXPR binary32 operator+(binary32 a, I b) { return a + binary32(b); }
    template <class I, detail::if_integer<I> = 0> friend IEEE32_CONSTEXPR binary32 operator+(I a, binary32 b) { return binary32(a) + b; }
    template <class I, detail::if_integer<I> = 0> friend IEEE32_CONSTEXPR binary32 operator-(binary32 a, I b) { return a - binary32(b); }
    template <class I, detail::if_integer<I> = 0> friend IEEE32_CONSTEXPR binary32 operator-(I a, binary32 b) { return binary32(a) - b; }
    template <class I, detail::if_integer<I> = 0> friend IEEE32_CONSTEXPR binary32 operator*(binary32 a, I b) { return a * binary32(b); }
    template <class I, detail::if_integer<I> = 0> friend IEEE32_CONSTEXPR binary32 operator*(I a, binary32 b) { return binary32(a) * b; }
    template <class I, detail::if_integer<I> = 0> friend IEEE32_CONSTEXPR binary32 operator/(binary32 a, I b) { return a / binary32(b); }
    template <class I, detail::if_integer<I> = 0> friend IEEE32_CONSTEXPR binary32 operator/(I a, binary32 b) { return binary32(a) / b; }
    template <class I, detail::if_integer<I> = 0> friend IEEE32_CONSTEXPR bool operator==(binary32 a, I b) { return a == binary32(b); }
    template <class I, detail::if_integer<I> = 0> friend IEEE32_CONSTEXPR bool operator==(I a, binary32 b) { return binary32(a) == b; }
    template <class I, detail::if_integer<I> = 0> friend IEEE32_CONSTEXPR bool operator!=(binary32 a, I b) { return a != binary32(b); }
    template <class I, detail::if_integer<I> = 0> friend IEEE32_CONSTEXPR bool operator!=(I a, binary32 b) { return binary32(a) != b; }
    template <class I, detail::if_integer<I> = 0> friend IEEE32_CONSTEXPR bool operator<(binary32 a, I b) { return a < binary32(b); }
    template <class I, detail::if_integer<I> = 0> friend IEEE32_CONSTEXPR bool operator<(I a, binary32 b) { return binary32(a) < b; }
    template <class I, detail::if_integer<I> = 0> friend IEEE32_CONSTEXPR bool operator<=(binary32 a, I b) { return a <= binary32(b); }
    template <class I, detail::if_integer<I> = 0> friend IEEE32_CONSTEXPR bool operator<=(I a, binary32 b) { return binary32(a) <= b; }
    template <class I, detail::if_integer<I> = 0> friend IEEE32_CONSTEXPR bool operator>(binary32 a, I b) { return a > binary32(b); }
    template <class I, detail::if_integer<I> = 0> friend IEEE32_CONSTEXPR bool operator>(I a, binary32 b) { return binary32(a) > b; }
    template <class I, detail::if_integer<I> = 0> friend IEEE32_CONSTEXPR bool operator>=(binary32 a, I b) { return a >= binary32(b); }
    template <class I, detail::if_integer<I> = 0> friend IEEE32_CONSTEXPR bool operator>=(I a, binary32 b) { return binary32(a) >= b; }

    IEEE32_CONSTEXPR binary32 &operator+=(binary32 b) { return *this = *this + b; }
    IEEE32_CONSTEXPR binary32 &operator-=(binary32 b) { return *this = *this - b; }
    IEEE32_CONSTEXPR binary32 &operator*=(binary32 b) { return *this = *this * b; }
    IEEE32_CONSTEXPR binary32 &operator/=(binary32 b) { return *this = *this / b; }
    template <class I, detail::if_integer<I> = 0> IEEE32_CONSTEXPR binary32 &operator+=(I b) { return *this = *this + b; }
    template <class I, detail::if_integer<I> = 0> IEEE32_CONSTEXPR binary32 &operator-=(I b) { return *this = *this - b; }
    template <class I, detail::if_integer<I> = 0> IEEE32_CONSTEXPR binary32 &operator*=(I b) { return *this = *this * b; }
    template <class I, detail::if_integer<I> = 0> IEEE32_CONSTEXPR binary32 &operator/=(I b) { return *this = *this / b; }
    IEEE32_CONSTEXPR binary32 &operator++() { return *this += 1; }
    IEEE32_CONSTEXPR binary32 &operator--() { return *this -= 1; }
    IEEE32_CONSTEXPR binary32 operator++(int) { const binary32 old = *this; ++*this; return old; }
    IEEE32_CONSTEXPR binary32 operator--(int) { const binary32 old = *this; --*this; return old; }

private:
    constexpr binary32(uint32_t w, int) : w_(w) {}
    uint32_t w_ = 0;
};

inline binary32 sqrt(binary32 x) { return binary32::from_word(ieee32_fsqrt_u(x.word())); }
// |x|: the sign bit cleared; a NaN gives the NaN (ieee32_abs_u).
IEEE32_CONSTEXPR binary32 abs(binary32 x) {
    const uint32_t w = x.word();
    return binary32::from_word(IEEE32_CONSTANT_OR(detail::is_nan(w) ? detail::nan : w & ~detail::sign_bit, ieee32_abs_u(w)));
}
IEEE32_CONSTEXPR bool is_unordered(binary32 a, binary32 b) {
    return IEEE32_CONSTANT_OR(detail::is_nan(a.word()) || detail::is_nan(b.word()), ieee32_unordered_u(a.word(), b.word()) != 0);
}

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
