// SPDX-License-Identifier: MIT
#include "process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

// Runs a child process to its end and gathers what it wrote. Output goes to scratch files, not
// pipes, so a child that writes a lot cannot block while the parent waits; the files are read
// after the wait and then removed. The emulator's words, if there are any, go in front of the
// program's own path and arguments.
extern char **environ;

namespace test {
namespace {

std::string slurp(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string scratch_file() {
    // mkstemp replaces the X's in place and creates the file, so the later opens need no O_CREAT.
    char name[] = "/tmp/ieee32-test-XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    return name;
}

// The words of the emulator that runs cross-built programs (none for native builds).
std::vector<std::string> emulator() {
    std::vector<std::string> words;
    std::istringstream in(IEEE32_DEFAULT_EMULATOR);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

bool emulated() { return !emulator().empty(); }

Outcome run(const std::string &program, const std::vector<std::string> &arguments, Stdout out) {
    const std::string out_path = scratch_file(), err_path = scratch_file();
    std::vector<std::string> words = emulator();
    words.push_back(program);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    // These pointers lead into the strings of words, which must not change until the spawn is
    // done.
    for (std::string &w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (out == Stdout::captured) {
        posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_TRUNC, 0);
    } else if (out == Stdout::full_device) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_addclose(&actions, 1);
    }
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_TRUNC, 0);
    pid_t pid = 0;
    Outcome outcome;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        // A child ended by a signal leaves status at -1.
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    // Empty unless stdout was captured, since nothing else writes to this file.
    outcome.out = slurp(out_path);
    outcome.err = slurp(err_path);
    std::remove(out_path.c_str());
    std::remove(err_path.c_str());
    return outcome;
}

}  // namespace test
