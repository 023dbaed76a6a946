// SPDX-License-Identifier: MIT
// ieee32_add_u and ieee32_sub_u: the exported addition and subtraction under the library's
// contract; their body is add.hpp's. An architecture's arch/<architecture>/add.S replaces this
// file.
#include "ieee32/ieee32.h"

#include "add.hpp"

using ieee32::contract::Library;

[[gnu::flatten]] uint32_t ieee32_add_u(uint32_t a, uint32_t b) { return ieee32::op::add<Library>(a, b); }

[[gnu::flatten]] uint32_t ieee32_sub_u(uint32_t a, uint32_t b) { return ieee32::op::sub<Library>(a, b); }
