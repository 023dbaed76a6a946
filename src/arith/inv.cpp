// SPDX-License-Identifier: MIT
// ieee32_inv_u: the exported reciprocal; its body and contract are in inv.hpp.
#include "ieee32/ieee32.h"

#include "inv.hpp"

[[gnu::flatten]] uint32_t ieee32_inv_u(uint32_t x) { return ieee32::op::inv(x); }
