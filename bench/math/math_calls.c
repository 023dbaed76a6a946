/* SPDX-License-Identifier: MIT */
/* The math functions' image (bench/math/CMakeLists.txt): the linker keeps the functions of
 * functions.txt through the link's --undefined and --require-defined options, and
 * tools/math_bench.py calls each of them itself, so nothing here runs. */
int main(void) { return 0; }
