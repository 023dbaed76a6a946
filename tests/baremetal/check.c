/* SPDX-License-Identifier: MIT */
/* Every library function over a fixed set of inputs, one line per call with the inputs and the
 * result in hex (texts as they are). Built for the host and for bare-metal Cortex-M images run
 * under qemu-system-arm; CI compares the two outputs line by line, so any difference between
 * the host's results and the core's shows up. The output goes through emit(), which each build
 * supplies. C99, 32-bit arithmetic for the generator, no C library beyond strlen. */
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <ieee32/ieee32.h>

#include "check.h"

static char line[160];
static size_t at;

static void put(const char *s) {
    while (*s && at + 1 < sizeof line) line[at++] = *s++;
}

static void put_hex(uint32_t w) {
    char text[9];
    for (int i = 7; i >= 0; --i) {
        text[i] = "0123456789ABCDEF"[w & 15u];
        w >>= 4;
    }
    text[8] = '\0';
    put(text);
}

static void put_hex64(int64_t n) {
    const uint64_t u = (uint64_t)n;
    put_hex((uint32_t)(u >> 32));
    put_hex((uint32_t)u);
}

static void end_line(void) {
    line[at++] = '\n';
    line[at] = '\0';
    emit(line);
    at = 0;
}

/* xorshift32: the same sequence on every machine. */
static uint32_t state = 2463534242u;
static uint32_t next(void) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

/* Exponent fields, fractions and signs whose cross product holds the words where the functions
 * change behaviour: zeros, exponent field 0, the ends of the normal range, the infinities and
 * the NaNs. */
static const uint32_t exponents[] = {0, 1, 2, 126, 127, 150, 190, 253, 254, 255};
static const uint32_t fractions[] = {0, 1, 0x400000, 0x7FFFFE, 0x7FFFFF};
#define EDGE_COUNT (2 * 10 * 5)
static uint32_t edges[EDGE_COUNT];

/* A random word with a random exponent field, a quarter of them near 127. */
static uint32_t random_word(void) {
    const uint32_t r = next();
    const uint32_t e = (r & 3u) == 0 ? 112u + (next() & 31u) : next() & 255u;
    return (r & 0x80000000u) | (e << 23) | (next() & 0x7FFFFFu);
}

static void check_binary(const char *name, uint32_t (*f)(uint32_t, uint32_t), uint32_t a, uint32_t b) {
    put(name);
    put(" ");
    put_hex(a);
    put(" ");
    put_hex(b);
    put(" ");
    put_hex(f(a, b));
    end_line();
}

static void check_ordering(uint32_t a, uint32_t b) {
    put("cmp ");
    put_hex(a);
    put(" ");
    put_hex(b);
    put(" ");
    put_hex((uint32_t)(ieee32_eq_u(a, b) | ieee32_lt_u(a, b) << 1 | ieee32_le_u(a, b) << 2 | ieee32_unordered_u(a, b) << 3));
    end_line();
}

static void check_word(uint32_t x) {
    static const uint16_t shapes[][2] = {{3, 5}, {0, 0}, {1, 18}, {20, 2}};
    static const size_t sizes[] = {64, 7, 1};
    char text[64];
    put("inv ");
    put_hex(x);
    put(" ");
    put_hex(ieee32_inv_u(x));
    end_line();
    put("to_ll ");
    put_hex(x);
    put(" ");
    put_hex64(ieee32_to_ll(x));
    end_line();
    put("one ");
    put_hex(x);
    put(" sqrt ");
    put_hex(ieee32_sqrt_u(x));
    put(" neg ");
    put_hex(ieee32_neg_u(x));
    put(" abs ");
    put_hex(ieee32_abs_u(x));
    put(" i ");
    put_hex((uint32_t)ieee32_to_i(x));
    put(" u ");
    put_hex(ieee32_to_u(x));
    put(" ull ");
    put_hex64((int64_t)ieee32_to_ull(x));
    put(" from ");
    put_hex(i_to_ieee32((int32_t)x));
    put(" ");
    put_hex(u_to_ieee32(x));
    end_line();
    {
        /* The exact formatters, and the shortest text read back by the exact reader. */
        uint32_t back = 0;
        const size_t n = ieee32_to_chars(text, sizeof text, x);
        const ieee32_from_chars_result r = ieee32_from_chars(text, text + n, &back);
        put("to_chars ");
        put_hex(x);
        put(" [");
        put(text);
        put("] ");
        put_hex(back);
        put(" ");
        put_hex((uint32_t)(r.ptr - text));
        put(" ");
        put_hex((uint32_t)r.ec);
        end_line();
        put("to_fixed ");
        put_hex(x);
        put(" ");
        put_hex((uint32_t)ieee32_to_fixed(text, sizeof text, x, 3));
        put(" [");
        put(text);
        put("]");
        end_line();
        put("to_scientific ");
        put_hex(x);
        put(" ");
        put_hex((uint32_t)ieee32_to_scientific(text, sizeof text, x, 9));
        put(" [");
        put(text);
        put("]");
        end_line();
    }
    for (size_t s = 0; s < sizeof shapes / sizeof shapes[0]; ++s) {
        for (size_t z = 0; z < sizeof sizes / sizeof sizes[0]; ++z) {
            const size_t n = ieee32_to_str(text, sizes[z], x, shapes[s][0], shapes[s][1]);
            put("to_str ");
            put_hex(x);
            put(" ");
            put_hex(shapes[s][0]);
            put(" ");
            put_hex(shapes[s][1]);
            put(" ");
            put_hex((uint32_t)sizes[z]);
            put(" ");
            put_hex((uint32_t)n);
            put(" [");
            put(text);
            put("] ");
            put_hex(str_to_ieee32(text));
            end_line();
        }
    }
}

static void check_integer(int64_t n) {
    put("ll_to ");
    put_hex64(n);
    put(" ");
    put_hex(ll_to_ieee32(n));
    put(" ");
    put_hex(ull_to_ieee32((uint64_t)n));
    end_line();
}

static void check_text(const char *text) {
    put("str_to [");
    put(text);
    put("] ");
    put_hex(str_to_ieee32(text));
    {
        uint32_t w = 0;
        const ieee32_from_chars_result r = ieee32_from_chars(text, text + strlen(text), &w);
        put(" from_chars ");
        put_hex(w);
        put(" ");
        put_hex((uint32_t)(r.ptr - text));
        put(" ");
        put_hex((uint32_t)r.ec);
    }
    end_line();
}

/* The math library's word functions (IEEE 754's contract): each over the edge words and random
 * words, the two-argument ones over the edge words against a sample of them and random pairs. */
static void check_unary(const char *name, uint32_t (*f)(uint32_t), uint32_t x) {
    put(name);
    put(" ");
    put_hex(x);
    put(" ");
    put_hex(f(x));
    end_line();
}

/* The logarithms and inverse hyperbolic functions. */
static void check_logarithms(uint32_t x) {
    check_unary("log", ieee32_log_u, x);
    check_unary("log2", ieee32_log2_u, x);
    check_unary("log10", ieee32_log10_u, x);
    check_unary("log1p", ieee32_log1p_u, x);
    check_unary("asinh", ieee32_asinh_u, x);
    check_unary("acosh", ieee32_acosh_u, x);
    check_unary("atanh", ieee32_atanh_u, x);
}

static void check_integer_result(const char *name, int64_t n, uint32_t x) {
    put(name);
    put(" ");
    put_hex(x);
    put(" ");
    put_hex64(n);
    end_line();
}

/* long is 32 bits on the cores and 64 on the host: the 64-bit results saturated at 32 bits are
 * the cores' (saturation at the wider range, then at the narrower, is the narrower's). */
static int64_t as_32_bit(int64_t n) { return n > INT32_MAX ? INT32_MAX : n < INT32_MIN ? INT32_MIN : n; }

static void check_math_word(uint32_t x) {
    static const int scales[] = {-300, -150, -149, -126, -1, 0, 1, 127, 254, 277, 2147483647, -2147483647 - 1};
    uint32_t part = 0;
    int n = 0;
    check_unary("cbrt", ieee32_cbrt_u, x);
    check_unary("floor", ieee32_floor_u, x);
    check_unary("ceil", ieee32_ceil_u, x);
    check_unary("trunc", ieee32_trunc_u, x);
    check_unary("round", ieee32_round_u, x);
    check_unary("rint", ieee32_rint_u, x);
    check_unary("nearbyint", ieee32_nearbyint_u, x);
    check_unary("logb", ieee32_logb_u, x);
    check_integer_result("lround", as_32_bit(ieee32_lround_u(x)), x);
    check_integer_result("llround", ieee32_llround_u(x), x);
    check_integer_result("lrint", as_32_bit(ieee32_lrint_u(x)), x);
    check_integer_result("llrint", ieee32_llrint_u(x), x);
    check_integer_result("ilogb", ieee32_ilogb_u(x), x);
    put("modf ");
    put_hex(x);
    put(" ");
    put_hex(ieee32_modf_u(x, &part));
    put(" ");
    put_hex(part);
    end_line();
    put("frexp ");
    put_hex(x);
    put(" ");
    put_hex(ieee32_frexp_u(x, &n));
    put(" ");
    put_hex((uint32_t)n);
    end_line();
    put("ldexp ");
    put_hex(x);
    for (size_t i = 0; i < sizeof scales / sizeof scales[0]; ++i) {
        put(" ");
        put_hex(ieee32_ldexp_u(x, scales[i]));
    }
    put(" ");
    put_hex(ieee32_scalbn_u(x, (int)(next() % 601u) - 300));
    end_line();
}

static void check_math_pair(uint32_t x, uint32_t y) {
    int quo = 0;
    check_binary("fmod", ieee32_fmod_u, x, y);
    check_binary("remainder", ieee32_remainder_u, x, y);
    put("remquo ");
    put_hex(x);
    put(" ");
    put_hex(y);
    put(" ");
    put_hex(ieee32_remquo_u(x, y, &quo));
    put(" ");
    put_hex((uint32_t)quo);
    end_line();
    check_binary("fmin", ieee32_fmin_u, x, y);
    check_binary("fmax", ieee32_fmax_u, x, y);
    check_binary("fdim", ieee32_fdim_u, x, y);
    check_binary("nextafter", ieee32_nextafter_u, x, y);
    check_binary("copysign", ieee32_copysign_u, x, y);
    check_binary("hypot", ieee32_hypot_u, x, y);
}

/* a * b + c with c the product's neighbourhood: the rounded product negated (cancellation),
 * near it in size, or an edge word. */
static void check_fma(uint32_t a, uint32_t b, uint32_t c) {
    put("fma ");
    put_hex(a);
    put(" ");
    put_hex(b);
    put(" ");
    put_hex(c);
    put(" ");
    put_hex(ieee32_fma_u(a, b, c));
    end_line();
}

/* The inverse trigonometric functions, atan2 among the pairs below. */
static void check_inverse_trigonometry(uint32_t x) {
    check_unary("atan", ieee32_atan_u, x);
    check_unary("asin", ieee32_asin_u, x);
    check_unary("acos", ieee32_acos_u, x);
}

/* The exponentials and hyperbolic functions, over the edge words, then random words, three in
 * four with an exponent field from 100 to 134, where their main paths lie. */
static void check_exponentials(uint32_t x) {
    check_unary("exp", ieee32_exp_u, x);
    check_unary("exp2", ieee32_exp2_u, x);
    check_unary("exp10", ieee32_exp10_u, x);
    check_unary("expm1", ieee32_expm1_u, x);
    check_unary("sinh", ieee32_sinh_u, x);
    check_unary("cosh", ieee32_cosh_u, x);
    check_unary("tanh", ieee32_tanh_u, x);
}

static void run_math_checks(void) {
    for (size_t i = 0; i < EDGE_COUNT; ++i) {
        check_math_word(edges[i]);
        for (size_t j = 0; j < EDGE_COUNT; j += 3) check_math_pair(edges[i], edges[j]);
    }
    for (int i = 0; i < 2000; ++i) {
        const uint32_t x = random_word();
        /* The partner near x's exponent half the time: remainders of small quotients, neighbours. */
        const uint32_t y = (next() & 1u) ? random_word()
                                         : (x & 0xFF800000u) + ((next() & 15u) << 23) - (8u << 23) + (next() & 0x7FFFFFu);
        check_math_word(x);
        check_math_pair(x, y);
        check_fma(x, y, ieee32_mul_u(x, y) ^ 0x80000000u);
        check_fma(x, y, (ieee32_mul_u(x, y) & 0xFF800000u) + ((next() & 63u) << 23) - (32u << 23) + (next() & 0x7FFFFFu));
        check_fma(x, y, edges[next() % EDGE_COUNT]);
    }
    for (size_t i = 0; i < EDGE_COUNT; ++i) {
        for (size_t j = 0; j < EDGE_COUNT; j += 7) {
            for (size_t k = 0; k < EDGE_COUNT; k += 11) check_fma(edges[i], edges[j], edges[k]);
        }
    }
    for (size_t i = 0; i < EDGE_COUNT; ++i) check_exponentials(edges[i]);
    for (int i = 0; i < 3000; ++i) {
        const uint32_t r = next();
        const uint32_t x = (r & 3u) == 0 ? random_word() : (r & 0x80000000u) | ((100u + next() % 35u) << 23) | (next() & 0x7FFFFFu);
        check_exponentials(x);
    }
}

/* sin, cos, tan and sincos of one word. */
static void check_trigonometry(uint32_t x) {
    uint32_t s = 0, c = 0;
    ieee32_sincos_u(x, &s, &c);
    put("trig ");
    put_hex(x);
    put(" ");
    put_hex(ieee32_sin_u(x));
    put(" ");
    put_hex(ieee32_cos_u(x));
    put(" ");
    put_hex(ieee32_tan_u(x));
    put(" ");
    put_hex(s);
    put(" ");
    put_hex(c);
    end_line();
}

/* Each math function over the edge words, then over random words: a third of them with
 * exponent fields 112 to 143 (magnitudes 2^-15 to 2^17, where real code's arguments lie), the
 * rest of any size. */
static void check_trigonometry_words(void) {
    for (size_t i = 0; i < EDGE_COUNT; ++i) check_trigonometry(edges[i]);
    for (int i = 0; i < 3000; ++i) {
        uint32_t x = random_word();
        if (i % 3 == 0) x = (x & 0x807FFFFFu) | ((112u + (next() & 31u)) << 23);
        check_trigonometry(x);
    }
}

int run_checks(void) {
    size_t count = 0;
    for (uint32_t sign = 0; sign < 2; ++sign)
        for (size_t e = 0; e < 10; ++e)
            for (size_t f = 0; f < 5; ++f) edges[count++] = (sign << 31) | (exponents[e] << 23) | fractions[f];

    for (size_t i = 0; i < EDGE_COUNT; ++i) {
        for (size_t j = 0; j < EDGE_COUNT; ++j) {
            check_binary("add", ieee32_add_u, edges[i], edges[j]);
            check_binary("sub", ieee32_sub_u, edges[i], edges[j]);
            check_binary("mul", ieee32_mul_u, edges[i], edges[j]);
            check_binary("div", ieee32_div_u, edges[i], edges[j]);
            check_ordering(edges[i], edges[j]);
        }
        check_word(edges[i]);
    }
    for (int i = 0; i < 3000; ++i) {
        const uint32_t a = random_word();
        /* The partner near a's exponent half the time, so that sums do not just return a. */
        const uint32_t b = (next() & 1u) ? random_word()
                                         : (a & 0xFF800000u) + ((next() & 15u) << 23) - (8u << 23) + (next() & 0x7FFFFFu);
        check_binary("add", ieee32_add_u, a, b);
        check_binary("sub", ieee32_sub_u, a, b);
        check_binary("mul", ieee32_mul_u, a, b);
        check_binary("div", ieee32_div_u, a, b);
        check_ordering(a, b);
        check_word(a);
        const uint32_t bits = 1 + next() % 63u;
        const uint64_t magnitude = ((((uint64_t)next() << 32) | next()) >> (64 - bits)) | ((uint64_t)1 << (bits - 1));
        check_integer((next() & 1u) ? (int64_t)(0 - magnitude) : (int64_t)magnitude);
    }
    /* The math functions: the edge words and their cross product, then random words (half of
     * them in [-1, 1], the domain of asin and acos) and pairs near each other's exponent. */
    for (size_t i = 0; i < EDGE_COUNT; ++i) {
        for (size_t j = 0; j < EDGE_COUNT; ++j) check_binary("atan2", ieee32_atan2_u, edges[i], edges[j]);
        check_inverse_trigonometry(edges[i]);
    }
    for (int i = 0; i < 3000; ++i) {
        const uint32_t a = (next() & 1u) ? random_word() : (next() & 0x80000000u) | ((100u + next() % 27u) << 23) | (next() & 0x7FFFFFu);
        const uint32_t b = (next() & 1u) ? random_word()
                                         : (a & 0xFF800000u) + ((next() & 31u) << 23) - (16u << 23) + (next() & 0x7FFFFFu);
        check_inverse_trigonometry(a);
        check_binary("atan2", ieee32_atan2_u, a, b);
    }
    static const int64_t integers[] = {0, 1, -1, 16777216, 16777217, -16777219, INT64_MAX, INT64_MIN,
                                       INT64_MAX - 1, 0x4000008000000000, -0x4000018000000001};
    for (size_t i = 0; i < sizeof integers / sizeof integers[0]; ++i) check_integer(integers[i]);
    /* The math functions: the edge words, words near 1 (the logarithms' near-1 range and
     * acosh's), and a few thousand random words. */
    for (size_t i = 0; i < EDGE_COUNT; ++i) check_logarithms(edges[i]);
    for (uint32_t i = 0; i < 64; ++i) {
        check_logarithms(0x3F7E0000u + i * 0x1001u);
        check_logarithms(0x3F800001u + i * 0x0101u);
    }
    for (int i = 0; i < 3000; ++i) check_logarithms(random_word());
    static const char *const texts[] = {
        "", " ", ".", "-", "+", "5.", ".5", "-.5", "+3.25", "   42", "\t1", "1e5", "0x10",
        "NaN", "nan", "-nan", "Inf", "-inf", "Infinity", "infinite", "0.9", "0.2", "000.20000",
        "-0", "-0.0", "16777217", "9223372036854775807", "9223372036854775808",
        "123456789012345678901234567890", "340282366920938463463374607431768211456",
        "0.000000000000000000001", "1.000000000000000000001", "999999999999999999.999999999999999999",
        "3.14159265358979323846", "-003.14150", "340282346638528859811704183484516925440",
        "340282356779733661637539395458142568448", "1.5e3", "-2.5E-3", "3.4028235e38", "1e39", "1e-45",
        "1.1754942e-38", "7.0064923216240853546186479164495806564013097093825788587853414194e-46",
        "nan(12)", "5e+", "1e99999999999999999999",
    };
    for (size_t i = 0; i < sizeof texts / sizeof texts[0]; ++i) check_text(texts[i]);
    run_math_checks();
    check_trigonometry_words();
    put("end");
    end_line();
    return 0;
}
