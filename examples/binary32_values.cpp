// SPDX-License-Identifier: MIT
// The library from C++ through ieee32::binary32: the same results as the C functions, with
// operators, comparisons and streams (ieee32/iostream.hpp: to_string and <<).
#include <iostream>

#include <ieee32/iostream.hpp>

int main() {
    using ieee32::binary32;
    const binary32 radius = binary32::from_float(2.5f);
    const binary32 pi = binary32::parse("3.14159");
    const binary32 area = pi * radius * radius;

    std::cout << "area of a circle of radius 2.5: " << to_string(area, 1, 4) << '\n';
    std::cout << "its side as a square: " << sqrt(area) << '\n';
    std::cout << "larger than 19? " << (area > binary32::from_integer(19) ? "yes" : "no") << '\n';
    std::cout << "as a native float: " << area.to_float() << '\n';
    return 0;
}
