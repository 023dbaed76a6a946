// SPDX-License-Identifier: MIT
// ieee32_fmul_u: the exported multiplication under IEEE 754's contract, mul.hpp's body with
// subnormal operands and results.
#include "ieee32/ieee32.h"

#include "mul.hpp"

[[gnu::flatten]] uint32_t ieee32_fmul_u(uint32_t a, uint32_t b) { return ieee32::op::mul<ieee32::contract::Ieee>(a, b); }
