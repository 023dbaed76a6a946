// SPDX-License-Identifier: MIT
// Out-of-line functions that do no work, built apart from the benchmarks so that calls to them
// cost what a call to a library function costs: the floor under every library time.
#include <cstdint>

extern "C" uint32_t bench_identity_u(uint32_t a, uint32_t) { return a; }
extern "C" int64_t bench_identity_ll(int64_t n) { return n; }
