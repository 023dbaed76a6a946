/* SPDX-License-Identifier: MIT */
/*
 * ieee32: IEEE 754 binary32 arithmetic and conversions in integer operations only.
 *
 * Every function is pure: it reads only its arguments (and, for the text functions, the
 * caller's text or buffer), keeps no state, allocates nothing and is safe to call from any
 * number of threads. Words are uint32_t holding binary32 bit patterns: sign in bit 31, biased
 * exponent in bits 30..23, fraction in bits 22..0.
 *
 * Common rules:
 *  - Rounding is to nearest, ties to even, wherever a result has more than 24 significant bits.
 *  - A NaN result is always the canonical quiet NaN 0x7FC00000; input NaN signs and payloads
 *    are never passed on.
 *  - The library's contract has no subnormal arithmetic: a word with exponent field 0 and a
 *    non-zero fraction is read like any other finite word, with the hidden bit set, as
 *    +-(2^23 + f) * 2^-150, and a result below 2^-126 in magnitude becomes a zero (which one,
 *    each function says). The ieee32_f*_u functions, the math library and the C++ type
 *    ieee32::binary32 (ieee32.hpp) take IEEE 754's contract instead, subnormals and all.
 *  - Overflow gives the infinity of the result's sign; conversions to integers saturate.
 *  - Wherever IEEE 754 gives a result within these rules, the result is exactly IEEE's: for
 *    normal operands with a normal result every arithmetic function is correctly rounded.
 *  - There are no exception flags and one rounding mode.
 */
#ifndef IEEE32_IEEE32_H
#define IEEE32_IEEE32_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

/* The library's version; the build takes its own from these lines. */
#define IEEE32_VERSION_MAJOR 1
#define IEEE32_VERSION_MINOR 1
#define IEEE32_VERSION_PATCH 0
#define IEEE32_VERSION (IEEE32_VERSION_MAJOR * 10000 + IEEE32_VERSION_MINOR * 100 + IEEE32_VERSION_PATCH)

#if defined(__GNUC__)
#define IEEE32_API __attribute__((visibility("default")))
#else
#define IEEE32_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Arithmetic */

/*
 * a + b. Specials in order: a NaN in either operand gives the NaN; a = +-inf gives the NaN
 * when b is the opposite infinity, else a; a = +-0 returns b unchanged; b = +-inf returns b;
 * b = +-0 returns a unchanged. Exact cancellation gives +0.
 * Departures from IEEE 754: +0 + -0 is -0 (the second operand); exponent-field-0 operands are
 * read with the hidden bit; a non-zero sum below 2^-126 is +0 whatever the signs.
 */
IEEE32_API uint32_t ieee32_add_u(uint32_t a, uint32_t b);

/*
 * a - b. Specials in order: a NaN in either operand gives the NaN; infinities of the same sign
 * give the NaN; a = +-inf gives a; b = +-inf gives -b; two zeros give +0, except -0 - +0 = -0
 * (as in IEEE 754); a zero a gives -b; a zero b gives a. x - x is +0.
 * Departures from IEEE 754: exponent-field-0 operands are read with the hidden bit; a non-zero
 * difference below 2^-126 is +0 whatever the signs.
 */
IEEE32_API uint32_t ieee32_sub_u(uint32_t a, uint32_t b);

/*
 * a * b. Specials in order: a NaN in either operand gives the NaN; zero times infinity (either
 * order) gives the NaN; a zero operand gives the zero with the product's sign; an infinite
 * operand gives the infinity with the product's sign.
 * Departures from IEEE 754: exponent-field-0 operands are read with the hidden bit; a product
 * whose rounded magnitude is below 2^-126 is the zero with the product's sign.
 */
IEEE32_API uint32_t ieee32_mul_u(uint32_t a, uint32_t b);

/*
 * a / b. Specials in order: a NaN in either operand gives the NaN; inf / inf and 0 / 0 give the
 * NaN; an infinite a gives the infinity, an infinite b the zero, a zero a the zero and a zero b
 * the infinity, each with the quotient's sign.
 * Departures from IEEE 754: exponent-field-0 operands are read with the hidden bit; a quotient
 * whose rounded magnitude is below 2^-126 is the zero with the quotient's sign.
 */
IEEE32_API uint32_t ieee32_div_u(uint32_t a, uint32_t b);

/*
 * 1 / x. Specials in order: NaN gives the NaN; +-inf gives the zero of x's sign; +-0 gives the
 * infinity of x's sign.
 * Correctly rounded for normal |x| <= 2^126. Departures from IEEE 754: for |x| > 2^126 the
 * result is the zero of x's sign (never a subnormal); an exponent-field-0 x is read as
 * 1.f * 2^-127, giving a finite result between 2^126 and 2^127 in magnitude.
 */
IEEE32_API uint32_t ieee32_inv_u(uint32_t x);

/*
 * The square root of x. Specials in order: NaN gives the NaN; +-0 gives x; a negative x, -inf
 * included, gives the NaN; +inf gives +inf. Correctly rounded for every positive normal x.
 * Departure from IEEE 754: an exponent-field-0 x is read with the hidden bit.
 */
IEEE32_API uint32_t ieee32_sqrt_u(uint32_t x);

/* -x and |x|: the sign bit flipped or cleared; a NaN gives the NaN 0x7FC00000. */
IEEE32_API uint32_t ieee32_neg_u(uint32_t x);
IEEE32_API uint32_t ieee32_abs_u(uint32_t x);

/* ---- Arithmetic under IEEE 754's contract */

/*
 * a + b, a - b, a * b, a / b and the square root of x exactly as IEEE 754 binary32 arithmetic
 * gives them, bit for bit the result of the hardware's float operations: round to nearest, ties
 * to even; a word with exponent field 0 is the subnormal +-f * 2^-149, and a result below 2^-126
 * is the subnormal (or zero) it rounds to; overflow gives the infinity of the result's sign.
 * Zeros: +0 + -0 is +0, x - x is +0, -0 - +0 and -0 + -0 are -0; sqrt(-0) is -0. The NaN results
 * are those of IEEE 754 (inf - inf, 0 * inf, 0 / 0, inf / inf, the square root of a negative
 * word, any NaN operand), and each is 0x7FC00000: an operand's sign and payload are never passed
 * on, the one difference from the hardware. These are the float runtime's helpers
 * (libieee32-runtime.a) as word functions, on the same bodies as the functions above.
 */
IEEE32_API uint32_t ieee32_fadd_u(uint32_t a, uint32_t b);
IEEE32_API uint32_t ieee32_fsub_u(uint32_t a, uint32_t b);
IEEE32_API uint32_t ieee32_fmul_u(uint32_t a, uint32_t b);
IEEE32_API uint32_t ieee32_fdiv_u(uint32_t a, uint32_t b);
IEEE32_API uint32_t ieee32_fsqrt_u(uint32_t x);

/* ---- Comparisons */

/*
 * Comparisons, 1 or 0, as in IEEE 754: a NaN operand makes every ordered comparison 0 (and
 * ieee32_unordered_u 1), +0 equals -0. a > b is ieee32_lt_u(b, a), a >= b ieee32_le_u(b, a).
 */
IEEE32_API int ieee32_eq_u(uint32_t a, uint32_t b);
IEEE32_API int ieee32_lt_u(uint32_t a, uint32_t b);
IEEE32_API int ieee32_le_u(uint32_t a, uint32_t b);
IEEE32_API int ieee32_unordered_u(uint32_t a, uint32_t b);

/* ---- Conversions between words and integers */

/*
 * y truncated toward zero to a signed 64-bit integer. NaN gives 0; values at or beyond 2^63
 * in magnitude, infinities included, saturate at INT64_MAX or INT64_MIN by sign (-2^63 is
 * exact).
 */
IEEE32_API int64_t ieee32_to_ll(uint32_t y);

/*
 * n rounded to the nearest binary32 word, ties to even. Always the IEEE 754 result; 0 gives
 * +0, and no integer gives an infinity.
 */
IEEE32_API uint32_t ll_to_ieee32(int64_t n);

/*
 * y truncated toward zero to a signed 32-bit integer (i), an unsigned 32-bit integer (u) or an
 * unsigned 64-bit integer (ull). NaN gives 0; values beyond the range, infinities included,
 * saturate at its ends; for the unsigned ones every negative value gives 0.
 */
IEEE32_API int32_t ieee32_to_i(uint32_t y);
IEEE32_API uint32_t ieee32_to_u(uint32_t y);
IEEE32_API uint64_t ieee32_to_ull(uint32_t y);

/* n rounded to the nearest binary32 word, ties to even: always the IEEE 754 result. */
IEEE32_API uint32_t i_to_ieee32(int32_t n);
IEEE32_API uint32_t u_to_ieee32(uint32_t n);
IEEE32_API uint32_t ull_to_ieee32(uint64_t n);

/* ---- Conversions between words and decimal text */

/*
 * Writes x as fixed-point decimal text into buf: an optional '-' (for every word with the sign
 * bit set, -0 included), the integer part zero-padded to at least max(min_width, 1) digits,
 * and, when frac_digits > 0, a '.' and exactly frac_digits fraction digits. frac_digits above
 * 18 is treated as 18. NaN is written "NaN", the infinities "Inf" and "-Inf".
 *
 * The digits are those of |x| * 10^n computed in binary32 (the product is rounded to 24 bits,
 * then 0.5 is added and the sum truncated), so only about seven significant digits follow x.
 * When that scaled value reaches 2^63, the integer part of |x| is written exactly instead and
 * the fraction digits come from the fractional part of |x| alone.
 *
 * Buffer: nothing is written at or beyond buf[size]; any text written is NUL-terminated.
 * Returns 0 for size 0 (buf untouched); size itself when the integer digits did not fit (the
 * buffer then holds the '-' and as many leading digits as fitted); otherwise strlen(buf). A
 * fraction cut short by the size is not signalled: the text is simply shorter. Nor is a cut
 * word: with size 3, Inf gives "In" and NaN "Na", each returning 2.
 */
IEEE32_API size_t ieee32_to_str(char *buf, size_t size, uint32_t x, uint16_t min_width, uint16_t frac_digits);

/*
 * Reads a decimal number from a NUL-terminated text: leading spaces (0x20 only), then one of
 * the words NaN, nan, Inf, inf, -Inf, -inf (as prefixes; what follows is not read), or an
 * optional '+' or '-', digits, and an optional '.' with digits ("5.", ".5" and "5" are
 * numbers; "." is not). No exponent part; reading stops at the first character that cannot
 * continue the number. A malformed text gives the canonical NaN 0x7FC00000, without a sign.
 *
 * The value is I + F * (1 / 10^k), each step rounded to binary32, with the sign set last, so it
 * is not always the nearest binary32 value (0.9 gives 0x3F666667, one above the nearest).
 * An integer part of any length is read exactly and rounded once: only from FLT_MAX plus half
 * a unit on is it the infinity of the text's sign. Fraction digits after the 18th are ignored.
 * Measured: within 1 unit in the last place of the nearest word up to 7 significant digits,
 * within 2 units for longer texts with up to 18 fraction digits.
 */
IEEE32_API uint32_t str_to_ieee32(const char *text);

/*
 * Exact text conversions.
 *
 * ieee32_from_chars reads a decimal number from [first, last) (no NUL needed, no leading
 * blanks): an optional '+' or '-'; "inf", "infinity", "nan" or "nan(" [A-Za-z0-9_]* ")" in any
 * case; or digits with an optional '.' (a digit before or after it) and an optional exponent,
 * 'e' or 'E' with an optional sign and at least one digit, of any size. Any number of digits.
 * The result is the binary32 word nearest to the text's exact value, ties to even, subnormals
 * included: the word strtof gives. A NaN is stored as 0x7FC00000.
 *  - ptr: one past the last character of the number (an 'e' without a digit is not taken).
 *  - ec IEEE32_OK: the word is stored in *value.
 *  - ec IEEE32_RESULT_OUT_OF_RANGE: a finite text whose value rounds to an infinity or to a
 *    zero; that rounded word (+-inf, or +-0) is stored, and ptr is as above.
 *  - ec IEEE32_INVALID_ARGUMENT: no number at first; ptr is first and *value is untouched.
 */
enum {
    IEEE32_OK = 0,
    IEEE32_INVALID_ARGUMENT = 1,
    IEEE32_RESULT_OUT_OF_RANGE = 2
};

typedef struct ieee32_from_chars_result {
    const char *ptr;
    int ec;
} ieee32_from_chars_result;

IEEE32_API ieee32_from_chars_result ieee32_from_chars(const char *first, const char *last, uint32_t *value);

/*
 * ieee32_to_chars writes the shortest text that ieee32_from_chars (or strtof) reads back as x,
 * digit for digit as C++'s std::to_chars(first, last, float) writes it: the fewest significant
 * digits, the nearest such text to x (a tie to the even digit), in fixed notation (integer-
 * valued words with all their exact digits) or scientific ("1e+10", "1.5e-05"), whichever is
 * shorter, fixed on a tie. A '-' for every word with the sign bit set; "inf", "nan" ("-nan").
 * Buffer rules as ieee32_to_str's: nothing at or beyond buf[size], always NUL-terminated, the
 * longest prefix that fits; returns 0 for size 0, size when the text was cut, else strlen(buf).
 * At most 14 characters and the NUL ("-3.4028235e+38").
 */
IEEE32_API size_t ieee32_to_chars(char *buf, size_t size, uint32_t x);

/*
 * ieee32_to_fixed and ieee32_to_scientific write x as printf's "%.*f" and "%.*e" with the
 * given precision do (glibc's text, digit for digit), correctly rounded from the exact value:
 * to nearest, a tie to the even digit. A '-' for every word with the sign bit set; "inf",
 * "nan". Buffer rules and return as ieee32_to_chars's. A fixed text has up to 39 integer
 * digits; scientific exponents have two digits (e-45 .. e+38).
 */
IEEE32_API size_t ieee32_to_fixed(char *buf, size_t size, uint32_t x, uint16_t precision);
IEEE32_API size_t ieee32_to_scientific(char *buf, size_t size, uint32_t x, uint16_t precision);

/*
 * ---- The math library
 * The functions of <math.h> on words. Unlike the functions above they take IEEE 754's
 * contract: a word with exponent field 0 is the subnormal f * 2^-149, results below 2^-126 are
 * the subnormals they round to, and the signs of zeros follow C's Annex F. Each is correctly
 * rounded to nearest, ties to even, for every input (checked on all 2^32 words, and on random
 * pairs for two arguments); NaN results are 0x7FC00000; errno is never set. The same functions
 * under the C library's names (expf, logf, ...) on float are in libieee32-math.a, to be linked
 * ahead of libm.
 */

/* -- Exponentials and hyperbolic functions */

/*
 * e^x, 2^x and 10^x. Specials in order: NaN gives the NaN; +inf gives +inf, -inf gives +0;
 * +-0 gives 1. Results are exact where the value is a word: 2^n for every integer n from -149
 * to 127, 10^n for n from 0 to 10. Overflow to +inf from x = 88.7228394 (0x42B17218), 128 and
 * 38.5318413 (0x421A209B); results are subnormal from x below -87.3365479 (0xC2AEAC50),
 * -126 and -37.9297829 (0xC217B819), and +0 from -103.972084 (0xC2CFF1B5), -150 (2^-150 is
 * a tie between 0 and the smallest subnormal, to the even zero) and -45.1545029 (0xC2349E36).
 */
IEEE32_API uint32_t ieee32_exp_u(uint32_t x);
IEEE32_API uint32_t ieee32_exp2_u(uint32_t x);
IEEE32_API uint32_t ieee32_exp10_u(uint32_t x);

/*
 * e^x - 1, without the cancellation near 0 (x itself for |x| < 2^-24). Specials in order: NaN
 * gives the NaN; -inf gives -1 (as does every x from -17.32868, 0xC18AA123, down); +inf gives
 * +inf (as does every x from 88.7228394 up); +-0 gives +-0.
 */
IEEE32_API uint32_t ieee32_expm1_u(uint32_t x);

/*
 * The hyperbolic sine, cosine and tangent. Specials in order: NaN gives the NaN; sinh(+-inf) is
 * +-inf, cosh(+-inf) +inf, tanh(+-inf) +-1; sinh(+-0) and tanh(+-0) are +-0, cosh(+-0) is 1.
 * sinh and tanh are odd and cosh even, bit for bit. sinh and cosh overflow from |x| = 89.4159927
 * (0x42B2D4FD); tanh is +-1 from |x| = 9.01091385 (0x41102CB4) on.
 */
IEEE32_API uint32_t ieee32_sinh_u(uint32_t x);
IEEE32_API uint32_t ieee32_cosh_u(uint32_t x);
IEEE32_API uint32_t ieee32_tanh_u(uint32_t x);

/* -- Logarithms, powers and roots */

/*
 * ln x, log2 x and log10 x. Specials in order: NaN gives the NaN; +-0 gives -inf; a negative x,
 * -inf included, gives the NaN; +inf gives +inf; 1 gives +0. Exact powers of 2 (log2) and of 10
 * (log10) give their exponents exactly.
 */
IEEE32_API uint32_t ieee32_log_u(uint32_t x);
IEEE32_API uint32_t ieee32_log2_u(uint32_t x);
IEEE32_API uint32_t ieee32_log10_u(uint32_t x);

/*
 * ln(1 + x), accurate for x near 0. Specials in order: NaN gives the NaN; +-0 gives x; -1 gives
 * -inf; x < -1, -inf included, gives the NaN; +inf gives +inf.
 */
IEEE32_API uint32_t ieee32_log1p_u(uint32_t x);

/*
 * The inverse hyperbolic functions. asinh: NaN gives the NaN; +-0 and +-inf give x (asinh is
 * odd). acosh: NaN gives the NaN; x < 1, -inf and the zeros included, gives the NaN; 1 gives +0;
 * +inf gives +inf. atanh: NaN gives the NaN; +-0 gives x; +-1 gives the infinity of x's sign;
 * |x| > 1, the infinities included, gives the NaN.
 */
IEEE32_API uint32_t ieee32_asinh_u(uint32_t x);
IEEE32_API uint32_t ieee32_acosh_u(uint32_t x);
IEEE32_API uint32_t ieee32_atanh_u(uint32_t x);

/*
 * The cube root, correctly rounded, subnormals included; odd, so cbrt(-0) is -0 and cbrt(-inf)
 * -inf; the cube root of an exact cube is exact; a NaN gives the NaN.
 */
IEEE32_API uint32_t ieee32_cbrt_u(uint32_t x);

/* -- Trigonometry */

/*
 * sin x. Specials in order: a NaN or an infinity gives the NaN; +-0 gives +-0 (every
 * |x| < 2^-12 gives x itself, subnormals included). Correctly rounded for every finite x, 1e38
 * as well as 1: the argument is reduced by pi/2 exactly.
 */
IEEE32_API uint32_t ieee32_sin_u(uint32_t x);

/*
 * cos x. Specials in order: a NaN or an infinity gives the NaN; +-0 gives 1 (every |x| < 2^-12
 * gives 1). Correctly rounded for every finite x.
 */
IEEE32_API uint32_t ieee32_cos_u(uint32_t x);

/*
 * tan x. Specials in order: a NaN or an infinity gives the NaN; +-0 gives +-0 (every
 * |x| < 2^-12 gives x). Correctly rounded for every finite x; no float lies near enough to an
 * odd multiple of pi/2 for the result to overflow (the largest is about 2^29).
 */
IEEE32_API uint32_t ieee32_tan_u(uint32_t x);

/*
 * sin x into *s and cos x into *c, from one reduction of x: the words that ieee32_sin_u and
 * ieee32_cos_u give.
 */
IEEE32_API void ieee32_sincos_u(uint32_t x, uint32_t *s, uint32_t *c);

/* -- Inverse trigonometric functions
 * atan: atan(+-0) = +-0; atan(+-inf) = +-pi/2 rounded (0x3FC90FDB with the sign).
 * atan2(y, x): the angle of the point (x, y), in [-pi, pi] as rounded (pi rounds up to
 * 0x40490FDB), with the sign of y, for every pair of signed zeros and infinities:
 *   atan2(+-0, -0) = +-pi        atan2(+-0, +0) = +-0
 *   atan2(+-0, x < 0) = +-pi     atan2(+-0, x > 0) = +-0
 *   atan2(y < 0, +-0) = -pi/2    atan2(y > 0, +-0) = pi/2
 *   atan2(+-y, -inf) = +-pi      atan2(+-y, +inf) = +-0        (finite y > 0)
 *   atan2(+-inf, x) = +-pi/2     (finite x)
 *   atan2(+-inf, -inf) = +-3pi/4 atan2(+-inf, +inf) = +-pi/4
 * asin: asin(+-0) = +-0; asin(+-1) = +-pi/2 rounded; |x| > 1 gives NaN.
 * acos: acos(1) = +0; acos(-1) = pi rounded; |x| > 1 gives NaN.
 */
IEEE32_API uint32_t ieee32_atan_u(uint32_t x);
IEEE32_API uint32_t ieee32_atan2_u(uint32_t y, uint32_t x);
IEEE32_API uint32_t ieee32_asin_u(uint32_t x);
IEEE32_API uint32_t ieee32_acos_u(uint32_t x);

/* -- Fused multiply-add and the exact functions */

/*
 * The functions below are exact: each result is the one its definition gives, with no
 * rounding but where a result falls among the subnormals (ldexp, scalbn) or has more than 24
 * bits (fma, fdim), and there one, correct rounding. Where C leaves a result unspecified they give what the library's
 * conversions give: NaN converts to 0 and an integer result beyond its type's range saturates.
 */

/*
 * The square root of x^2 + y^2, correctly rounded, with no overflow or underflow on the way:
 * an infinity only where the rounded result is one. An infinite operand gives +inf, even beside
 * a NaN; else a NaN gives the NaN; a zero operand gives the other's magnitude.
 */
IEEE32_API uint32_t ieee32_hypot_u(uint32_t x, uint32_t y);

/*
 * a * b + c, rounded once, to nearest, ties to even, subnormals included: also the correctly
 * rounded x * y + z that C code means when it contracts one. A NaN in any operand gives the
 * NaN, and so do inf * 0 and an infinite product beside the opposite infinity; an exact zero
 * result is +0, or -0 where the product and c are both -0.
 */
IEEE32_API uint32_t ieee32_fma_u(uint32_t a, uint32_t b, uint32_t c);

/*
 * x rounded to an integral word, keeping x's sign (floor of -0.5 is -1, ceil of -0.5 and trunc
 * of -0.25 are -0): floor toward -inf, ceil toward +inf, trunc toward 0, round to nearest with
 * halfway cases away from 0, rint and nearbyint to nearest with halfway cases to even (the one
 * rounding mode). +-0 and +-inf give x, a NaN the NaN.
 */
IEEE32_API uint32_t ieee32_floor_u(uint32_t x);
IEEE32_API uint32_t ieee32_ceil_u(uint32_t x);
IEEE32_API uint32_t ieee32_trunc_u(uint32_t x);
IEEE32_API uint32_t ieee32_round_u(uint32_t x);
IEEE32_API uint32_t ieee32_rint_u(uint32_t x);
IEEE32_API uint32_t ieee32_nearbyint_u(uint32_t x);

/*
 * x rounded to long or long long, halfway cases away from 0 (lround, llround) or to even
 * (lrint, llrint). NaN gives 0; a value whose rounding lies beyond the type's range, the
 * infinities included, saturates at LONG_MAX or LONG_MIN (LLONG_MAX, LLONG_MIN) by sign.
 */
IEEE32_API long ieee32_lround_u(uint32_t x);
IEEE32_API long long ieee32_llround_u(uint32_t x);
IEEE32_API long ieee32_lrint_u(uint32_t x);
IEEE32_API long long ieee32_llrint_u(uint32_t x);

/*
 * x's fraction, with x's sign, and in *integral its integral part, trunc(x): both exact. +-inf
 * gives +-0 and stores x; a NaN gives the NaN and stores it.
 */
IEEE32_API uint32_t ieee32_modf_u(uint32_t x, uint32_t *integral);

/*
 * x - n * y, exact, with n = x / y truncated toward 0 (fmod) or rounded to nearest with ties
 * to even (remainder, remquo); a zero result has x's sign. A NaN in either, an infinite x or a
 * zero y give the NaN; an infinite y (x finite) and a zero x (y not zero) give x. remquo stores
 * in *quo the low three bits of |n| with the sign of x / y (0 where the result is the NaN or x).
 */
IEEE32_API uint32_t ieee32_fmod_u(uint32_t x, uint32_t y);
IEEE32_API uint32_t ieee32_remainder_u(uint32_t x, uint32_t y);
IEEE32_API uint32_t ieee32_remquo_u(uint32_t x, uint32_t y, int *quo);

/*
 * frexp: the fraction f, 1/2 <= |f| < 1, with x = f * 2^*exponent; +-0 and +-inf give x and a
 * NaN the NaN, each storing 0. ldexp and scalbn: x * 2^n for any int n, exact but where the
 * result is subnormal (rounded to nearest, ties to even) or overflows (+-inf); +-0, +-inf give
 * x, a NaN the NaN.
 */
IEEE32_API uint32_t ieee32_frexp_u(uint32_t x, int *exponent);
IEEE32_API uint32_t ieee32_ldexp_u(uint32_t x, int n);
IEEE32_API uint32_t ieee32_scalbn_u(uint32_t x, int n);

/*
 * ilogb: the exponent floor(log2 |x|) as an int, subnormals included (-149 to 127); +-0 gives
 * IEEE32_ILOGB0, a NaN IEEE32_ILOGBNAN (both INT_MIN: one test tells a word without an
 * exponent), +-inf INT_MAX. (ilogbf of libieee32-math.a gives the FP_ILOGB0 and FP_ILOGBNAN of
 * the C library it was built for.) logb: the same exponent as a word; +-0 gives -inf, +-inf
 * +inf, a NaN the NaN.
 */
#define IEEE32_ILOGB0 (-2147483647 - 1)
#define IEEE32_ILOGBNAN (-2147483647 - 1)
IEEE32_API int ieee32_ilogb_u(uint32_t x);
IEEE32_API uint32_t ieee32_logb_u(uint32_t x);

/*
 * copysign: x's magnitude with y's sign bit (a zero's and a NaN's included); a NaN x gives the
 * NaN. fabsf's word function is ieee32_abs_u.
 */
IEEE32_API uint32_t ieee32_copysign_u(uint32_t x, uint32_t y);

/*
 * fmin and fmax: the smaller and the larger, -0 ordered below +0; where one operand is a NaN,
 * the other; where both are, the NaN. fdim: x - y, rounded, where x > y, else +0; a NaN in
 * either gives the NaN. nextafter: the word next to x toward y, y itself where x == y (so +0
 * toward -0 gives -0), the smallest subnormal of y's sign from a zero, +-inf from the largest
 * finite words; a NaN in either gives the NaN.
 */
IEEE32_API uint32_t ieee32_fmin_u(uint32_t x, uint32_t y);
IEEE32_API uint32_t ieee32_fmax_u(uint32_t x, uint32_t y);
IEEE32_API uint32_t ieee32_fdim_u(uint32_t x, uint32_t y);
IEEE32_API uint32_t ieee32_nextafter_u(uint32_t x, uint32_t y);

/*
 * ---- Native floats and words
 * A float and its word are the same 32 bits, copied, never converted (the library itself has
 * no floating point; these are for callers whose float is binary32).
 */
static inline uint32_t ieee32_word_of(float f) {
    uint32_t w;
    memcpy(&w, &f, sizeof w);
    return w;
}

static inline float ieee32_float_of(uint32_t w) {
    float f;
    memcpy(&f, &w, sizeof f);
    return f;
}

#ifdef __cplusplus
}
#endif

#endif
