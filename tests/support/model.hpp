// SPDX-License-Identifier: MIT
// An independent model of the library's documented results. It takes another route than the
// library (exact or innocuously rounded values in double, the hardware's own rounding to
// binary32, explicit rules for the departures from IEEE 754) and shares no code with it.
#ifndef IEEE32_TESTS_MODEL_HPP
#define IEEE32_TESTS_MODEL_HPP

#include <cstdint>

namespace model {

uint32_t add(uint32_t a, uint32_t b);
uint32_t sub(uint32_t a, uint32_t b);
uint32_t mul(uint32_t a, uint32_t b);
uint32_t div(uint32_t a, uint32_t b);
uint32_t inv(uint32_t x);
uint32_t sqrt(uint32_t x);
int64_t to_ll(uint32_t y);
int32_t to_i(uint32_t y);
uint32_t to_u(uint32_t y);
uint64_t to_ull(uint32_t y);

// The value a finite word stands for in this library: the hidden bit always set.
double value_with_hidden_bit(uint32_t w);

}  // namespace model

#endif
