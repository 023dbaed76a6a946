// SPDX-License-Identifier: MIT
// Operand generators for the randomised runs: the edge words, and a random walk that changes
// sign, exponent and fraction separately and pairs each word with a partner near the places
// where addition and multiplication go wrong.
#ifndef IEEE32_TESTS_GENERATORS_HPP
#define IEEE32_TESTS_GENERATORS_HPP

#include <utility>
#include <vector>

#include "edge_words.hpp"
#include "words.hpp"

namespace test {

// The edge words of edge_words.hpp, in its order.
std::vector<uint32_t> edge_words();

// One of the edge words, at random.
uint32_t edge_words_sample(Random &rng);

// IEEE32_RANDOM_PAIRS from the environment, else the build's default (10^8; sanitizer and
// emulator builds set fewer): the random pairs per arithmetic function, from which the other
// randomised runs scale their counts.
uint64_t random_pairs();

class Walk {
public:
    explicit Walk(uint64_t seed) : rng_{seed} {}
    std::pair<uint32_t, uint32_t> next_sum();      // pairs for addition
    std::pair<uint32_t, uint32_t> next_product();  // pairs for multiplication

private:
    void step();
    uint32_t fraction(uint32_t near);
    uint32_t exponent_near(int32_t target, int32_t spread);
    Random rng_;
    uint32_t a_ = 0x3F800000u;
};

}  // namespace test

#endif
