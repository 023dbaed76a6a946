// Runs a per-word check over all 2^32 words (or every stride-th one), split over the hardware
// threads, counting checks and failures per class and keeping the first failing words.
#ifndef IEEE32_TESTS_SWEEP_HPP
#define IEEE32_TESTS_SWEEP_HPP

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

struct Verdict {
    int cls;  // index into the caller's class names
    bool ok;
};

struct SweepResult {
    static constexpr int max_classes = 8;
    std::array<uint64_t, max_classes> checked{}, failed{};
    std::vector<uint32_t> first_failures;  // up to 16, in no particular order
};

// IEEE32_SWEEP_STRIDE (default 1, or the build's): sanitizer and emulator runs check every
// k-th word.
inline uint32_t sweep_stride() {
    const char *text = std::getenv("IEEE32_SWEEP_STRIDE");
    const unsigned long stride = text ? std::strtoul(text, nullptr, 0) : IEEE32_DEFAULT_SWEEP_STRIDE;
    return stride == 0 ? 1u : static_cast<uint32_t>(stride);
}

inline unsigned thread_count() { return std::max(1u, std::thread::hardware_concurrency()); }

// Calls check(n) for n = first, first + stride, ... up to last (inclusive, 64-bit range),
// over the hardware threads.
template <class Check>
SweepResult sweep(uint64_t first, uint64_t last, uint64_t stride, Check check) {
    SweepResult total;
    std::mutex lock;
    const uint64_t count = (last - first) / stride + 1;
    const unsigned threads = thread_count();
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            SweepResult mine;
            const uint64_t begin = count * t / threads, end = count * (t + 1) / threads;
            for (uint64_t i = begin; i < end; ++i) {
                const uint64_t n = first + i * stride;
                const Verdict v = check(n);
                ++mine.checked[static_cast<size_t>(v.cls)];
                if (!v.ok) {
                    ++mine.failed[static_cast<size_t>(v.cls)];
                    if (mine.first_failures.size() < 16) mine.first_failures.push_back(static_cast<uint32_t>(n));
                }
            }
            const std::lock_guard<std::mutex> guard(lock);
            for (size_t c = 0; c < total.checked.size(); ++c) {
                total.checked[c] += mine.checked[c];
                total.failed[c] += mine.failed[c];
            }
            for (uint32_t w : mine.first_failures) {
                if (total.first_failures.size() < 16) total.first_failures.push_back(w);
            }
        });
    }
    for (std::thread &w : workers) w.join();
    return total;
}

// One line per class: "name: checked N, failed M".
inline std::string summary(const SweepResult &r, const std::vector<std::string> &names) {
    std::string text;
    for (size_t c = 0; c < names.size(); ++c) {
        text += names[c] + ": checked " + std::to_string(r.checked[c]) + ", failed " +
                std::to_string(r.failed[c]) + "\n";
    }
    return text;
}

}  // namespace test

#endif
