// SPDX-License-Identifier: MIT
// libFuzzer target: the three exact formatters on a word, a buffer size and a precision from
// the input, into an exact-size heap buffer so that AddressSanitizer sees any write past it.
// The text is NUL-terminated, the return is its length or the size, a cut text is a prefix
// of the whole one, and the whole text is std::to_chars's or snprintf's.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "ieee32/ieee32.h"

namespace {

[[noreturn]] void fail(uint32_t x, int form, size_t size, unsigned precision, const char *what) {
    std::fprintf(stderr, "0x%08X form %d size %zu precision %u: %s\n", static_cast<unsigned>(x), form, size, precision, what);
    std::abort();
}

float value(uint32_t w) {
    float f;
    std::memcpy(&f, &w, sizeof f);
    return f;
}

size_t format(int form, char *buf, size_t size, uint32_t x, uint16_t precision) {
    if (form == 0) return ieee32_to_chars(buf, size, x);
    return form == 1 ? ieee32_to_fixed(buf, size, x, precision) : ieee32_to_scientific(buf, size, x, precision);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 8) return 0;
    uint32_t x;
    std::memcpy(&x, data, sizeof x);
    const int form = data[4] % 3;
    const auto precision = static_cast<uint16_t>((data[5] | data[6] << 8) % 400);
    const size_t room = data[7];

    char whole[512];
    const size_t n = format(form, whole, sizeof whole, x, precision);
    if (n >= sizeof whole || std::strlen(whole) != n) fail(x, form, sizeof whole, precision, "whole text: bad return");
    char reference[512];
    if (form == 0) {
        *std::to_chars(reference, reference + sizeof reference - 1, value(x)).ptr = '\0';
    } else {
        std::snprintf(reference, sizeof reference, form == 1 ? "%.*f" : "%.*e", precision, static_cast<double>(value(x)));
    }
    if (std::strcmp(whole, reference) != 0) fail(x, form, sizeof whole, precision, "not the reference text");

    const auto buffer = std::make_unique<char[]>(room == 0 ? 1 : room);
    const size_t got = format(form, room == 0 ? nullptr : buffer.get(), room, x, precision);
    if (room == 0) {
        if (got != 0) fail(x, form, room, precision, "size 0 must return 0");
        return 0;
    }
    const size_t length = std::strlen(buffer.get());
    if (length >= room) fail(x, form, room, precision, "not NUL-terminated within size");
    if (std::memcmp(buffer.get(), whole, length) != 0) fail(x, form, room, precision, "not a prefix of the whole text");
    const bool fits = n < room;
    if (fits ? (got != n || length != n) : (got != room || length != room - 1)) fail(x, form, room, precision, "bad return");
    return 0;
}
