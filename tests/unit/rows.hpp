// The one table runner of the unit tests: rows {input, expected, why} for every function shape,
// each checked under SCOPED_TRACE(why) with words shown as 0x%08X; departure rows also hold the
// hardware's IEEE word for the same input.
#ifndef IEEE32_TESTS_UNIT_ROWS_HPP
#define IEEE32_TESTS_UNIT_ROWS_HPP

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <type_traits>

#include "support/words.hpp"

namespace test {

// The operands of a two-operand function; rows write them inline, {a, b, expected, why}.
struct Operands {
    uint32_t a, b;
};

template <class Input, class Output>
struct Row {
    Input input;
    Output expected;
    const char *why;
};

// A documented departure from IEEE 754: the library's word and the hardware's for the same input.
template <class Input>
struct DepartureRow {
    Input input;
    uint32_t expected, ieee;
    const char *why;
};

inline std::string show(uint32_t w) { return hex(w); }
inline std::string show(int64_t n) { return std::to_string(n); }
inline std::string show(const Operands &p) { return hex(p.a) + ", " + hex(p.b); }

template <class Output, class Input>
void check_rows(std::initializer_list<Row<std::decay_t<Input>, Output>> rows, Output (*f)(Input)) {
    for (const auto &row : rows) {
        SCOPED_TRACE(show(row.input) + ": " + row.why);
        EXPECT_EQ(show(f(row.input)), show(row.expected));
    }
}

// Texts, built in the rows where they are long.
inline void check_rows(std::initializer_list<Row<std::string, uint32_t>> rows, uint32_t (*f)(const char *)) {
    for (const auto &row : rows) {
        SCOPED_TRACE("'" + row.input + "': " + row.why);
        EXPECT_EQ(show(f(row.input.c_str())), show(row.expected));
    }
}

// With `both_orders`, each row is also checked with its operands exchanged.
inline void check_rows(std::initializer_list<Row<Operands, uint32_t>> rows, uint32_t (*f)(uint32_t, uint32_t),
                       bool both_orders = false) {
    for (const auto &row : rows) {
        SCOPED_TRACE(show(row.input) + ": " + row.why);
        EXPECT_EQ(show(f(row.input.a, row.input.b)), show(row.expected));
        if (both_orders) {
            EXPECT_EQ(show(f(row.input.b, row.input.a)), show(row.expected)) << "operands exchanged";
        }
    }
}

inline void check_departures(std::initializer_list<DepartureRow<Operands>> rows,
                             uint32_t (*f)(uint32_t, uint32_t), float (*hardware)(float, float)) {
    for (const auto &row : rows) {
        SCOPED_TRACE(show(row.input) + ": " + row.why);
        EXPECT_EQ(show(f(row.input.a, row.input.b)), show(row.expected));
        EXPECT_EQ(show(word(hardware(value(row.input.a), value(row.input.b)))), show(row.ieee)) << "the IEEE word";
    }
}

inline void check_departures(std::initializer_list<DepartureRow<uint32_t>> rows, uint32_t (*f)(uint32_t),
                             float (*hardware)(float)) {
    for (const auto &row : rows) {
        SCOPED_TRACE(show(row.input) + ": " + row.why);
        EXPECT_EQ(show(f(row.input)), show(row.expected));
        EXPECT_EQ(show(word(hardware(value(row.input)))), show(row.ieee)) << "the IEEE word";
    }
}

}  // namespace test

#endif
