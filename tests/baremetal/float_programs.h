/* SPDX-License-Identifier: MIT */
/* The sample float programs (float_programs.c): ordinary C float code of the kinds firmware
 * runs, compiled with the soft-float ABI so that every operation is a helper call. Each program
 * works on its own data and leaves its results in program_results; tools/m0_runtime_cycles.py
 * calls them one by one to price their float work. */
#ifndef IEEE32_TESTS_BAREMETAL_FLOAT_PROGRAMS_H
#define IEEE32_TESTS_BAREMETAL_FLOAT_PROGRAMS_H

#include <stdint.h>

#define PROGRAM_RESULTS 64
extern float program_results[PROGRAM_RESULTS];
extern uint32_t program_result_count;

void program_biquad(void);
void program_pid(void);
void program_vectors(void);
void program_sums(void);
void program_newton(void);
void program_polynomials(void);
void program_conversions(void);

#endif
