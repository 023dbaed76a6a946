// SPDX-License-Identifier: MIT
// ieee32_mul_u: the exported multiplication; its body and contract are in mul.hpp.
#include "ieee32/ieee32.h"

#include "mul.hpp"

[[gnu::flatten]] uint32_t ieee32_mul_u(uint32_t a, uint32_t b) { return ieee32::op::mul(a, b); }
