// SPDX-License-Identifier: MIT
// Calls one library function (or one peer: compiler-rt's __addsf3, __mulsf3, __divsf3, and
// peer_from_chars, peer_strtof, peer_snprintf) over both operand sets, for instruction counts under callgrind:
//   valgrind --tool=callgrind --toggle-collect=FUNCTION ieee32_bench_count FUNCTION [ROUNDS [SET]]
// collects only inside FUNCTION; its total divided by the printed number of calls is the
// count per call.
#include <bit>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ieee32/ieee32.h"
#include "operands.hpp"

extern "C" float __addsf3(float, float);
extern "C" float __mulsf3(float, float);
extern "C" float __divsf3(float, float);

namespace {
float as_float(uint32_t w) { return std::bit_cast<float>(w); }
}  // namespace

// The text peers behind one named function each, so that callgrind can collect exactly their
// calls (--toggle-collect=peer_from_chars and so on) with everything they call.
extern "C" __attribute__((noinline)) uint32_t peer_from_chars(const std::string &text) {
    float f = 0;
    std::from_chars(text.data(), text.data() + text.size(), f);
    return std::bit_cast<uint32_t>(f);
}
extern "C" __attribute__((noinline)) uint32_t peer_strtof(const std::string &text) {
    return std::bit_cast<uint32_t>(std::strtof(text.c_str(), nullptr));
}
extern "C" __attribute__((noinline)) int peer_snprintf(char *text, size_t size, uint32_t x) {
    return std::snprintf(text, size, "%.5f", static_cast<double>(as_float(x)));
}

int main(int argc, char **argv) {
    const std::string function = argc > 1 ? argv[1] : "";
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 4;
    const std::string only = argc > 3 ? argv[3] : "";  // "normal" or "realistic": one set
    volatile uint32_t sink32 = 0;
    volatile int64_t sink64 = 0;
    char text[64];
    size_t calls = 0;
    for (bench::Set set : {bench::Set::normal, bench::Set::realistic}) {
        if (!only.empty() && only != bench::name(set)) continue;
        const auto a = bench::words(set, 1), b = bench::words(set, 2), y = bench::words(set, 4);
        const auto n = bench::integers(set);
        // The texts are made only when they are needed: formatting them calls into the other
        // functions, whose counts they would inflate.
        std::vector<std::string> texts;
        const bool parsing = function == "str_to_ieee32" || function == "peer_from_chars" || function == "peer_strtof";
        for (uint32_t w : parsing ? y : std::vector<uint32_t>{}) {
            char t[64];
            ieee32_to_str(t, sizeof t, w, 3, 5);
            texts.emplace_back(t);
        }
        for (int r = 0; r < rounds; ++r) {
            for (size_t i = 0; i < bench::count; ++i) {
                if (function == "ieee32_add_u") sink32 = ieee32_add_u(a[i], b[i]);
                else if (function == "ieee32_mul_u") sink32 = ieee32_mul_u(a[i], b[i]);
                else if (function == "ieee32_inv_u") sink32 = ieee32_inv_u(a[i]);
                else if (function == "ieee32_to_ll") sink64 = ieee32_to_ll(a[i]);
                else if (function == "ll_to_ieee32") sink32 = ll_to_ieee32(n[i]);
                else if (function == "ieee32_to_str") sink64 = static_cast<int64_t>(ieee32_to_str(text, sizeof text, y[i], 3, 5));
                else if (function == "str_to_ieee32") sink32 = str_to_ieee32(texts[i].c_str());
                else if (function == "peer_from_chars") sink32 = peer_from_chars(texts[i]);
                else if (function == "peer_strtof") sink32 = peer_strtof(texts[i]);
                else if (function == "peer_snprintf") sink64 = peer_snprintf(text, sizeof text, y[i]);
                else if (function == "__addsf3") sink32 = std::bit_cast<uint32_t>(__addsf3(as_float(a[i]), as_float(b[i])));
                else if (function == "__mulsf3") sink32 = std::bit_cast<uint32_t>(__mulsf3(as_float(a[i]), as_float(b[i])));
                else if (function == "__divsf3") sink32 = std::bit_cast<uint32_t>(__divsf3(1.0f, as_float(a[i])));
                else {
                    std::fprintf(stderr, "usage: %s FUNCTION [ROUNDS]\n", argv[0]);
                    return 2;
                }
            }
            calls += bench::count;
        }
    }
    std::printf("calls: %zu\n", calls);
    return 0;
}
