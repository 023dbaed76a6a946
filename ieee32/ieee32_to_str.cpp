// ieee32_to_str: a binary32 word as fixed-point decimal text in the caller's buffer.
//
// Text: an optional '-' (every word with the sign bit set, -0 included), the integer part
// zero-padded to max(min_width, 1) digits, then, for n = min(frac_digits, 18) > 0, a '.' and
// exactly n fraction digits. NaN is "NaN", the infinities "Inf" and "-Inf".
//
// Rounding is done in binary32 by this library's own functions: T = |x| * 10^n + 0.5, each
// step rounded to nearest even, truncated to an integer v whose quotient and remainder by 10^n
// are the integer and fraction digits. So the digits are those of the rounded product, halves
// of the last digit go away from zero, and only about seven significant digits follow x.
// Where T reaches 2^63 (v would saturate), the integer part of |x| is written exactly instead,
// up to its 39 digits, and the fraction digits come from the fractional part of |x| through
// the same multiply, add and truncate, carrying into the integer part when they reach 10^n.
//
// Buffer: nothing at or beyond buf[size] is written and the text is always NUL-terminated
// (size 0 leaves buf untouched and returns 0). A short buffer holds the longest prefix of the
// text that fits. The return is size when the integer digits were cut, else strlen(buf); a
// fraction cut short is just a shorter text, down to the '.' or to the integer digits alone.
#include "ieee32/ieee32.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "ieee32/fields.hpp"
#include "ieee32/steps.hpp"

using namespace ieee32::fields;
namespace steps = ieee32::steps;

namespace {

constexpr uint64_t limb_base = 1000000000000000000u;  // 10^18
constexpr uint32_t two_to_63 = 0x5F000000u;

// A non-negative integer below 10^54 (enough for 2^128) in base-10^18 limbs, least
// significant first.
struct Decimal {
    uint64_t limb[3];
};

Decimal decimal_of(uint64_t v) { return {{v % limb_base, v / limb_base, 0}}; }

void increment(Decimal &d) {
    for (uint64_t &limb : d.limb) {
        if (++limb < limb_base) return;
        limb = 0;
    }
}

// The exact integer part of a finite positive word of at least 1.
Decimal integer_part(uint32_t x) {
    const uint32_t e = exponent_field(x);
    if (e < 190) return decimal_of(static_cast<uint64_t>(steps::to_ll(x)));

    // x = m * 2^(e - 150) with e - 150 in 40..104, below 2^128 < 10^45: five base-10^9 limbs,
    // m shifted up as much as 32 bits at a time (four steps at most). A limb is below 10^9 <
    // 2^30 and a carry below 2^32 + 9, so limb * 2^32 + carry stays below 2^63; the small
    // limbs keep the carry chain to a few steps, where base 10^18 would allow 4 bits per step.
    constexpr uint64_t small_base = 1000000000u;  // 10^9
    uint64_t small[5] = {significand(x), 0, 0, 0, 0};
    for (uint32_t k = e - 150; k > 0;) {
        const uint32_t s = std::min<uint32_t>(k, 32);
        uint64_t carry = 0;
        for (uint64_t &limb : small) {
            const uint64_t t = (limb << s) + carry;
            limb = t % small_base;
            carry = t / small_base;
        }
        k -= s;
    }
    return {{small[1] * small_base + small[0], small[3] * small_base + small[2], small[4]}};
}

int padding(uint32_t width, uint32_t digits_after) {
    return static_cast<int>(width > digits_after + 1 ? width - digits_after : 1);
}

using ull = unsigned long long;

// The whole text after any '-' in one snprintf: the integer digits zero-padded to at least
// max(width, 1), then, for n > 0, '.' and n fraction digits. Returns snprintf's count (the
// length of the whole text, whatever fitted). Where n is 0 the format stops before the
// fraction and snprintf ignores the two arguments left over.
int write_digits(char *start, size_t room, uint32_t width, const Decimal &d, uint32_t n,
                 uint64_t fraction) {
    const int digits = static_cast<int>(n);
    if (d.limb[2] != 0) {
        return std::snprintf(start, room, n ? "%0*llu%018llu%018llu.%0*llu" : "%0*llu%018llu%018llu",
                             padding(width, 36), ull{d.limb[2]}, ull{d.limb[1]}, ull{d.limb[0]},
                             digits, ull{fraction});
    }
    if (d.limb[1] != 0) {
        return std::snprintf(start, room, n ? "%0*llu%018llu.%0*llu" : "%0*llu%018llu",
                             padding(width, 18), ull{d.limb[1]}, ull{d.limb[0]}, digits,
                             ull{fraction});
    }
    return std::snprintf(start, room, n ? "%0*llu.%0*llu" : "%0*llu", padding(width, 0),
                         ull{d.limb[0]}, digits, ull{fraction});
}

// snprintf may refuse a size above INT_MAX (POSIX allows EOVERFLOW, and some C libraries do
// so), leaving the buffer without its NUL. No text here comes near that length, so handing it
// at most INT_MAX changes nothing else.
size_t snprintf_room(size_t room) { return std::min<size_t>(room, INT_MAX); }

size_t write_word(char *buf, size_t size, const char *word) {
    std::snprintf(buf, snprintf_room(size), "%s", word);
    return std::strlen(buf);
}

}  // namespace

size_t ieee32_to_str(char *buf, size_t size, uint32_t x, uint16_t min_width,
                     uint16_t frac_digits) {
    if (size == 0) return 0;                                          // nothing may be written
    if (is_nan(x)) return write_word(buf, size, "NaN");               // any NaN
    if (x == positive_infinity) return write_word(buf, size, "Inf");  // +inf
    if (x == negative_infinity) return write_word(buf, size, "-Inf");  // -inf

    // The '-' goes in only when a character is left for the NUL after it.
    char *start = buf;
    size_t room = size;
    if (sign_of(x)) {
        x = magnitude(x);
        if (size != 1) {
            buf[0] = '-';
            ++start;
            --room;
        }
    }

    const uint32_t n = std::min<uint32_t>(frac_digits, max_fraction_digits);
    const uint64_t scale = power_of_ten(n);
    // Exact up to 10^10; rounded above, while the split below uses the exact integer scale.
    const uint32_t scale_word = steps::power_of_ten_word(scale, n);

    const uint32_t t = steps::add(steps::mul(x, scale_word), one_half);
    Decimal integer;
    uint64_t fraction;
    if (t < two_to_63) {
        const auto v = static_cast<uint64_t>(steps::to_ll(t));
        integer = decimal_of(v / scale);
        fraction = v % scale;
    } else {
        // |x| * 10^n does not fit: |x| >= 2^63 / 10^18 > 9, so x - trunc(x) is exact (it keeps
        // only low bits of x) and its scaled value stays below 10^n * (1 + 2^-24).
        integer = integer_part(x);
        uint32_t rest = 0;
        if (exponent_field(x) < 150) {
            const uint32_t whole = steps::ll_to(steps::to_ll(x));
            rest = steps::add(x, whole | sign_bit);
        }
        const uint32_t scaled = steps::add(steps::mul(rest, scale_word), one_half);
        fraction = static_cast<uint64_t>(steps::to_ll(scaled));
        if (fraction >= scale) {  // the fraction rounded up to a whole unit
            fraction -= scale;
            increment(integer);
        }
    }

    // One snprintf lays out the whole text; cut by the room, it leaves exactly the prefix that
    // fits. The integer digits not fitting (with their NUL) is the one cut that is reported.
    const int len = write_digits(start, snprintf_room(room), min_width, integer, n, fraction);
    if (len < 1) return size;
    const auto length = static_cast<size_t>(len);
    const size_t integer_length = length - (n ? n + 1 : 0);
    if (integer_length >= room) return size;
    return static_cast<size_t>(start - buf) + std::min(length, room - 1);
}
