// SPDX-License-Identifier: MIT
// ieee32_fma_u: a * b + c rounded once, to nearest, ties to even, subnormals included
// (fma.hpp).
#include "ieee32/ieee32.h"

#include "fma.hpp"

[[gnu::flatten]] uint32_t ieee32_fma_u(uint32_t a, uint32_t b, uint32_t c) { return ieee32::math::fma(a, b, c); }
