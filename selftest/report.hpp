// SPDX-License-Identifier: MIT
// The self-test's check sections. Every line ends in "\n\r"; labels are padded to 16 columns.
#ifndef IEEE32_SELFTEST_REPORT_HPP
#define IEEE32_SELFTEST_REPORT_HPP

// x*y, x+y and 1/x in software, each checked bit for bit against the machine's own result.
void report_arithmetic(float x, float y);

// y to a 64-bit integer and back, y to text and the text back, checked against atof.
void report_conversions(float y);

#endif
