// SPDX-License-Identifier: MIT
// ieee32_sqrt_u: the exported square root under the library's contract; its body is sqrt.hpp's.
#include "ieee32/ieee32.h"

#include "sqrt.hpp"

[[gnu::flatten]] uint32_t ieee32_sqrt_u(uint32_t x) { return ieee32::op::sqrt<ieee32::contract::Library>(x); }
