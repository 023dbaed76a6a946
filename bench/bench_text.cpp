// SPDX-License-Identifier: MIT
// Text conversions: str_to_ieee32 beside strtof and std::from_chars<float>, and ieee32_to_str
// beside snprintf("%.5f"), std::to_chars(fixed, 5) and the snprintf call that lays out its
// digits, timed alone. Texts are the formatter's own ("-003.14150"). Then the exact pair beside
// std::from_chars, strtof, std::to_chars and snprintf("%.6f").
#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ieee32/ieee32.h"
#include "operands.hpp"

namespace {

using bench::Set;

// The formatter's own texts of the set's words ("-003.14150").
std::vector<std::string> texts(Set set) {
    std::vector<std::string> out;
    for (uint32_t w : bench::words(set, 4)) {
        char text[64];
        // At least three integer digits and exactly five after the point. The longest finite text
        // takes 47 bytes: a sign, 39 digits, the point, 5 digits and the NUL.
        ieee32_to_str(text, sizeof text, w, 3, 5);
        out.emplace_back(text);
    }
    return out;
}

// The shortest texts (std::to_chars's) of the set's words, for the exact readers.
std::vector<std::string> shortest_texts(Set set) {
    std::vector<std::string> out;
    for (uint32_t w : bench::words(set, 4)) {
        // Receives the shortest text that reads back as the same float, which may be in scientific
        // form, such as 1e+20.
        char text[64];
        *std::to_chars(text, text + sizeof text, std::bit_cast<float>(w)).ptr = '\0';
        // Builds the string from a C string, which is why a NUL is stored at the end pointer
        // first.
        out.emplace_back(text);
    }
    return out;
}

std::vector<uint32_t> words(Set set) { return bench::words(set, 4); }

// The layout alone: the one snprintf call that writes the formatter's digits (in the same
// base-10^18 groups for long integer parts), from values split beforehand.
struct Layout {
    // Kept apart from the digits because a text such as -000.50000 has an integer part of zero,
    // which cannot carry a sign.
    bool negative;
    // Least significant group first, 18 decimal digits in each, so a group is below 10^18 and fits
    // in 64 bits. Three groups cover 54 digits, more than the 39 a float can need.
    unsigned long long limb[3];
    // The five fraction digits read as one integer: .00012 is stored as 12, and the zeros come
    // back from the field width when printed.
    unsigned long long fraction;
};

// Undoes the formatter's work by parsing its texts, so the layout benchmark starts from the same
// digits. The texts must be finite numbers with a point; std::stoull throws on anything without
// digits.
std::vector<Layout> layouts(Set set) {
    std::vector<Layout> out;
    for (const std::string &s : texts(set)) {
        Layout l{s[0] == '-', {0, 0, 0}, 0};
        // Takes the characters between the sign and the point: in -003.14150 the point is at index
        // 4, so three characters from index 1 give 003.
        const std::string digits = s.substr(l.negative ? 1 : 0, s.find('.') - (l.negative ? 1 : 0));
        // Cuts groups from the right-hand end. With 39 digits the ranges are 21 to 39, 3 to 21 and
        // 0 to 3; groups never reached stay zero.
        for (size_t i = 0, end = digits.size(); i < 3 && end > 0; ++i) {
            const size_t begin = end > 18 ? end - 18 : 0;
            l.limb[i] = std::stoull(digits.substr(begin, end - begin));
            end = begin;
        }
        l.fraction = std::stoull(s.substr(s.find('.') + 1));
        out.push_back(l);
    }
    return out;
}

// Readers: one call per text.
uint32_t parse_ieee32(const std::string &s) { return str_to_ieee32(s.c_str()); }
float parse_strtof(const std::string &s) { return std::strtof(s.c_str(), nullptr); }
float parse_from_chars(const std::string &s) {
    float r = 0;
    std::from_chars(s.data(), s.data() + s.size(), r);
    return r;
}
uint32_t exact_parse_ieee32(const std::string &s) {
    uint32_t r = 0;
    ieee32_from_chars(s.data(), s.data() + s.size(), &r);
    return r;
}

// Writers: one call per input into a 64-byte buffer.
size_t format_ieee32(char *text, size_t size, uint32_t x) { return ieee32_to_str(text, size, x, 3, 5); }
int format_snprintf(char *text, size_t size, uint32_t x) {
    return std::snprintf(text, size, "%.5f", static_cast<double>(std::bit_cast<float>(x)));
}
std::to_chars_result format_to_chars(char *text, size_t size, uint32_t x) {
    return std::to_chars(text, text + size, std::bit_cast<float>(x), std::chars_format::fixed, 5);
}
int format_layout_only(char *text, size_t size, const Layout &v) {
    char *start = text + (v.negative ? 1 : 0);
    const size_t room = size - (v.negative ? 1 : 0);
    text[0] = '-';
    if (v.limb[2]) return std::snprintf(start, room, "%0*llu%018llu%018llu.%0*llu", 1, v.limb[2], v.limb[1], v.limb[0], 5, v.fraction);
    if (v.limb[1]) return std::snprintf(start, room, "%0*llu%018llu.%0*llu", 1, v.limb[1], v.limb[0], 5, v.fraction);
    return std::snprintf(start, room, "%0*llu.%0*llu", 3, v.limb[0], 5, v.fraction);
}
size_t shortest_ieee32(char *text, size_t size, uint32_t x) { return ieee32_to_chars(text, size, x); }
std::to_chars_result shortest_to_chars(char *text, size_t size, uint32_t x) {
    return std::to_chars(text, text + size, std::bit_cast<float>(x));
}
size_t fixed_ieee32(char *text, size_t size, uint32_t x) { return ieee32_to_fixed(text, size, x, 6); }
int fixed_snprintf(char *text, size_t size, uint32_t x) {
    return std::snprintf(text, size, "%.6f", static_cast<double>(std::bit_cast<float>(x)));
}

template <auto Texts, auto Read>
void read(benchmark::State &state, Set set) {
    const auto t = Texts(set);
    for (auto _ : state) {
        for (const std::string &s : t) {
            auto r = Read(s);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * bench::count));
}

template <auto Inputs, auto Write>
void write(benchmark::State &state, Set set) {
    const auto inputs = Inputs(set);
    char text[64];
    for (auto _ : state) {
        for (const auto &x : inputs) {
            auto n = Write(text, sizeof text, x);
            benchmark::DoNotOptimize(n);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * bench::count));
}

int register_all() {
    struct Entry {
        const char *name;
        void (*run)(benchmark::State &, Set);
    };
    // The fixed-layout pair beside strtof, std::from_chars, snprintf("%.5f"), std::to_chars and
    // the layout's snprintf; then the exact pair (shortest texts read back, words written
    // shortest and with six fraction digits).
    const Entry entries[] = {
        {"str_to/ieee32", read<texts, parse_ieee32>},
        {"str_to/strtof", read<texts, parse_strtof>},
        {"str_to/from_chars", read<texts, parse_from_chars>},
        {"to_str/ieee32", write<words, format_ieee32>},
        {"to_str/snprintf-%.5f", write<words, format_snprintf>},
        {"to_str/to_chars", write<words, format_to_chars>},
        {"to_str/layout-snprintf", write<layouts, format_layout_only>},
        {"from_chars/ieee32", read<shortest_texts, exact_parse_ieee32>},
        {"from_chars/std-from_chars", read<shortest_texts, parse_from_chars>},
        {"from_chars/strtof", read<shortest_texts, parse_strtof>},
        {"to_chars/ieee32", write<words, shortest_ieee32>},
        {"to_chars/std-to_chars", write<words, shortest_to_chars>},
        {"to_fixed/ieee32-6", write<words, fixed_ieee32>},
        {"to_fixed/snprintf-%.6f", write<words, fixed_snprintf>},
    };
    for (Set set : {Set::normal, Set::realistic}) {
        const std::string s = bench::name(set);
        for (const Entry &e : entries)
            benchmark::RegisterBenchmark((std::string(e.name) + "/throughput/" + s).c_str(), e.run, set);
    }
    return 0;
}

}  // namespace

// All names must be registered before RunSpecifiedBenchmarks, which picks from them by the flags
// that Initialize has read.
int main(int argc, char **argv) {
    register_all();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
