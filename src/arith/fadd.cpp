// SPDX-License-Identifier: MIT
// ieee32_fadd_u and ieee32_fsub_u: the exported addition and subtraction under IEEE 754's
// contract, add.hpp's body with subnormals and IEEE's zero rules.
#include "ieee32/ieee32.h"

#include "add.hpp"

using ieee32::contract::Ieee;

[[gnu::flatten]] uint32_t ieee32_fadd_u(uint32_t a, uint32_t b) { return ieee32::op::add<Ieee>(a, b); }

[[gnu::flatten]] uint32_t ieee32_fsub_u(uint32_t a, uint32_t b) { return ieee32::op::sub<Ieee>(a, b); }
