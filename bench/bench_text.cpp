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

// Times text parsing and formatting of floats, each candidate in its own loop over the same kind
// of input. Parsers read strings prepared before the clock starts, either zero-padded fixed-point
// texts or shortest forms; formatters write words into a reused stack buffer. A further case
// replays just the snprintf call from digits split in advance, which separates the cost of layout
// from that of finding the digits. The results of the candidates are not compared with one
// another; the loops only keep them from being optimised away.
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

void parse_ieee32(benchmark::State &state, Set set) {
    const auto t = texts(set);
    for (auto _ : state) {
        for (const std::string &s : t) {
            // This parser gets no length and depends on the terminating NUL that c_str() supplies.
            uint32_t r = str_to_ieee32(s.c_str());
            benchmark::DoNotOptimize(r);
        }
    }
    // Counts bench::count texts per pass, so the rate is right only while the set yields that many
    // words.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * bench::count));
}

void parse_strtof(benchmark::State &state, Set set) {
    const auto t = texts(set);
    for (auto _ : state) {
        for (const std::string &s : t) {
            // strtof takes its decimal point from the locale. The program never calls setlocale,
            // so the "C" locale and its '.' apply.
            float r = std::strtof(s.c_str(), nullptr);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * bench::count));
}

void parse_from_chars(benchmark::State &state, Set set) {
    const auto t = texts(set);
    for (auto _ : state) {
        for (const std::string &s : t) {
            // from_chars leaves its output untouched when parsing fails, so r needs a starting
            // value. The returned status is not looked at.
            float r = 0;
            std::from_chars(s.data(), s.data() + s.size(), r);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * bench::count));
}

void format_ieee32(benchmark::State &state, Set set) {
    const auto w = bench::words(set, 4);
    char text[64];
    for (auto _ : state) {
        for (uint32_t x : w) {
            size_t n = ieee32_to_str(text, sizeof text, x, 3, 5);
            benchmark::DoNotOptimize(n);
            // Marks the buffer as read. Consuming n alone would not oblige the compiler to keep
            // the stored characters.
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * bench::count));
}

void format_snprintf(benchmark::State &state, Set set) {
    const auto w = bench::words(set, 4);
    char text[64];
    for (auto _ : state) {
        for (uint32_t x : w) {
            // A float passed to a variadic function becomes a double, which holds it exactly.
            // Unlike the library call, this format does not pad the integer part, so 3.5 gives
            // 3.50000 and not 003.50000.
            int n = std::snprintf(text, sizeof text, "%.5f", static_cast<double>(std::bit_cast<float>(x)));
            benchmark::DoNotOptimize(n);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * bench::count));
}

void format_to_chars(benchmark::State &state, Set set) {
    const auto w = bench::words(set, 4);
    char text[64];
    for (auto _ : state) {
        for (uint32_t x : w) {
            // Writes no NUL; the end of the text is in the returned ptr, which is consumed along
            // with the error code.
            auto r = std::to_chars(text, text + sizeof text, std::bit_cast<float>(x), std::chars_format::fixed, 5);
            benchmark::DoNotOptimize(r);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * bench::count));
}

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

void format_layout_only(benchmark::State &state, Set set) {
    const auto l = layouts(set);
    char text[64];
    for (auto _ : state) {
        for (const Layout &v : l) {
            // Leaves room for the sign by starting one character later, and the space passed to
            // snprintf shrinks by the same one.
            char *start = text + (v.negative ? 1 : 0);
            const size_t room = sizeof text - (v.negative ? 1 : 0);
            // Stored without a test. For a non-negative value start is text itself, so the
            // snprintf below overwrites the '-'; this line therefore has to come first.
            text[0] = '-';
            int n;
            // The highest nonzero group picks the format. It is printed unpadded and the lower
            // ones at 18 digits, or their leading zeros would be lost: 10^18 is groups 1 and 0 and
            // must print as 1 followed by 18 zeros. A single group gets width 3, as in the
            // formatter's own texts.
            if (v.limb[2]) n = std::snprintf(start, room, "%0*llu%018llu%018llu.%0*llu", 1, v.limb[2], v.limb[1], v.limb[0], 5, v.fraction);
            else if (v.limb[1]) n = std::snprintf(start, room, "%0*llu%018llu.%0*llu", 1, v.limb[1], v.limb[0], 5, v.fraction);
            else n = std::snprintf(start, room, "%0*llu.%0*llu", 3, v.limb[0], 5, v.fraction);
            benchmark::DoNotOptimize(n);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * bench::count));
}

// The exact pair: shortest texts (std::to_chars's) read by ieee32_from_chars, std::from_chars
// and strtof; words written by ieee32_to_chars and std::to_chars, and by ieee32_to_fixed and
// snprintf("%.6f").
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

void exact_parse_ieee32(benchmark::State &state, Set set) {
    const auto t = shortest_texts(set);
    for (auto _ : state) {
        for (const std::string &s : t) {
            uint32_t r = 0;
            // Takes the text as a pointer range and delivers the word through the last argument.
            // The return value is ignored, so only r shows what was parsed.
            ieee32_from_chars(s.data(), s.data() + s.size(), &r);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * bench::count));
}

void exact_parse_from_chars(benchmark::State &state, Set set) {
    const auto t = shortest_texts(set);
    for (auto _ : state) {
        for (const std::string &s : t) {
            float r = 0;
            // Reads the same kind of strings as the library's parser above, through the same sort
            // of pointer range, so neither has to search for a NUL.
            std::from_chars(s.data(), s.data() + s.size(), r);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * bench::count));
}

void exact_parse_strtof(benchmark::State &state, Set set) {
    const auto t = shortest_texts(set);
    for (auto _ : state) {
        for (const std::string &s : t) {
            // Needs the NUL-terminated form, and so finds the end of the number by itself.
            float r = std::strtof(s.c_str(), nullptr);
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * bench::count));
}

void shortest_ieee32(benchmark::State &state, Set set) {
    const auto w = bench::words(set, 4);
    char text[64];
    for (auto _ : state) {
        for (uint32_t x : w) {
            // No digit count is passed, in contrast to the fixed formatters; the output length
            // varies with the value.
            size_t n = ieee32_to_chars(text, sizeof text, x);
            benchmark::DoNotOptimize(n);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * bench::count));
}

void shortest_to_chars(benchmark::State &state, Set set) {
    const auto w = bench::words(set, 4);
    char text[64];
    for (auto _ : state) {
        for (uint32_t x : w) {
            // Without a format or precision argument, std::to_chars picks the shortest digits that
            // round-trip.
            auto r = std::to_chars(text, text + sizeof text, std::bit_cast<float>(x));
            benchmark::DoNotOptimize(r);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * bench::count));
}

void fixed_ieee32(benchmark::State &state, Set set) {
    const auto w = bench::words(set, 4);
    char text[64];
    for (auto _ : state) {
        for (uint32_t x : w) {
            // Six fraction digits, matching the %.6f of its peer. The longest finite text needs 48
            // bytes with its NUL, so the buffer is large enough.
            size_t n = ieee32_to_fixed(text, sizeof text, x, 6);
            benchmark::DoNotOptimize(n);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * bench::count));
}

void fixed_snprintf(benchmark::State &state, Set set) {
    const auto w = bench::words(set, 4);
    char text[64];
    for (auto _ : state) {
        for (uint32_t x : w) {
            int n = std::snprintf(text, sizeof text, "%.6f", static_cast<double>(std::bit_cast<float>(x)));
            benchmark::DoNotOptimize(n);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * bench::count));
}

// Registers throughput only, and leaves out the close set. The first part of each name groups the
// rivals for one task, so a filter such as to_str/ selects a whole comparison.
int register_all() {
    for (Set set : {Set::normal, Set::realistic}) {
        const std::string s = bench::name(set);
        benchmark::RegisterBenchmark(("str_to/ieee32/throughput/" + s).c_str(), parse_ieee32, set);
        benchmark::RegisterBenchmark(("str_to/strtof/throughput/" + s).c_str(), parse_strtof, set);
        benchmark::RegisterBenchmark(("str_to/from_chars/throughput/" + s).c_str(), parse_from_chars, set);
        benchmark::RegisterBenchmark(("to_str/ieee32/throughput/" + s).c_str(), format_ieee32, set);
        // The percent sign is plain text here: the string is a benchmark name and is not used as a
        // format.
        benchmark::RegisterBenchmark(("to_str/snprintf-%.5f/throughput/" + s).c_str(), format_snprintf, set);
        benchmark::RegisterBenchmark(("to_str/to_chars/throughput/" + s).c_str(), format_to_chars, set);
        benchmark::RegisterBenchmark(("to_str/layout-snprintf/throughput/" + s).c_str(), format_layout_only, set);
        benchmark::RegisterBenchmark(("from_chars/ieee32/throughput/" + s).c_str(), exact_parse_ieee32, set);
        benchmark::RegisterBenchmark(("from_chars/std-from_chars/throughput/" + s).c_str(), exact_parse_from_chars, set);
        benchmark::RegisterBenchmark(("from_chars/strtof/throughput/" + s).c_str(), exact_parse_strtof, set);
        benchmark::RegisterBenchmark(("to_chars/ieee32/throughput/" + s).c_str(), shortest_ieee32, set);
        benchmark::RegisterBenchmark(("to_chars/std-to_chars/throughput/" + s).c_str(), shortest_to_chars, set);
        benchmark::RegisterBenchmark(("to_fixed/ieee32-6/throughput/" + s).c_str(), fixed_ieee32, set);
        benchmark::RegisterBenchmark(("to_fixed/snprintf-%.6f/throughput/" + s).c_str(), fixed_snprintf, set);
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
