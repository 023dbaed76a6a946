// ll_to_ieee32: the exported entry point. The arithmetic and its contract are in ll_to.hpp.
#include "ieee32/ieee32.h"

#include "ieee32/ll_to.hpp"

uint32_t ll_to_ieee32(int64_t n) { return ieee32::core::ll_to(n); }
