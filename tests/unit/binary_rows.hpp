// Table rows for the two-operand functions, shared by the addition and multiplication tests.
#ifndef IEEE32_TESTS_BINARY_ROWS_HPP
#define IEEE32_TESTS_BINARY_ROWS_HPP

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "support/words.hpp"

namespace test {

struct BinaryRow {
    uint32_t a, b, expected;
    const char *why;
};

// A documented departure from IEEE 754: the library's word and the hardware's for the same bits.
struct DepartureRow {
    uint32_t a, b, expected, ieee;
    const char *why;
};

using BinaryFunction = uint32_t (*)(uint32_t, uint32_t);

// With `both_orders`, each row is also checked with its operands exchanged.
inline void check_rows(std::initializer_list<BinaryRow> rows, BinaryFunction f, const char *op,
                       bool both_orders = false) {
    for (const BinaryRow &row : rows) {
        SCOPED_TRACE(hex(row.a) + op + hex(row.b) + ": " + row.why);
        EXPECT_EQ(hex(f(row.a, row.b)), hex(row.expected));
        if (both_orders) {
            EXPECT_EQ(hex(f(row.b, row.a)), hex(row.expected)) << "operands exchanged";
        }
    }
}

inline void check_departures(std::initializer_list<DepartureRow> rows, BinaryFunction f,
                             float (*hardware)(float, float), const char *op) {
    for (const DepartureRow &row : rows) {
        SCOPED_TRACE(hex(row.a) + op + hex(row.b) + ": " + row.why);
        EXPECT_EQ(hex(f(row.a, row.b)), hex(row.expected));
        EXPECT_EQ(hex(word(hardware(value(row.a), value(row.b)))), hex(row.ieee)) << "the IEEE word";
    }
}

}  // namespace test

#endif
