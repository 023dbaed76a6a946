// SPDX-License-Identifier: MIT
// libFuzzer target: ieee32_to_str on an arbitrary word, size (0 to 80), width and digit count,
// into an exact-size heap buffer (AddressSanitizer sees any write past it) and then with guard
// bytes against the buffer and text rules.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "ieee32/ieee32.h"
#include "support/text_checks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    uint8_t bytes[9] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    const uint32_t x = uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
                       uint32_t{bytes[3]} << 24;
    const size_t room = bytes[4] % 81;
    // Widths up to 255 and counts up to 255 cover every branch; larger ones only add zeros.
    const auto width = static_cast<uint16_t>(bytes[5] | (bytes[6] & 0x01) << 8);
    const auto digits = static_cast<uint16_t>(bytes[7] | (bytes[8] & 0x01) << 8);

    const auto exact = std::make_unique<char[]>(room == 0 ? 1 : room);
    const size_t written = ieee32_to_str(room == 0 ? nullptr : exact.get(), room, x, width, digits);
    if (room == 0 ? written != 0 : written > room) std::abort();

    if (const std::string e = test::check_formatter_buffer(x, room, width, digits); !e.empty()) {
        std::fprintf(stderr, "%s\n", e.c_str());
        std::abort();
    }
    return 0;
}
