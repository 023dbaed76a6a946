// SPDX-License-Identifier: MIT
// ieee32_fdiv_u: the exported division under IEEE 754's contract, div.hpp's body with subnormal
// operands and results.
#include "ieee32/ieee32.h"

#include "div.hpp"

[[gnu::flatten]] uint32_t ieee32_fdiv_u(uint32_t a, uint32_t b) { return ieee32::op::div<ieee32::contract::Ieee>(a, b); }
