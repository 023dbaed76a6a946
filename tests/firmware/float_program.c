/* SPDX-License-Identifier: MIT */
/* A little float code for the link checks of wrong_steps.sh: additions, a product, a quotient,
 * a comparison, conversions and sqrtf, each a helper call under the soft-float ABI. */
#include <math.h>

volatile float input = 2.0f;
volatile float output;

int main(void) {
    float x = input;
    for (int i = 0; i < 4; ++i) x = x / 3.0f + (float)i * 0.5f;
    output = x > 1.0f ? sqrtf(x) : x * x;
    return (int)output;
}
