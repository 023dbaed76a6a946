// SPDX-License-Identifier: MIT
// Arithmetic and integer conversions: each library function beside the hardware operation
// and, for the arithmetic, LLVM compiler-rt's soft-float routine, on the same arrays in the
// same run. Throughput: independent calls over the array. Latency: each call's operand
// depends on the previous result.
#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ieee32/ieee32.h"
#include "operands.hpp"

// Times float operations held as raw 32-bit words, wrapping each candidate as a function of two
// words so that the same two templates can measure them all; conversions to and from int64_t have
// their own pair of templates. Registration goes set by set: the library's arithmetic is first
// compared with the reference results, and a mismatch ends the program before anything is timed.
// Then a table of wrappers is turned into named benchmarks, with the operand set bound as an
// argument. Google Benchmark runs them only after main has registered them all.
extern "C" float __addsf3(float, float);
extern "C" float __subsf3(float, float);
extern "C" float __mulsf3(float, float);
extern "C" float __divsf3(float, float);
extern "C" int __ltsf2(float, float);
extern "C" int __eqsf2(float, float);
extern "C" uint32_t bench_identity_u(uint32_t a, uint32_t b);

namespace {

using bench::Set;

// Copies the bits unchanged. A static_cast would convert the value instead: 1.0f must become
// 0x3F800000 here, not 1.
uint32_t as_word(float f) { return std::bit_cast<uint32_t>(f); }
float as_float(uint32_t w) { return std::bit_cast<float>(w); }

// Binary operations on words: library, hardware, compiler-rt.
uint32_t lib_add(uint32_t a, uint32_t b) { return ieee32_add_u(a, b); }
// Operands arrive and results leave as words, like the library's, so any cost of moving bits
// between word and float form is part of the hardware's time.
uint32_t hw_add(uint32_t a, uint32_t b) { return as_word(as_float(a) + as_float(b)); }
uint32_t rt_add(uint32_t a, uint32_t b) { return as_word(__addsf3(as_float(a), as_float(b))); }
uint32_t lib_mul(uint32_t a, uint32_t b) { return ieee32_mul_u(a, b); }
uint32_t hw_mul(uint32_t a, uint32_t b) { return as_word(as_float(a) * as_float(b)); }
uint32_t rt_mul(uint32_t a, uint32_t b) { return as_word(__mulsf3(as_float(a), as_float(b))); }
// The unnamed second operand is ignored. It is there so that one-operand functions fit the
// template parameter type used by throughput and latency.
uint32_t lib_inv(uint32_t x, uint32_t) { return ieee32_inv_u(x); }
// Measured through the same templates as the real operations, so its time includes the same loop
// and array reads.
uint32_t call_only(uint32_t a, uint32_t b) { return bench_identity_u(a, b); }
uint32_t hw_inv(uint32_t x, uint32_t) { return as_word(1.0f / as_float(x)); }
// There is no reciprocal routine to call here, so the peer is a full division with 1.0f as the
// dividend.
uint32_t rt_inv(uint32_t x, uint32_t) { return as_word(__divsf3(1.0f, as_float(x))); }
uint32_t lib_sub(uint32_t a, uint32_t b) { return ieee32_sub_u(a, b); }
uint32_t hw_sub(uint32_t a, uint32_t b) { return as_word(as_float(a) - as_float(b)); }
uint32_t rt_sub(uint32_t a, uint32_t b) { return as_word(__subsf3(as_float(a), as_float(b))); }
uint32_t lib_div(uint32_t a, uint32_t b) { return ieee32_div_u(a, b); }
uint32_t hw_div(uint32_t a, uint32_t b) { return as_word(as_float(a) / as_float(b)); }
uint32_t rt_div(uint32_t a, uint32_t b) { return as_word(__divsf3(as_float(a), as_float(b))); }
// The square root of |x|: the operand sets hold both signs.
uint32_t lib_sqrt(uint32_t x, uint32_t) { return ieee32_sqrt_u(x & 0x7FFFFFFFu); }
uint32_t hw_sqrt(uint32_t x, uint32_t) { return as_word(std::sqrt(as_float(x & 0x7FFFFFFFu))); }
uint32_t lib_lt(uint32_t a, uint32_t b) { return static_cast<uint32_t>(ieee32_lt_u(a, b)); }
uint32_t hw_lt(uint32_t a, uint32_t b) { return as_float(a) < as_float(b) ? 1u : 0u; }
// __ltsf2 returns a negative number only when a < b and neither is a NaN, so the sign test yields
// the same 0 or 1 as the hardware comparison.
uint32_t rt_lt(uint32_t a, uint32_t b) { return __ltsf2(as_float(a), as_float(b)) < 0 ? 1u : 0u; }
uint32_t lib_eq(uint32_t a, uint32_t b) { return static_cast<uint32_t>(ieee32_eq_u(a, b)); }
uint32_t hw_eq(uint32_t a, uint32_t b) { return as_float(a) == as_float(b) ? 1u : 0u; }
// __eqsf2 returns zero for equal, so the test is inverted compared with a usual truth value; a NaN
// operand gives nonzero and hence 0 here.
uint32_t rt_eq(uint32_t a, uint32_t b) { return __eqsf2(as_float(a), as_float(b)) == 0 ? 1u : 0u; }
// The hardware's truncation is undefined beyond the integer's range: both sides get the
// operand with its exponent field brought below 2^31.
uint32_t below_2_31(uint32_t w) { return ((w >> 23) & 0xFF) >= 158 ? (w & 0x80FFFFFFu) | 0x4E000000u : w; }
// The clamp runs inside the timed call, in this wrapper and in hw_to_i alike, so it adds the same
// work to both. For example 0x4F000000 (2^31, exponent field 158) becomes 0x4E000000 (2^29). Bit
// 23 survives the mask, so a clamped field is 156 or 157, and the sign is kept.
uint32_t lib_to_i(uint32_t y, uint32_t) { return static_cast<uint32_t>(ieee32_to_i(below_2_31(y))); }
uint32_t hw_to_i(uint32_t y, uint32_t) { return static_cast<uint32_t>(static_cast<int32_t>(as_float(below_2_31(y)))); }
// The operand word is reread as a two's complement integer: 0xFFFFFFFF is -1 and converts to
// 0xBF800000. In the unsigned pair below, the same word is 4294967295 and rounds to 2^32,
// 0x4F800000.
uint32_t lib_i_to(uint32_t n, uint32_t) { return i_to_ieee32(static_cast<int32_t>(n)); }
uint32_t hw_i_to(uint32_t n, uint32_t) { return as_word(static_cast<float>(static_cast<int32_t>(n))); }
uint32_t lib_u_to(uint32_t n, uint32_t) { return u_to_ieee32(n); }
uint32_t hw_u_to(uint32_t n, uint32_t) { return as_word(static_cast<float>(n)); }

// Normal operands and a normal result: where the library promises the IEEE word.
bool promised(uint32_t a, uint32_t b, uint32_t r, bool unary) {
    // One unsigned comparison rejects both ends: field 0 wraps round to 0xFFFFFFFF and field 255
    // gives 254, while 1 to 254 give 0 to 253 and pass.
    const auto normal = [](uint32_t w) { return ((w >> 23) & 0xFF) - 1u < 254u; };
    // Shifting out the sign bit accepts +0 and -0 as results, such as the zero from x - x. For
    // unary operations b is not looked at, since it takes no part in the result.
    return normal(a) && (unary || normal(b)) && (normal(r) || (r << 1) == 0);
}

// Compares F with a reference word for word, so a difference in the last bit counts. The reference
// is an ordinary argument, which lets compiler-rt's routines be passed in as well as the
// hardware's.
template <uint32_t (*F)(uint32_t, uint32_t)>
void check_agreement(const char *what, bool unary, uint32_t (*hardware)(uint32_t, uint32_t), Set set) {
    const auto [a, b] = bench::pairs(set);
    // Pairs whose operands or reference result fall outside the promise are skipped, not reported.
    // Both arrays must hold at least bench::count words.
    for (size_t i = 0; i < bench::count; ++i) {
        const uint32_t h = hardware(a[i], b[i]);
        if (promised(a[i], b[i], h, unary) && F(a[i], b[i]) != h) {
            std::fprintf(stderr, "%s disagrees with the hardware on 0x%08X, 0x%08X\n", what,
                         static_cast<unsigned>(a[i]), static_cast<unsigned>(b[i]));
            // Stops the whole program, since timings of functions that compute different results
            // could not be compared.
            std::abort();
        }
    }
}

// F is a template argument, not a run-time pointer, so the compiler knows the target and can
// inline the wrapper; no indirect call is added to the measured time.
template <uint32_t (*F)(uint32_t, uint32_t)>
void throughput(benchmark::State &state, Set set) {
    const auto [a, b] = bench::pairs(set);
    for (auto _ : state) {
        for (size_t i = 0; i < bench::count; ++i) {
            uint32_t r = F(a[i], b[i]);
            // Makes each result count as used. Without it the compiler could drop an inlined
            // operation whose result nobody reads.
            benchmark::DoNotOptimize(r);
        }
    }
    // One iteration is a whole pass over the arrays, so the count is scaled to make the reported
    // rate one of single operations.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * bench::count));
}

template <uint32_t (*F)(uint32_t, uint32_t)>
void latency(benchmark::State &state, Set set) {
    const auto [a, b] = bench::pairs(set);
    // The chain needs a mask that is zero at run time but that the compiler cannot prove to be
    // zero. If it could, r & zero would fold away and the calls would become independent.
    const uint32_t zero = bench::opaque_zero;
    uint32_t r = 0;
    for (auto _ : state) {
        // XOR with zero leaves a[i] as it was, yet the operand cannot be formed until the previous
        // r is known. The AND and XOR are part of every measured step.
        for (size_t i = 0; i < bench::count; ++i) r = F(a[i] ^ (r & zero), b[i]);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * bench::count));
}

// The hardware's truncation is undefined beyond 2^63: both sides get the normal words clamped
// into range.
std::vector<uint32_t> in_int64_range(std::vector<uint32_t> y) {
    for (uint32_t &w : y) {
        // Field 190 is 127 + 63, so this catches magnitudes from 2^63 up. They become 0x5EFFFFFF,
        // the largest float below 2^63, with their own sign: 0xDF000000 turns into 0xDEFFFFFF.
        if (((w >> 23) & 0xFF) >= 190) w = (w & 0x80000000u) | 0x5EFFFFFFu;
    }
    return y;
}

int64_t lib_to_ll(uint32_t y) { return ieee32_to_ll(y); }
int64_t hw_to_ll(uint32_t y) { return static_cast<int64_t>(as_float(y)); }
uint32_t lib_ll_to(int64_t n) { return ll_to_ieee32(n); }
uint32_t hw_ll_to(int64_t n) { return as_word(static_cast<float>(n)); }

// Covers both modes in one function because the operand and result types differ from those of the
// templates above. The clamping is done before the timed loop, so it costs the measurement
// nothing.
template <int64_t (*F)(uint32_t)>
void to_ll(benchmark::State &state, Set set, bool chained) {
    const auto y = in_int64_range(bench::words(set, 3));
    const uint32_t zero = bench::opaque_zero;
    int64_t r = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < bench::count; ++i) {
            if (chained) {
                // Only the low 32 bits of the result feed the mask, which is enough to make the
                // next operand depend on it.
                r = F(y[i] ^ (static_cast<uint32_t>(r) & zero));
            } else {
                int64_t v = F(y[i]);
                benchmark::DoNotOptimize(v);
            }
        }
        // Keeps the end of the chain alive. In throughput mode r is still 0 here and the results
        // were already consumed one by one.
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * bench::count));
}

template <uint32_t (*F)(int64_t)>
void ll_to(benchmark::State &state, Set set, bool chained) {
    const auto n = bench::integers(set);
    const uint32_t zero = bench::opaque_zero;
    uint32_t r = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < bench::count; ++i) {
            if (chained) {
                // The masked word is widened from unsigned, so the upper half of the XOR operand
                // is zero too and n[i] reaches F unchanged.
                r = F(n[i] ^ static_cast<int64_t>(r & zero));
            } else {
                uint32_t v = F(n[i]);
                benchmark::DoNotOptimize(v);
            }
        }
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * bench::count));
}

// Searching backwards from position 0 can only match at the start, so this is a prefix test that
// does not scan the rest of the name.
bool starts_with(const char *name, const char *prefix) { return std::string(name).rfind(prefix, 0) == 0; }

int register_all() {
    for (Set set : {Set::normal, Set::realistic, Set::close}) {
        // The close set holds pairs for add and subtract alone.
        const bool close = set == Set::close;
        // These checks run for the close set too, including the operations that are not timed on
        // it.
        check_agreement<lib_add>("ieee32_add_u", false, hw_add, set);
        check_agreement<lib_add>("ieee32_add_u", false, rt_add, set);
        check_agreement<lib_mul>("ieee32_mul_u", false, hw_mul, set);
        check_agreement<lib_mul>("ieee32_mul_u", false, rt_mul, set);
        check_agreement<lib_inv>("ieee32_inv_u", true, hw_inv, set);
        check_agreement<lib_inv>("ieee32_inv_u", true, rt_inv, set);
        check_agreement<lib_sub>("ieee32_sub_u", false, hw_sub, set);
        check_agreement<lib_div>("ieee32_div_u", false, hw_div, set);
        check_agreement<lib_sqrt>("ieee32_sqrt_u", true, hw_sqrt, set);
        const std::string s = bench::name(set);
        struct Entry {
            const char *name;
            void (*throughput)(benchmark::State &, Set);
            void (*latency)(benchmark::State &, Set);
        };
        // Each row pairs two instantiations of the same wrapper. The part before the slash is the
        // operation, which the close-set filter below relies on, so a new add or sub row needs
        // that prefix.
        const Entry entries[] = {
            {"add/ieee32", throughput<lib_add>, latency<lib_add>},
            {"add/hardware", throughput<hw_add>, latency<hw_add>},
            {"add/compiler-rt", throughput<rt_add>, latency<rt_add>},
            {"mul/ieee32", throughput<lib_mul>, latency<lib_mul>},
            {"mul/hardware", throughput<hw_mul>, latency<hw_mul>},
            {"mul/compiler-rt", throughput<rt_mul>, latency<rt_mul>},
            {"inv/ieee32", throughput<lib_inv>, latency<lib_inv>},
            {"inv/hardware", throughput<hw_inv>, latency<hw_inv>},
            {"inv/compiler-rt", throughput<rt_inv>, latency<rt_inv>},
            {"sub/ieee32", throughput<lib_sub>, latency<lib_sub>},
            {"sub/hardware", throughput<hw_sub>, latency<hw_sub>},
            {"sub/compiler-rt", throughput<rt_sub>, latency<rt_sub>},
            {"div/ieee32", throughput<lib_div>, latency<lib_div>},
            {"div/hardware", throughput<hw_div>, latency<hw_div>},
            {"div/compiler-rt", throughput<rt_div>, latency<rt_div>},
            {"sqrt/ieee32", throughput<lib_sqrt>, latency<lib_sqrt>},
            {"sqrt/hardware", throughput<hw_sqrt>, latency<hw_sqrt>},
            {"lt/ieee32", throughput<lib_lt>, latency<lib_lt>},
            {"lt/hardware", throughput<hw_lt>, latency<hw_lt>},
            {"lt/compiler-rt", throughput<rt_lt>, latency<rt_lt>},
            {"eq/ieee32", throughput<lib_eq>, latency<lib_eq>},
            {"eq/hardware", throughput<hw_eq>, latency<hw_eq>},
            {"eq/compiler-rt", throughput<rt_eq>, latency<rt_eq>},
            {"to_i/ieee32", throughput<lib_to_i>, latency<lib_to_i>},
            {"to_i/hardware", throughput<hw_to_i>, latency<hw_to_i>},
            {"i_to/ieee32", throughput<lib_i_to>, latency<lib_i_to>},
            {"i_to/hardware", throughput<hw_i_to>, latency<hw_i_to>},
            {"u_to/ieee32", throughput<lib_u_to>, latency<lib_u_to>},
            {"u_to/hardware", throughput<hw_u_to>, latency<hw_u_to>},
            {"call/empty-function", throughput<call_only>, latency<call_only>},
        };
        for (const Entry &e : entries) {
            if (close && !starts_with(e.name, "add/") && !starts_with(e.name, "sub/")) continue;
            // Builds names such as add/ieee32/throughput/normal, which command-line filters can
            // select by. The temporary string may die after the call, because the benchmark
            // library keeps its own copy of the name.
            benchmark::RegisterBenchmark((std::string(e.name) + "/throughput/" + s).c_str(), e.throughput, set);
            benchmark::RegisterBenchmark((std::string(e.name) + "/latency/" + s).c_str(), e.latency, set);
        }
        for (bool chained : {false, true}) {
            // The close set has no 64-bit conversions, so the loop ends before registering any.
            if (close) break;
            const std::string mode = chained ? "/latency/" : "/throughput/";
            benchmark::RegisterBenchmark(("to_ll/ieee32" + mode + s).c_str(), to_ll<lib_to_ll>, set, chained);
            benchmark::RegisterBenchmark(("to_ll/hardware" + mode + s).c_str(), to_ll<hw_to_ll>, set, chained);
            benchmark::RegisterBenchmark(("ll_to/ieee32" + mode + s).c_str(), ll_to<lib_ll_to>, set, chained);
            benchmark::RegisterBenchmark(("ll_to/hardware" + mode + s).c_str(), ll_to<hw_ll_to>, set, chained);
        }
    }
    return 0;
}

}  // namespace

// Registration must come before the run, which sees only what is registered by then. As it also
// performs the agreement checks, they happen whatever flags are given.
int main(int argc, char **argv) {
    register_all();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
