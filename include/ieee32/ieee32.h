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
 *  - There is no subnormal arithmetic: a word with exponent field 0 and a non-zero fraction is
 *    read like any other finite word, with the hidden bit set, as +-(2^23 + f) * 2^-150, and a
 *    result below 2^-126 in magnitude becomes a zero (which one, each function says).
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

/* -- Logarithms, powers and roots */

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

/* -- Fused multiply-add and the exact functions */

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
