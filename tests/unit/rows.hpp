// SPDX-License-Identifier: MIT
// The one table runner of the unit tests: rows {inputs, expected, why} for every function
// shape, each checked by check_row() under SCOPED_TRACE(why) with words shown as 0x%08X;
// departure rows also hold the hardware's IEEE word for the same input.
#ifndef IEEE32_TESTS_UNIT_ROWS_HPP
#define IEEE32_TESTS_UNIT_ROWS_HPP

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <type_traits>

#include "support/words.hpp"

namespace test {

template <class Input, class Output>
struct Row {
    Input input;
    Output expected;
    const char *why;
};

// Two-operand functions: {a, b, expected, why}.
struct BinaryRow {
    uint32_t a, b, expected;
    const char *why;
};

// A documented departure from IEEE 754: the library's word and the hardware's for the same input.
struct DepartureRow {
    uint32_t x, expected, ieee;
    const char *why;
};
struct BinaryDepartureRow {
    uint32_t a, b, expected, ieee;
    const char *why;
};

inline std::string show(uint32_t w) { return hex(w); }
inline std::string show(int32_t n) { return std::to_string(n); }
inline std::string show(int64_t n) { return std::to_string(n); }
inline std::string show(uint64_t n) { return std::to_string(n); }

// Every row of every shape ends here: the call, its reason, what came back and what should.
inline void check_row(const std::string &call, const char *why, const std::string &got, const std::string &expected) {
    SCOPED_TRACE(call + ": " + why);
    EXPECT_EQ(got, expected);
}

template <class Output, class Input>
void check_rows(std::initializer_list<Row<std::decay_t<Input>, Output>> rows, Output (*f)(Input)) {
    for (const auto &row : rows) check_row(show(row.input), row.why, show(f(row.input)), show(row.expected));
}

// Texts, built in the rows where they are long.
inline void check_rows(std::initializer_list<Row<std::string, uint32_t>> rows, uint32_t (*f)(const char *)) {
    for (const auto &row : rows) check_row("'" + row.input + "'", row.why, show(f(row.input.c_str())), show(row.expected));
}

// With `both_orders`, each row is also checked with its operands exchanged.
inline void check_rows(std::initializer_list<BinaryRow> rows, uint32_t (*f)(uint32_t, uint32_t),
                       bool both_orders = false) {
    for (const auto &row : rows) {
        const std::string call = hex(row.a) + ", " + hex(row.b);
        check_row(call, row.why, show(f(row.a, row.b)), show(row.expected));
        if (both_orders) check_row(call + " exchanged", row.why, show(f(row.b, row.a)), show(row.expected));
    }
}

// The hardware's word is checked as well, so that each row shows a real departure.
inline void check_departures(std::initializer_list<BinaryDepartureRow> rows, uint32_t (*f)(uint32_t, uint32_t),
                             float (*hardware)(float, float)) {
    for (const auto &row : rows) {
        const std::string call = hex(row.a) + ", " + hex(row.b);
        check_row(call, row.why, show(f(row.a, row.b)), show(row.expected));
        check_row(call + " in IEEE 754", row.why, show(word(hardware(value(row.a), value(row.b)))), show(row.ieee));
    }
}

inline void check_departures(std::initializer_list<DepartureRow> rows, uint32_t (*f)(uint32_t), float (*hardware)(float)) {
    for (const auto &row : rows) {
        check_row(hex(row.x), row.why, show(f(row.x)), show(row.expected));
        check_row(hex(row.x) + " in IEEE 754", row.why, show(word(hardware(value(row.x)))), show(row.ieee));
    }
}

}  // namespace test

#endif
