/* SPDX-License-Identifier: MIT */
/* A user of the float runtime: its helpers called by name (on x86-64 the compiler's own float
 * code uses the hardware), and the opt-in sqrtf. */
#include <math.h>
#include <stdio.h>

float __addsf3(float, float);
float __divsf3(float, float);
int __ltsf2(float, float);
double __extendsfdf2(float);

int main(void) {
    int failures = 0;
    failures += __addsf3(1.5f, 2.25f) != 3.75f;
    failures += __divsf3(1.0f, 3.0f) != 1.0f / 3.0f;
    failures += __ltsf2(-1.0f, 0.0f) != -1;
    failures += __extendsfdf2(0.1f) != (double)0.1f;
    failures += sqrtf(2.0f) != 1.41421354f;
    printf("runtime consumer: %s\n", failures == 0 ? "ok" : "FAILED");
    return failures != 0;
}
