// SPDX-License-Identifier: MIT
// ieee32_add_u: the exported addition; its body and contract are in add.hpp.
#include "ieee32/ieee32.h"

#include "add.hpp"

[[gnu::flatten]] uint32_t ieee32_add_u(uint32_t a, uint32_t b) { return ieee32::op::add(a, b); }
