/* SPDX-License-Identifier: MIT */
/* Sample float programs: plain C float code, no library calls but the compiler's helpers. Each
 * records up to PROGRAM_RESULTS floats in program_results. The inputs come from a fixed
 * integer generator, so every machine computes the same; the results are IEEE 754's whichever
 * runtime does the arithmetic. */
#include "float_programs.h"

float program_results[PROGRAM_RESULTS];
uint32_t program_result_count;

static void record(float x) {
    if (program_result_count < PROGRAM_RESULTS) program_results[program_result_count++] = x;
}

static uint32_t state;
static uint32_t next(void) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

/* A sample of noise in [-1, 1). */
static float noise(void) { return (float)(int16_t)(next() >> 16) / 32768.0f; }

/* A second-order low-pass filter (direct form I) over 256 noisy samples of a slow ramp, then
 * 400 samples of silence, in which the output decays through the subnormals to zero. */
void program_biquad(void) {
    const float b0 = 0.0200833656f, b1 = 0.0401667312f, b2 = 0.0200833656f;
    const float a1 = -1.56101808f, a2 = 0.641351538f;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    program_result_count = 0;
    state = 2463534242u;
    for (int n = 0; n < 656; ++n) {
        const float x = n < 256 ? 0.01f * (float)n + 0.25f * noise() : 0.0f;
        const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        if (n % 16 == 15) record(y);
    }
    record(y1);
    record(y2);
}

/* A PID controller driving a first-order plant to two set points, with output limits and
 * anti-windup; the gains are double constants, as in much firmware, so the products promote. */
void program_pid(void) {
    const float dt = 0.01f, tau = 0.35f;
    float integral = 0, previous = 0, plant = 0;
    program_result_count = 0;
    for (int step = 0; step < 400; ++step) {
        const float target = step < 200 ? 1.0f : -0.5f;
        const float error = target - plant;
        const float derivative = (error - previous) / dt;
        float u = (float)(2.2 * error) + (float)(0.8 * integral) + 0.05f * derivative;
        if (u > 3.0f) {
            u = 3.0f;
        } else if (u < -3.0f) {
            u = -3.0f;
        } else {
            integral += error * dt;
        }
        previous = error;
        plant += (u - plant) * (dt / tau);
        if (step % 10 == 9) record(plant);
    }
    record(integral);
}

/* 3-D vectors and quaternions: rotations of a vector by a chain of unit quaternions, cross and
 * dot products, normalised with a Newton step for 1 / sqrt. */
typedef struct {
    float x, y, z;
} vec3;
typedef struct {
    float w, x, y, z;
} quat;

static float inverse_sqrt(float s) {
    float r = 1.0f;
    while (s * r * r > 4.0f) r *= 0.5f;
    while (s * r * r < 0.25f) r *= 2.0f;
    for (int i = 0; i < 6; ++i) r = r * (1.5f - 0.5f * s * r * r);
    return r;
}

static quat multiply(quat a, quat b) {
    quat q;
    q.w = a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z;
    q.x = a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y;
    q.y = a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x;
    q.z = a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w;
    return q;
}

static vec3 rotate(quat q, vec3 v) {
    const quat p = {0.0f, v.x, v.y, v.z};
    const quat conjugate = {q.w, -q.x, -q.y, -q.z};
    const quat r = multiply(multiply(q, p), conjugate);
    const vec3 out = {r.x, r.y, r.z};
    return out;
}

void program_vectors(void) {
    program_result_count = 0;
    state = 88172645u;
    vec3 v = {1.0f, 0.0f, 0.0f};
    quat total = {1.0f, 0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 40; ++i) {
        quat q = {1.0f, 0.1f * noise(), 0.1f * noise(), 0.1f * noise()};
        const float n = inverse_sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
        q.w *= n;
        q.x *= n;
        q.y *= n;
        q.z *= n;
        total = multiply(q, total);
        v = rotate(q, v);
        if (i % 4 == 3) record(v.x + v.y + v.z);
    }
    const vec3 u = rotate(total, (vec3){1.0f, 0.0f, 0.0f});
    const vec3 cross = {v.y * u.z - v.z * u.y, v.z * u.x - v.x * u.z, v.x * u.y - v.y * u.x};
    record(v.x * u.x + v.y * u.y + v.z * u.z);
    record(cross.x);
    record(cross.y);
    record(cross.z);
    record(total.w);
}

/* The sum of 0.1 ten thousand times and of 1 / k^2, naively and with Kahan's compensation. */
void program_sums(void) {
    program_result_count = 0;
    float naive = 0, kahan = 0, carry = 0;
    for (int k = 0; k < 10000; ++k) {
        naive += 0.1f;
        const float y = 0.1f - carry;
        const float t = kahan + y;
        carry = (t - kahan) - y;
        kahan = t;
    }
    record(naive);
    record(kahan);
    naive = kahan = carry = 0;
    for (int k = 1; k <= 3000; ++k) {
        const float term = 1.0f / ((float)k * (float)k);
        naive += term;
        const float y = term - carry;
        const float t = kahan + y;
        carry = (t - kahan) - y;
        kahan = t;
    }
    record(naive);
    record(kahan);
}

/* Newton's iterations for square roots, cube roots and reciprocals of a range of numbers,
 * subnormal ones included. */
void program_newton(void) {
    program_result_count = 0;
    static const float inputs[] = {2.0f, 3.0f, 10.0f, 0.001f, 12345.678f, 1e-38f, 3e-42f, 1e30f};
    for (unsigned i = 0; i < sizeof inputs / sizeof inputs[0]; ++i) {
        const float a = inputs[i];
        float root = a > 1.0f ? a : 1.0f, cube = root, reciprocal = 1.0f;
        for (int k = 0; k < 60; ++k) root = 0.5f * (root + a / root);
        for (int k = 0; k < 80; ++k) cube = (2.0f * cube + a / (cube * cube)) / 3.0f;
        while (a * reciprocal > 1.5f) reciprocal *= 0.5f;
        while (a * reciprocal < 0.75f && reciprocal < 1e38f) reciprocal *= 2.0f;
        for (int k = 0; k < 8; ++k) reciprocal = reciprocal * (2.0f - a * reciprocal);
        record(root);
        record(cube);
        record(reciprocal);
    }
}

/* sin and exp from polynomials with range reduction: sin on [-pi/2, pi/2] by odd Taylor terms
 * in Horner form, exp by x = k ln 2 + r, a degree-6 polynomial in r and k halvings or
 * doublings. */
static float sin_poly(float x) {
    const float pi = 3.14159265f;
    int turns = (int)(x / pi + (x < 0 ? -0.5f : 0.5f));
    float r = x - (float)turns * pi;
    const float s = r * r;
    float p = r * (1.0f + s * (-1.0f / 6 + s * (1.0f / 120 + s * (-1.0f / 5040 + s * (1.0f / 362880)))));
    return turns & 1 ? -p : p;
}

static float exp_poly(float x) {
    const float ln2 = 0.693147181f;
    const int k = (int)(x / ln2 + (x < 0 ? -0.5f : 0.5f));
    const float r = x - (float)k * ln2;
    float p = 1.0f + r * (1.0f + r * (0.5f + r * (1.0f / 6 + r * (1.0f / 24 + r * (1.0f / 120 + r * (1.0f / 720))))));
    for (int i = 0; i < k; ++i) p *= 2.0f;
    for (int i = 0; i > k; --i) p *= 0.5f;
    return p;
}

void program_polynomials(void) {
    program_result_count = 0;
    for (int i = -12; i <= 12; ++i) record(sin_poly(0.37f * (float)i));
    for (int i = -16; i <= 16; i += 2) record(exp_poly(5.5f * (float)i));
}

/* Integers to floats and back in a loop: a fixed-point ADC reading scaled to volts and back to
 * counts, 64-bit tick counters to seconds, unsigned and signed, with saturation at the ends. */
void program_conversions(void) {
    program_result_count = 0;
    state = 521288629u;
    int64_t checksum = 0;
    uint32_t ucheck = 0;
    for (int i = 0; i < 300; ++i) {
        const int32_t counts = (int32_t)(next() % 4096u) - 2048;
        const float volts = (float)counts * (3.3f / 2048.0f);
        const int32_t back = (int32_t)(volts * (2048.0f / 3.3f));
        const uint64_t ticks = ((uint64_t)next() << 20) | next();
        const float seconds = (float)ticks / 48e6f;
        const int64_t micros = (int64_t)(seconds * 1e6f);
        const uint32_t big = (uint32_t)((float)(next() | 0x80000000u) * 0.75f);
        checksum += back + micros - (int64_t)(float)(int64_t)(int32_t)next();
        ucheck ^= big + (uint32_t)(uint64_t)(seconds * 1000.0f);
        if (i % 25 == 24) {
            record(volts);
            record(seconds);
            record((float)checksum);
            record((float)ucheck);
        }
    }
}
