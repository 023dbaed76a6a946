// SPDX-License-Identifier: MIT
// ieee32_div_u: the exported division under the library's contract; its body is div.hpp's. An
// architecture's arch/<architecture>/div.S replaces this file.
#include "ieee32/ieee32.h"

#include "div.hpp"

[[gnu::flatten]] uint32_t ieee32_div_u(uint32_t a, uint32_t b) { return ieee32::op::div<ieee32::contract::Library>(a, b); }
