// ieee32_mul_u: the exported entry point. The arithmetic and its contract are in mul.hpp.
#include "ieee32/ieee32.h"

#include "ieee32/mul.hpp"

uint32_t ieee32_mul_u(uint32_t a, uint32_t b) { return ieee32::core::mul(a, b); }
