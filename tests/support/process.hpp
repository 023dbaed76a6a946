// SPDX-License-Identifier: MIT
// Runs a program with arguments and captures its standard output, standard error and status.
#ifndef IEEE32_TESTS_PROCESS_HPP
#define IEEE32_TESTS_PROCESS_HPP

#include <string>
#include <vector>

namespace test {

struct Outcome {
    std::string out, err;
    int status = -1;  // the exit status, or -1 when the program did not exit normally
};

// Where the program's standard output goes: a file the outcome reads back, the device that
// refuses every write with ENOSPC, or nowhere (the descriptor closed).
enum class Stdout { captured, full_device, closed };

// argv[0] is the program path as given; an emulator prefix, if configured, goes before it.
Outcome run(const std::string &program, const std::vector<std::string> &arguments,
            Stdout out = Stdout::captured);

// Whether programs run through an emulator (cross builds).
bool emulated();

}  // namespace test

#endif
