// SPDX-License-Identifier: MIT
#include "generators.hpp"

#include <algorithm>
#include <cstdlib>

namespace test {

std::vector<uint32_t> edge_words() {
    std::vector<uint32_t> words;
    for (uint32_t i = 0; i < edge_word_count; ++i) words.push_back(edge_word(i));
    return words;
}

uint32_t edge_words_sample(Random &rng) {
    static const std::vector<uint32_t> words = edge_words();
    return words[rng.below(static_cast<uint32_t>(words.size()))];
}

// Fractions: uniform, sparse (only a few high bits, which makes exact results and ties
// common), next to 0 or to all ones, or next to a given fraction (near-cancellation).
uint32_t Walk::fraction(uint32_t near) {
    const uint32_t r = rng_.bits32() & 0x7FFFFFu;
    switch (rng_.below(6)) {
        case 0:
        case 1: return r;
        case 2: return r & ~(0x7FFFFFu >> rng_.below(14));
        case 3: return rng_.below(8);
        case 4: return 0x7FFFFFu - rng_.below(8);
        default: return (near + rng_.below(9) - 4) & 0x7FFFFFu;
    }
}

uint32_t Walk::exponent_near(int32_t target, int32_t spread) {
    const int32_t e = target + static_cast<int32_t>(rng_.below(2 * static_cast<uint32_t>(spread) + 1)) - spread;
    return static_cast<uint32_t>(std::clamp(e, 0, 255));
}

// One field of the walking word changes at a time. Exponent fields 0 and 255 (subnormals,
// infinities, NaNs) come up now and then; most of the time the exponent stays normal.
void Walk::step() {
    switch (rng_.below(3)) {
        case 0: a_ ^= 0x80000000u; break;
        case 1: {
            uint32_t e = rng_.below(64) == 0 ? (rng_.below(2) ? 0u : 255u) : 1 + rng_.below(254);
            a_ = make_word(a_ >> 31, e, a_);
            break;
        }
        default: a_ = make_word(a_ >> 31, exponent_of(a_), fraction(a_)); break;
    }
}

// Partners at exponent differences 0..30 (alignment, sticky bits, cancellation), now and then
// far away, with either sign.
std::pair<uint32_t, uint32_t> Walk::next_sum() {
    step();
    const int32_t ea = static_cast<int32_t>(exponent_of(a_));
    uint32_t eb;
    switch (rng_.below(4)) {
        case 0: eb = exponent_near(ea, 2); break;
        case 1: eb = exponent_near(ea - 25, 3); break;
        case 2: eb = exponent_near(ea, 30); break;
        default: eb = rng_.below(256); break;
    }
    if (rng_.below(64) == 0) eb = rng_.below(2) ? 0u : 255u;
    const uint32_t b = make_word(rng_.below(2), eb, fraction(a_));
    return rng_.below(2) ? std::make_pair(a_, b) : std::make_pair(b, a_);
}

// Partners whose exponent fields sum near 127 (results near 1), near the underflow edge
// (sum near 127 - 126) or near the overflow edge (sum near 127 + 127), or anywhere.
std::pair<uint32_t, uint32_t> Walk::next_product() {
    step();
    const int32_t ea = static_cast<int32_t>(exponent_of(a_));
    uint32_t eb;
    switch (rng_.below(4)) {
        case 0: eb = exponent_near(127 - ea + 127, 3); break;
        case 1: eb = exponent_near(1 - ea + 127, 3); break;
        case 2: eb = exponent_near(254 - ea + 127, 3); break;
        default: eb = rng_.below(256); break;
    }
    if (rng_.below(64) == 0) eb = rng_.below(2) ? 0u : 255u;
    const uint32_t b = make_word(rng_.below(2), eb, fraction(rng_.bits32()));
    return rng_.below(2) ? std::make_pair(a_, b) : std::make_pair(b, a_);
}

uint64_t random_pairs() {
    const char *text = std::getenv("IEEE32_RANDOM_PAIRS");
    return text ? std::strtoull(text, nullptr, 0) : IEEE32_DEFAULT_RANDOM_PAIRS;
}

}  // namespace test
