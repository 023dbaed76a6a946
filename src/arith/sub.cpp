// SPDX-License-Identifier: MIT
// ieee32_sub_u: the exported subtraction; its body and contract are in sub.hpp.
#include "ieee32/ieee32.h"

#include "sub.hpp"

[[gnu::flatten]] uint32_t ieee32_sub_u(uint32_t a, uint32_t b) { return ieee32::op::sub(a, b); }
