// SPDX-License-Identifier: MIT
#include <cstdlib>

#include "words.hpp"

namespace test {

// Reads IEEE32_SEED as decimal, 0x hexadecimal or 0-prefixed octal, else returns a constant.
uint64_t seed() {
    if (const char *text = std::getenv("IEEE32_SEED")) return std::strtoull(text, nullptr, 0);
    return 0x1EEE32u;
}

}  // namespace test
