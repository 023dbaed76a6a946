// SPDX-License-Identifier: MIT
// The one bounded failure reporter of the sweeps and the random runs: how many checks failed,
// the first 16 failing values (kept as values, described only when the run is reported), and
// a last line for those not shown. Each thread keeps its own and merges it at the end.
#ifndef IEEE32_TESTS_FAILURES_HPP
#define IEEE32_TESTS_FAILURES_HPP

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace test {

template <class Value>
struct Failures {
    static constexpr size_t shown = 16;
    uint64_t count = 0;
    std::vector<Value> first;  // up to `shown`; merged runs keep no particular order

    void add(const Value &value) {
        ++count;
        if (first.size() < shown) first.push_back(value);
    }
    void add(const Failures &other) {
        count += other.count;
        for (const Value &v : other.first) {
            if (first.size() < shown) first.push_back(v);
        }
    }
    bool empty() const { return count == 0; }

    // describe_one(value) for each value kept, each a line ending in '\n'.
    template <class Describe>
    std::string describe(Describe describe_one) const {
        std::string text;
        for (const Value &v : first) text += describe_one(v);
        if (count > first.size()) text += "... and " + std::to_string(count - first.size()) + " more\n";
        return text;
    }
};

// For failures kept as text: each on its own line.
inline std::string line(const std::string &text) { return text + "\n"; }

}  // namespace test

#endif
