// SPDX-License-Identifier: MIT
// The architecture kernels (src/arch/) against the C++ bodies they replace, on the emulated
// core: the edge words' cross product and a million pairs from a random walk that favours close
// exponents and near cancellation. Prints a line per function and fails on any difference.
#include <stdint.h>

#include <ieee32/ieee32.h>

#include "add.hpp"
#include "div.hpp"
#include "mul.hpp"
#include "sub.hpp"

extern "C" {
#include "check.h"
}

namespace {

uint64_t state = 0x9E3779B97F4A7C15u;

uint32_t next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<uint32_t>(state >> 32);
}

constexpr uint32_t edge_exponents[] = {0, 1, 2, 126, 127, 150, 253, 254, 255};
constexpr uint32_t edge_fractions[] = {0, 1, 0x400000, 0x7FFFFE, 0x7FFFFF};
constexpr uint32_t edge_count = 9 * 5 * 2;

uint32_t edge(uint32_t i) {
    return (i & 1) << 31 | edge_exponents[i / 10] << 23 | edge_fractions[(i / 2) % 5];
}

// The second operand: within 27 exponent fields of the first, or its negation with low bits
// changed (cancellation), or any word. (For the product, the first two reach both limits and
// the ties of significands with few bits.)
uint32_t partner(uint32_t a) {
    const uint32_t kind = next() % 8;
    if (kind < 4) {
        const int32_t e = static_cast<int32_t>((a >> 23) & 0xFF) + static_cast<int32_t>(next() % 55) - 27;
        const uint32_t field = e < 0 ? 0u : e > 254 ? 254u : static_cast<uint32_t>(e);
        return (next() & 0x80000000u) | field << 23 | (next() & 0x7FFFFFu);
    }
    if (kind < 6) return a ^ 0x80000000u ^ (next() >> (8 + next() % 24));
    return next();
}

char *put_number(char *out, uint32_t n) {
    char digits[10];
    uint32_t k = 0;
    do {
        digits[k++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    while (k > 0) *out++ = digits[--k];
    return out;
}

struct Kernel {
    const char *name;
    uint32_t (*kernel)(uint32_t, uint32_t);
    uint32_t (*body)(uint32_t, uint32_t);
};

uint32_t add_body(uint32_t a, uint32_t b) { return ieee32::op::add(a, b); }
uint32_t sub_body(uint32_t a, uint32_t b) { return ieee32::op::sub(a, b); }
uint32_t mul_body(uint32_t a, uint32_t b) { return ieee32::op::mul(a, b); }
uint32_t div_body(uint32_t a, uint32_t b) { return ieee32::op::div(a, b); }

}  // namespace

extern "C" int run_checks(void) {
    const Kernel kernels[] = {{"ieee32_add_u", ieee32_add_u, add_body}, {"ieee32_sub_u", ieee32_sub_u, sub_body},
                              {"ieee32_mul_u", ieee32_mul_u, mul_body},
                              {"ieee32_div_u", ieee32_div_u, div_body}};
    constexpr uint32_t random_pairs = 1000000;
    int status = 0;
    for (const Kernel &k : kernels) {
        uint32_t checked = 0, failed = 0;
        const auto check = [&](uint32_t a, uint32_t b) {
            ++checked;
            failed += k.kernel(a, b) != k.body(a, b) ? 1u : 0u;
        };
        for (uint32_t i = 0; i < edge_count; ++i)
            for (uint32_t j = 0; j < edge_count; ++j) check(edge(i), edge(j));
        for (uint32_t i = 0; i < random_pairs; ++i) {
            const uint32_t a = next();
            check(a, partner(a));
        }
        char line[96];
        char *out = line;
        for (const char *s = k.name; *s != '\0';) *out++ = *s++;
        for (const char *s = ": checked "; *s != '\0';) *out++ = *s++;
        out = put_number(out, checked);
        for (const char *s = ", failed "; *s != '\0';) *out++ = *s++;
        out = put_number(out, failed);
        *out++ = '\n';
        *out = '\0';
        emit(line);
        status |= failed != 0 ? 1 : 0;
    }
    return status;
}
