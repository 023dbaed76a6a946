// SPDX-License-Identifier: MIT
// ieee32_fsqrt_u: the exported square root under IEEE 754's contract, sqrt.hpp's body with
// subnormal operands.
#include "ieee32/ieee32.h"

#include "sqrt.hpp"

[[gnu::flatten]] uint32_t ieee32_fsqrt_u(uint32_t x) { return ieee32::op::sqrt<ieee32::contract::Ieee>(x); }
