// SPDX-License-Identifier: MIT
// Runs a check over a range of integers (all 2^32 words, or every stride-th one), split over
// the hardware threads, counting checks and failures and keeping the first failing values
// (failures.hpp).
// Exhaustive tests sweep each class of words as its own range, so that the inner loop is the
// check alone.
#ifndef IEEE32_TESTS_SWEEP_HPP
#define IEEE32_TESTS_SWEEP_HPP

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/failures.hpp"

namespace test {

struct SweepResult {
    uint64_t checked = 0;
    Failures<uint64_t> failures;

    void add(const SweepResult &other) {
        checked += other.checked;
        failures.add(other.failures);
    }
};

// IEEE32_SWEEP_STRIDE (default 1, or the build's): sanitizer and emulator runs check every
// k-th value.
inline uint32_t sweep_stride() {
    const char *text = std::getenv("IEEE32_SWEEP_STRIDE");
    const unsigned long stride = text ? std::strtoul(text, nullptr, 0) : IEEE32_DEFAULT_SWEEP_STRIDE;
    return stride == 0 ? 1u : static_cast<uint32_t>(stride);
}

// The exact formatters' sweeps against the C library take about a microsecond a word: by
// default they check every k-th word, k = factor * IEEE32_SWEEP_STRIDE, and
// IEEE32_TEXT_SWEEP_STRIDE sets k itself (1 for every word).
inline uint64_t text_sweep_stride(uint64_t factor) {
    if (const char *text = std::getenv("IEEE32_TEXT_SWEEP_STRIDE")) {
        const unsigned long long stride = std::strtoull(text, nullptr, 0);
        return stride == 0 ? 1u : stride;
    }
    return factor * sweep_stride();
}

inline unsigned thread_count() { return std::max(1u, std::thread::hardware_concurrency()); }

// body(begin, end) on each hardware thread, for consecutive slices of [0, count).
template <class Body>
void parallel_for(uint64_t count, Body body) {
    const unsigned threads = static_cast<unsigned>(std::min<uint64_t>(thread_count(), count));
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] { body(count * t / threads, count * (t + 1) / threads); });
    }
    for (std::thread &w : workers) w.join();
}

// check(n) -> bool for n = first, first + stride, ... up to last (inclusive).
template <class Check>
SweepResult sweep(uint64_t first, uint64_t last, uint64_t stride, Check check) {
    SweepResult total;
    if (last < first) return total;
    std::mutex lock;
    parallel_for((last - first) / stride + 1, [&](uint64_t begin, uint64_t end) {
        SweepResult mine;
        for (uint64_t i = begin; i < end; ++i) {
            const uint64_t n = first + i * stride;
            if (!check(n)) mine.failures.add(n);
        }
        mine.checked = end - begin;
        const std::lock_guard<std::mutex> guard(lock);
        total.add(mine);
    });
    return total;
}

// The one line a sweep prints of itself: "name: checked N, failed M".
inline std::string summary(const std::string &name, const SweepResult &r) {
    return name + ": checked " + std::to_string(r.checked) + ", failed " + std::to_string(r.failures.count) + "\n";
}

// The counts of each class swept so far and the first failing words of all of them.
struct ClassReport {
    std::string counts;
    Failures<uint32_t> failures;
};

// The failures of a sweep over words, as words.
inline void add_words(Failures<uint32_t> &to, const Failures<uint64_t> &from) {
    Failures<uint32_t> words;
    words.count = from.count;
    for (uint64_t n : from.first) words.first.push_back(static_cast<uint32_t>(n));
    to.add(words);
}

// Sweeps one class of words, the magnitudes low..high with both signs, through check(word).
template <class Check>
void sweep_class(ClassReport &report, const std::string &name, uint32_t low, uint32_t high, Check check) {
    SweepResult r;
    for (uint32_t sign : {0u, 0x80000000u}) {
        r.add(sweep(low | sign, high | sign, sweep_stride(), [&](uint64_t n) { return check(static_cast<uint32_t>(n)); }));
    }
    report.counts += summary(name, r);
    add_words(report.failures, r.failures);
}

// Like sweep_class, for oracles that are faster in bulk: check_block(words, count, failing)
// gets up to 4096 words of the class at a time and appends those that fail to `failing`.
template <class CheckBlock>
void sweep_class_blocks(ClassReport &report, const std::string &name, uint32_t low, uint32_t high,
                        CheckBlock check_block) {
    constexpr size_t block = 4096;
    const uint64_t stride = sweep_stride();
    const uint64_t per_sign = (uint64_t{high} - low) / stride + 1;
    const uint64_t blocks = (per_sign + block - 1) / block;
    SweepResult total;
    std::mutex lock;
    parallel_for(2 * blocks, [&](uint64_t begin, uint64_t end) {
        SweepResult mine;
        std::vector<uint32_t> words(block), failing;
        for (uint64_t b = begin; b < end; ++b) {
            const uint32_t sign = b < blocks ? 0u : 0x80000000u;
            const uint64_t first = (b % blocks) * block;
            const auto n = static_cast<size_t>(std::min<uint64_t>(block, per_sign - first));
            for (size_t i = 0; i < n; ++i) words[i] = static_cast<uint32_t>(low + (first + i) * stride) | sign;
            failing.clear();
            check_block(words.data(), n, failing);
            mine.checked += n;
            for (uint32_t w : failing) mine.failures.add(w);
        }
        const std::lock_guard<std::mutex> guard(lock);
        total.add(mine);
    });
    report.counts += summary(name, total);
    add_words(report.failures, total.failures);
}

}  // namespace test

#endif
