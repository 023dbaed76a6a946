// The binary32 steps of the text functions. Built for speed they are the inline cores, so that
// no step costs a call; built for size (-Os, -Oz) they call the exported functions, so that
// each arithmetic body exists once in the image.
#ifndef IEEE32_STEPS_HPP
#define IEEE32_STEPS_HPP

#include <cstdint>

#include "ieee32/add.hpp"
#include "ieee32/ieee32.h"
#include "ieee32/inv.hpp"
#include "ieee32/ll_to.hpp"
#include "ieee32/mul.hpp"
#include "ieee32/to_ll.hpp"

namespace ieee32::steps {

#if defined(__OPTIMIZE_SIZE__)
inline uint32_t add(uint32_t a, uint32_t b) { return ieee32_add_u(a, b); }
inline uint32_t mul(uint32_t a, uint32_t b) { return ieee32_mul_u(a, b); }
inline uint32_t inv(uint32_t x) { return ieee32_inv_u(x); }
inline int64_t to_ll(uint32_t y) { return ieee32_to_ll(y); }
inline uint32_t ll_to(int64_t n) { return ll_to_ieee32(n); }
inline uint32_t power_of_ten_word(uint64_t power, uint32_t) {
    return ll_to_ieee32(static_cast<int64_t>(power));
}
#else
using core::add;
using core::inv;
using core::ll_to;
using core::mul;
using core::power_of_ten_word;
using core::to_ll;
#endif

}  // namespace ieee32::steps

#endif
