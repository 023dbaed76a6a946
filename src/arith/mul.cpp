// SPDX-License-Identifier: MIT
// ieee32_mul_u: the exported multiplication under the library's contract; its body is
// mul.hpp's. An architecture's arch/<architecture>/mul.S replaces this file.
#include "ieee32/ieee32.h"

#include "mul.hpp"

[[gnu::flatten]] uint32_t ieee32_mul_u(uint32_t a, uint32_t b) { return ieee32::op::mul<ieee32::contract::Library>(a, b); }
