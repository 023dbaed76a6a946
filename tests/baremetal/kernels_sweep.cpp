// SPDX-License-Identifier: MIT
// The one-operand and integer kernels (src/arch/) against the C++ bodies they replace, on the
// emulated core, and the division's and the multiplication's kernels on constructed operands.
// The reciprocal and the square root take every significand (the root at an exponent field of
// each parity, its IEEE 754 word function every subnormal), every exponent field with the edge
// fractions and both signs, the edge words and a million random words; the 64-bit conversions
// every bit length with the values at and beside its ties and a million random integers of
// random bit lengths; the division every exponent distance and quotients within a few units of
// 2^-48 of a halfway point, the multiplication products next to halfway points, each under both
// contracts. A line per function, the first failure's operands after it; fails on any
// difference. The operations with a kernel are the build's (IEEE32_KERNEL_OPS, the kernel files'
// names).
#include <stdint.h>

#include <ieee32/ieee32.h>

#include "arith/div.hpp"
#include "arith/mul.hpp"
#include "arith/inv.hpp"
#include "arith/sqrt.hpp"
#include "convert/ll_to.hpp"
#include "convert/ull_to.hpp"
#include "support/edge_words.hpp"

extern "C" {
#include "check.h"
}

// The float runtime's division and multiplication (libieee32-runtime.a): the kernels where they
// hold IEEE 754's entries; sqrtf (libieee32-runtime-sqrtf.a), the square root's kernel where it
// has the C name.
extern "C" uint32_t __aeabi_fdiv(uint32_t, uint32_t);
extern "C" uint32_t __aeabi_fmul(uint32_t, uint32_t);
extern "C" float sqrtf(float);

namespace {

uint64_t state = 0xD1B54A32D192ED03u;

uint32_t next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<uint32_t>(state >> 32);
}

bool has_kernel(const char *op) {
    for (const char *list = IEEE32_KERNEL_OPS; *list != '\0';) {
        while (*list == ' ') ++list;
        const char *p = op;
        while (*p != '\0' && *p == *list) ++p, ++list;
        if (*p == '\0' && (*list == ' ' || *list == '\0')) return true;
        while (*list != ' ' && *list != '\0') ++list;
    }
    return false;
}

// The counts of one function, and the first failure: its operand words (a 64-bit integer as two)
// and both results.
struct Tally {
    const char *name;
    uint32_t checked = 0, failed = 0, first[4] = {};

    void add(uint32_t a, uint32_t b, uint32_t kernel, uint32_t body) {
        ++checked;
        if (kernel == body) return;
        if (failed++ == 0) first[0] = a, first[1] = b, first[2] = kernel, first[3] = body;
    }

    int report() const {
        char line[128];
        uint32_t at = 0;
        const auto put = [&](const char *s) {
            while (*s != '\0') line[at++] = *s++;
        };
        const auto decimal = [&](uint32_t n) {
            uint32_t scale = 1;
            while (n / scale >= 10) scale *= 10;
            for (; scale != 0; scale /= 10) line[at++] = static_cast<char>('0' + n / scale % 10);
        };
        put(name), put(": checked "), decimal(checked), put(", failed "), decimal(failed);
        if (failed != 0) {
            put("; first: operands, kernel, body");
            for (uint32_t w : first) {
                line[at++] = ' ';
                for (int shift = 28; shift >= 0; shift -= 4) line[at++] = "0123456789ABCDEF"[(w >> shift) & 15u];
            }
        }
        line[at++] = '\n';
        line[at] = '\0';
        emit(line);
        return failed != 0 ? 1 : 0;
    }
};

constexpr uint32_t random_count = 1000000;

// Every fraction at each of the given exponent fields, then every exponent field with the edge
// fractions and a random one, both signs, then the edge words and random words.
int sweep(const char *name, uint32_t (*kernel)(uint32_t), uint32_t (*body)(uint32_t), const uint32_t *fields,
          uint32_t field_count) {
    Tally tally{name};
    const auto check = [&](uint32_t x) { tally.add(x, 0, kernel(x), body(x)); };
    for (uint32_t k = 0; k < field_count; ++k)
        for (uint32_t f = 0; f < 1u << 23; ++f) check(fields[k] << 23 | f);
    for (uint32_t e = 0; e < 512; ++e) {
        const uint32_t w = e << 23;  // the sign and the exponent field
        for (uint32_t f : test::edge_fractions) check(w | f);
        check(w | (next() >> 9));
    }
    for (uint32_t i = 0; i < test::edge_word_count; ++i) check(test::edge_word(i));
    for (uint32_t i = 0; i < random_count; ++i) check(next());
    return tally.report();
}

uint32_t inv_body(uint32_t x) { return ieee32::op::inv(x); }
uint32_t sqrt_body(uint32_t x) { return ieee32::op::sqrt<ieee32::contract::Library>(x); }
uint32_t fsqrt_body(uint32_t x) { return ieee32::op::sqrt<ieee32::contract::Ieee>(x); }
uint32_t sqrtf_word(uint32_t x) { return __builtin_bit_cast(uint32_t, sqrtf(__builtin_bit_cast(float, x))); }
uint32_t div_body(uint32_t a, uint32_t b) { return ieee32::op::div<ieee32::contract::Library>(a, b); }
uint32_t fdiv_body(uint32_t a, uint32_t b) { return ieee32::op::div<ieee32::contract::Ieee>(a, b); }
uint32_t mul_body(uint32_t a, uint32_t b) { return ieee32::op::mul<ieee32::contract::Library>(a, b); }
uint32_t fmul_body(uint32_t a, uint32_t b) { return ieee32::op::mul<ieee32::contract::Ieee>(a, b); }

// A significand pair x, y (2^23 <= x, y < 2^24) whose quotient x' 2^23 / y, x' = x or 2x when
// x < y, lies r / 2yo units from a halfway point Q + 1/2, for the divisor's odd part yo
// (y = yo 2^k) and an odd r from -15 to 15: x' 2^(24 - k) - (2Q + 1) yo = r, that is
// x' = r 2^-(24 - k) modulo yo, the inverse powers of two by halving modulo yo, and x' is that
// residue plus the multiple of yo that puts it in [y, 2y). False where the x' found is odd and
// would need x = x' / 2.
bool near_tie(uint32_t &x, uint32_t &y) {
    y = 0x800000u | (next() >> 9);
    if (next() % 4 == 0) y &= ~0u << (next() % 24);  // trailing zeros now and then: a small yo
    uint32_t yo = y, k = 0;
    for (; yo % 2 == 0; yo /= 2) ++k;
    const auto r = static_cast<int32_t>(2 * (next() % 8) + 1) * (next() % 2 ? 1 : -1);
    uint32_t v = static_cast<uint32_t>(r % static_cast<int32_t>(yo) + static_cast<int32_t>(yo)) % yo;
    for (uint32_t i = k; i < 24; ++i) v = v % 2 == 0 ? v / 2 : v / 2 + yo / 2 + 1;  // v / 2 modulo yo
    const uint32_t xp = v + yo * ((1u << k) + (next() & ((1u << k) - 1)));  // in [y, 2y)
    if (xp < 1u << 24) {
        x = xp;
        return true;
    }
    x = xp / 2;
    return xp % 2 == 0;
}

// Products next to a halfway point, where a rounding on fewer than all the product's bits
// could go wrong: for an odd significand x and k = 24 or 23 dropped bits (those below the 24
// kept of a product from 2^47, or below it), y = (2^(k - 1) + r) / x modulo 2^k, made a
// significand by adding 2^k where it falls short, so that x y drops exactly half a unit plus r,
// for r from -8 to 8 (the ties among them). Where x y lies in the other binade, its dropped
// bits are near 0 or a quarter instead: pairs to check all the same. The inverse of x modulo
// 2^k comes from Newton's steps, each doubling the bits it is right in (x itself is, in 3).
int near_half_products(const char *name, uint32_t (*kernel)(uint32_t, uint32_t), uint32_t (*body)(uint32_t, uint32_t)) {
    Tally tally{name};
    for (uint32_t i = 0; i < 100000; ++i) {
        const uint32_t x = 0x800001u | (next() >> 9);
        const uint32_t k = 23 + next() % 2, mask = (1u << k) - 1;
        uint32_t inverse = x;  // right in 3 bits: x x = 1 modulo 8 for odd x
        for (int step = 0; step < 4; ++step) inverse *= 2 - x * inverse;
        const auto r = static_cast<int32_t>(next() % 17) - 8;
        uint32_t y = ((1u << (k - 1)) + static_cast<uint32_t>(r)) * inverse & mask;
        while (y < 0x800000u) y += 1u << k;
        if (y >= 0x1000000u) continue;
        const uint32_t ea = 64 + next() % 126, eb = 64 + next() % 126;  // results in range
        const uint32_t a = (next() & 0x80000000u) | ea << 23 | (x & 0x7FFFFFu);
        const uint32_t b = (next() & 0x80000000u) | eb << 23 | (y & 0x7FFFFFu);
        tally.add(a, b, kernel(a, b), body(a, b));
    }
    return tally.report();
}

// Constructed quotients: for each exponent distance d = ea - eb from -254 to 254 (fields 0 ..
// 254), pairs of random or near-halfway significands, signs random; then near-halfway quotients
// at random exponent fields, as far as both limits.
int quotients(const char *name, uint32_t (*kernel)(uint32_t, uint32_t), uint32_t (*body)(uint32_t, uint32_t)) {
    Tally tally{name};
    const auto check = [&](uint32_t ea, uint32_t x, uint32_t eb, uint32_t y) {
        const uint32_t a = (next() & 0x80000000u) | ea << 23 | (x & 0x7FFFFFu);
        const uint32_t b = (next() & 0x80000000u) | eb << 23 | (y & 0x7FFFFFu);
        tally.add(a, b, kernel(a, b), body(a, b));
    };
    for (int32_t d = -254; d <= 254; ++d)
        for (uint32_t i = 0; i < 64; ++i) {
            uint32_t x = 0x800000u | (next() >> 9), y = 0x800000u | (next() >> 9);
            if (i % 2 != 0) near_tie(x, y);
            const uint32_t low = d < 0 ? static_cast<uint32_t>(-d) : 0u;  // eb in [low, 254 - d]
            const uint32_t eb = low + next() % (255 - low - (d < 0 ? 0u : static_cast<uint32_t>(d)));
            const uint32_t ea = static_cast<uint32_t>(static_cast<int32_t>(eb) + d);
            check(ea, x, eb, y);
        }
    for (uint32_t i = 0; i < 200000; ++i) {
        uint32_t x, y;
        if (!near_tie(x, y)) continue;
        const uint32_t ea = next() % 255;
        check(ea, x, next() % 255, y);
    }
    return tally.report();
}

// The 64-bit conversions: at each bit length L from 1 to 64, the powers and all-ones, and from
// L = 25 on the values whose discarded bits, those below the 24 kept, are half a unit (a tie,
// the kept part even or odd), half less or more one, or one or none; negated too for the signed
// conversion, wherever the magnitude fits. Then random integers of random bit lengths and signs.
int integers() {
    Tally signed_tally{"ll_to_ieee32"}, unsigned_tally{"ull_to_ieee32"};
    const auto check = [&](uint64_t n) {
        const auto lo = static_cast<uint32_t>(n), hi = static_cast<uint32_t>(n >> 32);
        unsigned_tally.add(lo, hi, ull_to_ieee32(n), ieee32::op::ull_to(n));
        const auto s = static_cast<int64_t>(n);
        signed_tally.add(lo, hi, ll_to_ieee32(s), ieee32::op::ll_to(s));
        if (n == uint64_t{1} << 63) return;  // -n is n
        signed_tally.add(~lo + 1, ~hi + (lo == 0 ? 1 : 0), ll_to_ieee32(-s), ieee32::op::ll_to(-s));
    };
    check(0);
    for (uint32_t bits = 1; bits <= 64; ++bits) {
        const uint64_t top = uint64_t{1} << (bits - 1);
        check(top);
        check(top | (top - 1));
        if (bits <= 24) continue;
        const uint64_t half = uint64_t{1} << (bits - 25);  // half a unit of the 24 kept bits
        for (uint32_t i = 0; i < 64; ++i) {
            const uint64_t kept = top | ((uint64_t{next()} << 32 | next()) & (top - 1) & ~(2 * half - 1));
            const uint64_t below[] = {half, half - 1, half + 1, 1, 0, 2 * half - 1};
            for (uint64_t b : below) check(kept | (b & (2 * half - 1)));
        }
    }
    for (uint32_t i = 0; i < random_count; ++i) {
        const uint32_t bits = 1 + next() % 64;
        const uint64_t n = (uint64_t{next()} << 32 | next()) >> (64 - bits) | uint64_t{1} << (bits - 1);
        check(n);
    }
    return signed_tally.report() | unsigned_tally.report();
}

}  // namespace

// Called by run_checks() (kernels_check.cpp) after the two-operand kernels.
int run_sweeps() {
    int status = 0;
    if (has_kernel("inv")) {
        constexpr uint32_t fields[] = {127};
        status |= sweep("ieee32_inv_u", ieee32_inv_u, inv_body, fields, 1);
    }
    if (has_kernel("sqrt")) {
        constexpr uint32_t fields[] = {126, 127};
        status |= sweep("ieee32_sqrt_u", ieee32_sqrt_u, sqrt_body, fields, 2);
        // IEEE 754's entries, the same body but for the ladder's subnormal step: every
        // subnormal for the word function; the C name, the same instance assembled once more,
        // on the edge and random words alone.
        constexpr uint32_t subnormals[] = {0};
        status |= sweep("ieee32_fsqrt_u", ieee32_fsqrt_u, fsqrt_body, subnormals, 1);
        status |= sweep("sqrtf", sqrtf_word, fsqrt_body, subnormals, 0);
    }
    if (has_kernel("mul")) {
        status |= near_half_products("ieee32_mul_u, products next to halfway", ieee32_mul_u, mul_body);
        status |= near_half_products("__aeabi_fmul, products next to halfway", __aeabi_fmul, fmul_body);
    }
    if (has_kernel("div")) {
        status |= quotients("ieee32_div_u, constructed quotients", ieee32_div_u, div_body);
        status |= quotients("__aeabi_fdiv, constructed quotients", __aeabi_fdiv, fdiv_body);
    }
    if (has_kernel("ll_to")) status |= integers();
    return status;
}
