// SPDX-License-Identifier: MIT
// ieee32_fmod_u, ieee32_remainder_u and ieee32_remquo_u (remainder.hpp): exact remainders for
// every pair, quotients of any size by long division; remquo stores the quotient's low three
// bits with the sign of x / y.
#include "ieee32/ieee32.h"

#include "remainder.hpp"

using namespace ieee32::math;

[[gnu::flatten]] uint32_t ieee32_fmod_u(uint32_t x, uint32_t y) { return fmod(x, y); }
[[gnu::flatten, gnu::noinline]] uint32_t ieee32_remquo_u(uint32_t x, uint32_t y, int *quo) {
    const WithQuotient r = remquo(x, y);
    *quo = r.quo;
    return r.word;
}

// remquo's one body, its quotient left unread, so that an image with both holds it once.
uint32_t ieee32_remainder_u(uint32_t x, uint32_t y) {
    int quo;
    return ieee32_remquo_u(x, y, &quo);
}
