// SPDX-License-Identifier: MIT
// libFuzzer target: ieee32_from_chars on arbitrary bytes in an exact-size buffer with no NUL,
// so that AddressSanitizer sees any read past `last`. The end lies within the text, nothing is
// stored on an invalid text, and where strtof reads the same grammar (no leading white space,
// no hexadecimal prefix) both take the same characters and give the same word.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "ieee32/ieee32.h"

namespace {

[[noreturn]] void fail(const std::string &text, const char *what) {
    std::fprintf(stderr, "'%s': %s\n", text.c_str(), what);
    std::abort();
}

uint32_t word(float f) {
    uint32_t w;
    std::memcpy(&w, &f, sizeof w);
    return (w & 0x7FFFFFFFu) > 0x7F800000u ? 0x7FC00000u : w;
}

// strtof reads more than this grammar after white space and from a 0x prefix.
bool same_grammar(const std::string &text) {
    size_t i = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
    if (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) return false;
    return i == 0 ? !(text.size() > 1 && text[0] == '0' && (text[1] | 0x20) == 'x')
                  : !(text.size() > 2 && text[1] == '0' && (text[2] | 0x20) == 'x');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const auto buffer = std::make_unique<char[]>(size);
    std::memcpy(buffer.get(), data, size);
    const char *first = buffer.get(), *last = first + size;
    uint32_t w = 0xDEADBEEFu;
    const ieee32_from_chars_result r = ieee32_from_chars(first, last, &w);

    const std::string text(first, size);
    if (r.ptr < first || r.ptr > last) fail(text, "end outside the text");
    if (r.ec == IEEE32_INVALID_ARGUMENT && (r.ptr != first || w != 0xDEADBEEFu)) fail(text, "an invalid text moved or stored");
    if (r.ec != IEEE32_INVALID_ARGUMENT && r.ptr == first) fail(text, "a number of no characters");
    if ((w & 0x7FFFFFFFu) > 0x7F800000u && w != 0x7FC00000u && w != 0xDEADBEEFu) fail(text, "a NaN that is not canonical");

    // strtof on the text up to its first NUL, the same text for both readers.
    const std::string c_text = text.substr(0, text.find('\0'));
    if (!same_grammar(c_text) || c_text.size() != text.size()) return 0;
    char *end = nullptr;
    const float f = std::strtof(c_text.c_str(), &end);
    const auto length = static_cast<size_t>(end - c_text.c_str());
    if (length != static_cast<size_t>(r.ptr - first)) fail(text, "a different end than strtof's");
    if (length != 0 && word(f) != w) fail(text, "a different word than strtof's");
    return 0;
}
