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

/* ---- The math library's word functions */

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
static void check_math(void) {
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
    static const int64_t integers[] = {0, 1, -1, 16777216, 16777217, -16777219, INT64_MAX, INT64_MIN,
                                       INT64_MAX - 1, 0x4000008000000000, -0x4000018000000001};
    for (size_t i = 0; i < sizeof integers / sizeof integers[0]; ++i) check_integer(integers[i]);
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
    check_math();
    put("end");
    end_line();
    return 0;
}
