// SPDX-License-Identifier: MIT
// A C++ user of ieee32::binary32, built as C++17 and as C++20: the value type alone (constant
// evaluation included), then ieee32/std.hpp's limits and hash and its text through
// ieee32/iostream.hpp.
#include <ieee32/ieee32.hpp>

#include <cstdio>
#include <functional>
#include <limits>
#include <sstream>

#include <ieee32/iostream.hpp>
#include <ieee32/std.hpp>

#if IEEE32_CONSTEXPR_ARITHMETIC
static_assert((ieee32::binary32(1) / 10).word() == 0x3DCCCCCDu, "computed by the compiler");
#endif

int main() {
    using ieee32::binary32;
    const binary32 radius = binary32::from_float(2.5f);
    const binary32 area = binary32::parse("3.14159") * radius * radius;
    int failures = 0;
    failures += area.word() != 0x419D145Au;
    failures += !(area > binary32::from_integer(19)) || area.to_integer() != 19;
    failures += sqrt(binary32::from_float(4.0f)).to_float() != 2.0f;
    failures += to_string(area, 1, 4) != "19.6349";
    std::ostringstream out;
    out << -area;
    failures += out.str() != "-19.634937";
    using limits = std::numeric_limits<binary32>;
    failures += (limits::min() - limits::denorm_min()).word() != 0x007FFFFFu;  // a subnormal result
    failures += std::hash<binary32>{}(binary32(0.0f)) != std::hash<binary32>{}(binary32(-0.0f));
    failures += !(area < 20) || static_cast<int>(area) != 19;
    std::printf("C++%ld consumer of ieee32.hpp: %s\n", static_cast<long>(__cplusplus / 100 % 100),
                failures == 0 ? "ok" : "FAILED");
    return failures != 0;
}
