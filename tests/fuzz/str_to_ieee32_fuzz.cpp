// SPDX-License-Identifier: MIT
// libFuzzer target: str_to_ieee32 on arbitrary bytes, copied into an exact-size NUL-terminated
// buffer so that AddressSanitizer sees any read past the NUL.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "ieee32/ieee32.h"
#include "support/text_checks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const auto text = std::make_unique<char[]>(size + 1);
    std::memcpy(text.get(), data, size);
    text[size] = '\0';
    str_to_ieee32(text.get());
    if (const std::string e = test::check_parser(text.get()); !e.empty()) {
        std::fprintf(stderr, "%s\n", e.c_str());
        std::abort();
    }
    return 0;
}
