// SPDX-License-Identifier: MIT
// The exported comparisons; their bodies and contract are in compare.hpp.
#include "ieee32/ieee32.h"

#include "compare.hpp"

[[gnu::flatten]] int ieee32_unordered_u(uint32_t a, uint32_t b) { return ieee32::op::unordered(a, b); }

[[gnu::flatten]] int ieee32_eq_u(uint32_t a, uint32_t b) { return ieee32::op::eq(a, b); }

[[gnu::flatten]] int ieee32_lt_u(uint32_t a, uint32_t b) { return ieee32::op::lt(a, b); }

[[gnu::flatten]] int ieee32_le_u(uint32_t a, uint32_t b) { return ieee32::op::le(a, b); }
