// SPDX-License-Identifier: MIT
// ieee32_sqrt_u: the exported square root; its body and contract are in sqrt.hpp.
#include "ieee32/ieee32.h"

#include "sqrt.hpp"

[[gnu::flatten]] uint32_t ieee32_sqrt_u(uint32_t x) { return ieee32::op::sqrt(x); }
