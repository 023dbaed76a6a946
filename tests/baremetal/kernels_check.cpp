// SPDX-License-Identifier: MIT
// The architecture kernels (src/arch/) against the C++ bodies they replace, on the emulated
// core: the library's functions against the bodies under the library's contract, and the float
// runtime's entries (the same kernels assembled with IEEE 754's contract) against the bodies
// under IEEE's. For each: the edge words' cross product (subnormal words among them),
// constructed pairs at each exponent distance, at ties and at the limits of the product and the
// quotient, and a million pairs from a random generator that favours close exponents and near
// cancellation. The operations with a kernel are the build's list (IEEE32_KERNEL_OPS, the files
// of src/arch/<architecture>/). Prints a line per function and fails on any difference.
#include <stdint.h>

#include <ieee32/ieee32.h>

#include "arith/add.hpp"
#include "arith/div.hpp"
#include "arith/mul.hpp"
#include "support/edge_words.hpp"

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

// Constructed pairs, for the paths that random words reach rarely: b's exponent field a given
// distance below a's (0 to 31, past the distance from which the sum is the major operand), with
// either sign and, half the time, a's fraction with its low bits changed (near cancellation);
// sums at ties (below); and for the product and the quotient, exponent fields at either limit
// (below) with significands of few bits half the time (exact ties).
uint32_t random_fraction() {
    const uint32_t f = next() & 0x7FFFFFu;
    return next() % 2 ? f : f & ~(0x7FFFFFu >> (next() % 24));
}

void aligned_pair(uint32_t i, uint32_t &a, uint32_t &b) {
    const uint32_t d = i % 32;
    const uint32_t e = d + next() % (255 - d);
    a = (next() & 0x80000000u) | e << 23 | random_fraction();
    const uint32_t f = next() % 2 ? random_fraction() : (a ^ (next() >> (8 + next() % 24))) & 0x7FFFFFu;
    b = (next() & 0x80000000u) | (e - d) << 23 | f;
}

// A sum or difference at or next to a tie: b's low d bits, those below a's last place (d from 1
// to 24), or d + 1 bits, below the last place of a sum that carried, are half of that place, or
// half with a low bit changed; a's fraction is all ones less a little half the time, so that
// the sum carries into the next exponent.
void tie_pair(uint32_t i, uint32_t &a, uint32_t &b) {
    const uint32_t d = 1 + i % 24;
    const uint32_t e = d + next() % (255 - d);
    const uint32_t fa = next() % 2 ? random_fraction() : 0x7FFFFFu - (next() & 0xFFu);
    a = (next() & 0x80000000u) | e << 23 | fa;
    const uint32_t place = d + next() % 2 > 24 ? 23 : d - 1 + next() % 2;  // one more after a carry
    const uint32_t half = 1u << place, low = (2 * half - 1) & ((next() % 3) << (next() % (place + 1)));
    const uint32_t sb = (0x800000u | next()) & ~(2 * half - 1) & 0xFFFFFFu;
    b = (next() & 0x80000000u) | (e - d) << 23 | ((sb | (half ^ low)) & 0x7FFFFFu);
}

// A sum that carries into the next exponent, with what lies below its last place (d + 1 bits,
// d from 1 to 23 the exponent distance) at half of that place, or half with the lowest bit
// set or clear: a's fraction all ones less a little, so that the significands' sum reaches
// the next power of two, and b's low d + 1 bits chosen against a's lowest. The lowest bit
// is the minor operand's last one, the sticky part's lowest set bit at every distance.
void carry_tie_pair(uint32_t i, uint32_t &a, uint32_t &b) {
    const uint32_t d = 1 + i % 23;
    const uint32_t e = d + 1 + next() % (253 - d);
    const uint32_t fa = 0x7FFFFFu - (next() & (0xFFu >> (next() % 8)));
    const uint32_t sign = next() & 0x80000000u;
    a = sign | e << 23 | fa;
    const uint32_t place = 1u << d, target = place + (next() % 3) - 1;
    const uint32_t mask = 2 * place - 1;
    const uint32_t low = (target - ((fa & 1) << d)) & mask;
    uint32_t sb = ((0x800000u | next()) & ~mask & 0xFFFFFFu) | low;
    if ((sb & 0x800000u) == 0) sb = 0x800000u | (sb & mask);
    b = (next() % 4 == 0 ? sign ^ 0x80000000u : sign) | (e - d) << 23 | (sb & 0x7FFFFFu);
}

// The product's exponent field less one, ea + eb - 128, or the quotient's, ea - eb + 126, from
// -27 to 3 (results from below half the smallest subnormal up to the normal range) and from 248
// to 256.
void limit_pair(uint32_t i, bool quotient, uint32_t &a, uint32_t &b) {
    const int32_t t = static_cast<int32_t>(i % 40) + (i % 40 < 31 ? -27 : 217);
    const int32_t ea = static_cast<int32_t>(next() % 255);
    const int32_t eb = quotient ? ea + 126 - t : t + 128 - ea;
    const uint32_t field = eb < 0 ? 0u : eb > 255 ? 255u : static_cast<uint32_t>(eb);
    a = (next() & 0x80000000u) | static_cast<uint32_t>(ea) << 23 | random_fraction();
    b = (next() & 0x80000000u) | field << 23 | random_fraction();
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

// Whether op is a word of the list: IEEE32_KERNEL_OPS, the operations with a kernel, or
// IEEE32_ENTRY_OPS, those whose kernel holds IEEE 754's entries.
bool in_list(const char *list, const char *op) {
    while (*list != '\0') {
        const char *p = op;
        while (*p != '\0' && *list == *p) ++list, ++p;
        if (*p == '\0' && (*list == ' ' || *list == '\0')) return true;
        while (*list != ' ' && *list != '\0') ++list;
        while (*list == ' ') ++list;
    }
    return false;
}

bool has_kernel(const char *op) { return in_list(IEEE32_KERNEL_OPS, op); }

struct Kernel {
    const char *op;  // the kernel's file, src/arch/<architecture>/<op>.S
    const char *name;
    uint32_t (*kernel)(uint32_t, uint32_t);
    uint32_t (*body)(uint32_t, uint32_t);
    bool quotient;
};

using ieee32::contract::Ieee;
using ieee32::contract::Library;

uint32_t add_body(uint32_t a, uint32_t b) { return ieee32::op::add<Library>(a, b); }
uint32_t sub_body(uint32_t a, uint32_t b) { return ieee32::op::sub<Library>(a, b); }
uint32_t mul_body(uint32_t a, uint32_t b) { return ieee32::op::mul<Library>(a, b); }
uint32_t div_body(uint32_t a, uint32_t b) { return ieee32::op::div<Library>(a, b); }
uint32_t fadd_body(uint32_t a, uint32_t b) { return ieee32::op::add<Ieee>(a, b); }
uint32_t fsub_body(uint32_t a, uint32_t b) { return ieee32::op::sub<Ieee>(a, b); }
uint32_t frsub_body(uint32_t a, uint32_t b) { return ieee32::op::sub<Ieee>(b, a); }
uint32_t fmul_body(uint32_t a, uint32_t b) { return ieee32::op::mul<Ieee>(a, b); }
uint32_t fdiv_body(uint32_t a, uint32_t b) { return ieee32::op::div<Ieee>(a, b); }

}  // namespace

int run_sweeps();  // kernels_sweep.cpp: the one-operand and integer kernels, constructed quotients

// The float runtime's entries (libieee32-runtime.a), words in core registers.
extern "C" uint32_t __aeabi_fadd(uint32_t, uint32_t);
extern "C" uint32_t __aeabi_fsub(uint32_t, uint32_t);
extern "C" uint32_t __aeabi_frsub(uint32_t, uint32_t);
extern "C" uint32_t __aeabi_fmul(uint32_t, uint32_t);
extern "C" uint32_t __aeabi_fdiv(uint32_t, uint32_t);

// The C++ paths that a kernel's IEEE entries leave for (src/runtime/<op>_exits.cpp), weak: linked
// only where the runtime's entry is the kernel, which references them; a C++ body does not.
extern "C" [[gnu::weak]] uint32_t __ieee32_fadd_small(uint32_t, uint32_t);
extern "C" [[gnu::weak]] uint32_t __ieee32_fmul_subnormal(uint32_t, uint32_t);
extern "C" [[gnu::weak]] uint32_t __ieee32_fdiv_subnormal(uint32_t, uint32_t);

namespace {

// Every kernel that holds IEEE 754's entries is the runtime's: its way out is in the image.
int runtime_takes_kernels() {
    const struct {
        const char *op, *entry;
        bool linked;
    } exits[] = {{"add", "__aeabi_fadd", __ieee32_fadd_small != nullptr},
                 {"mul", "__aeabi_fmul", __ieee32_fmul_subnormal != nullptr},
                 {"div", "__aeabi_fdiv", __ieee32_fdiv_subnormal != nullptr}};
    int status = 0;
    for (const auto &e : exits) {
        if (!in_list(IEEE32_ENTRY_OPS, e.op)) continue;
        emit(e.entry);
        emit(e.linked ? ": the kernel\n" : ": not the kernel, which holds IEEE 754's entries\n");
        status |= e.linked ? 0 : 1;
    }
    return status;
}

}  // namespace

extern "C" int run_checks(void) {
    const Kernel kernels[] = {
        {"add", "ieee32_add_u", ieee32_add_u, add_body, false},    {"add", "ieee32_sub_u", ieee32_sub_u, sub_body, false},
        {"add", "__aeabi_fadd", __aeabi_fadd, fadd_body, false},   {"add", "__aeabi_fsub", __aeabi_fsub, fsub_body, false},
        {"add", "__aeabi_frsub", __aeabi_frsub, frsub_body, false}, {"mul", "ieee32_mul_u", ieee32_mul_u, mul_body, false},
        {"mul", "__aeabi_fmul", __aeabi_fmul, fmul_body, false},   {"div", "ieee32_div_u", ieee32_div_u, div_body, true},
        {"div", "__aeabi_fdiv", __aeabi_fdiv, fdiv_body, true}};
    constexpr uint32_t random_pairs = 1000000, constructed_pairs = 200000;
    int status = 0;
    for (const Kernel &k : kernels) {
        if (!has_kernel(k.op)) continue;
        uint32_t checked = 0, failed = 0;
        const auto check = [&](uint32_t a, uint32_t b) {
            ++checked;
            failed += k.kernel(a, b) != k.body(a, b) ? 1u : 0u;
        };
        for (uint32_t i = 0; i < test::edge_word_count; ++i)
            for (uint32_t j = 0; j < test::edge_word_count; ++j) check(test::edge_word(i), test::edge_word(j));
        for (uint32_t i = 0; i < constructed_pairs; ++i) {
            uint32_t a, b;
            aligned_pair(i, a, b);
            check(a, b);
            tie_pair(i, a, b);
            check(a, b);
            carry_tie_pair(i, a, b);
            check(a, b);
            limit_pair(i, k.quotient, a, b);
            check(a, b);
        }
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
    return status | runtime_takes_kernels() | run_sweeps();
}
