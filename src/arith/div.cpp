// SPDX-License-Identifier: MIT
// ieee32_div_u: the exported division; its body and contract are in div.hpp.
#include "ieee32/ieee32.h"

#include "div.hpp"

[[gnu::flatten]] uint32_t ieee32_div_u(uint32_t a, uint32_t b) { return ieee32::op::div(a, b); }
