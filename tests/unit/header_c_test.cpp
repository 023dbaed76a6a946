// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

// Runs the C translation unit's checks and expects 1, their success value.
extern "C" int ieee32_header_from_c(void);

TEST(Header, CompilesAndLinksFromC) { EXPECT_EQ(ieee32_header_from_c(), 1); }
