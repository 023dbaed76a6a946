/* SPDX-License-Identifier: MIT */
/* The float runtime's image for the emulated Cortex-M0 (tools/m0_runtime_cycles.py and
 * tools/runtime_vs_libgcc.py): every helper of ieee32's runtime and of libgcc, the latter from
 * a copy whose float helpers are renamed libgcc_aeabi_fadd ... (bench/cortex-m's
 * CMakeLists.txt), and the library's functions whose bodies they share, kept by the linker
 * through one table. Nothing here runs: the tools call each helper themselves. */
#define BOTH(name) extern char __##name[], libgcc_##name[];
#define KEEP(name) (void *)__##name, (void *)libgcc_##name,
#define HELPERS(X)                                                                                   \
    X(aeabi_fadd) X(aeabi_fsub) X(aeabi_frsub) X(aeabi_fmul) X(aeabi_fdiv) X(aeabi_fneg)             \
    X(aeabi_fcmpeq) X(aeabi_fcmplt) X(aeabi_fcmple) X(aeabi_fcmpge) X(aeabi_fcmpgt) X(aeabi_fcmpun) \
    X(aeabi_cfcmpeq) X(aeabi_cfcmple) X(aeabi_cfrcmple)                                            \
    X(aeabi_f2iz) X(aeabi_f2uiz) X(aeabi_f2lz) X(aeabi_f2ulz)                                     \
    X(aeabi_i2f) X(aeabi_ui2f) X(aeabi_l2f) X(aeabi_ul2f) X(aeabi_f2d) X(aeabi_d2f)                \
    X(eqsf2) X(nesf2) X(ltsf2) X(lesf2) X(gtsf2) X(gesf2)

HELPERS(BOTH)
extern char __unordsf2[]; /* libgcc's Cortex-M0 build has only __aeabi_fcmpun */
float sqrtf(float);       /* ieee32::runtime_sqrtf's */
/* The library's own functions on the same bodies, for the cost of the runtime's IEEE ladders. */
extern char ieee32_add_u[], ieee32_sub_u[], ieee32_mul_u[], ieee32_div_u[], ieee32_sqrt_u[];

void *volatile keep[] = {HELPERS(KEEP)(void *)__unordsf2, (void *)sqrtf, (void *)ieee32_add_u,
                          (void *)ieee32_sub_u, (void *)ieee32_mul_u, (void *)ieee32_div_u, (void *)ieee32_sqrt_u};

int main(void) { return keep[0] != 0; }
