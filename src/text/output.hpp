// SPDX-License-Identifier: MIT
// Private: the text of the exact formatters as it goes into the caller's buffer. Each piece is
// cut to the room left, less one character kept for the NUL, so that the buffer ends up holding
// the longest prefix of the text that fits, and whether anything was cut is kept.
#ifndef IEEE32_SRC_OUTPUT_HPP
#define IEEE32_SRC_OUTPUT_HPP

#include <stddef.h>
#include <stdint.h>

#include "../core/word.hpp"

namespace ieee32::text {
namespace {

struct Output {
    char *out;
    size_t room;  // characters left, the NUL's included; at least 1
    bool cut;

    void put(const char *from, size_t length) {
        const size_t k = length < room - 1 ? length : room - 1;
        for (size_t i = 0; i < k; ++i) out[i] = from[i];
        out += k;
        room -= k;
        cut = cut || k < length;
    }
    void fill(char c, size_t count) {
        const size_t k = count < room - 1 ? count : room - 1;
        for (size_t i = 0; i < k; ++i) out[i] = c;
        out += k;
        room -= k;
        cut = cut || k < count;
    }
    // Whether `length` more characters and the NUL fit: a text that short may then be written
    // at `out` directly and taken with advance(), with no copy.
    bool fits(size_t length) const { return length < room; }
    void advance(size_t length) {
        out += length;
        room -= length;
    }
    // The NUL, and the return of the formatters: size when the text was cut, else its length.
    size_t finish(char *buf, size_t size) {
        *out = '\0';
        return cut ? size : static_cast<size_t>(out - buf);
    }
};

// What every exact formatter writes first: a '-' for every word with the sign bit set (NaNs and
// -0 included, as printf does), then for a NaN or an infinity its word, "nan" or "inf". True
// when that word is the whole text; the magnitude is left to the caller otherwise.
inline bool put_sign_and_word(Output &o, uint32_t x) {
    if (word::sign_of(x)) o.put("-", 1);
    if (word::is_nan(x)) {
        o.put("nan", 3);
        return true;
    }
    if (word::is_infinity(x)) {
        o.put("inf", 3);
        return true;
    }
    return false;
}

}  // namespace
}  // namespace ieee32::text

#endif
