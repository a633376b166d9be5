// The POSIX console's handling of a fault, down to a stack overflow, where
// only a stack of the handlers' own leaves room to put the terminal back.
#include "signals.h"
#include "state.h"

#include <gtest/gtest.h>

#include <csignal>

#include <unistd.h>

// The names of each test file live in a namespace of their own: CI builds
// the tests as one unit (CMAKE_UNITY_BUILD).
namespace test_signals {

namespace {

// Never set: it only keeps the compiler from seeing that the recursion below
// has no end.
volatile bool enough = false;

// Recurses until the stack is used up; the frame is used after the call, so
// that the recursion cannot become a loop.
int overflow(int depth) {
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    if (enough) {
        return 0;
    }
    return overflow(depth + 1) + frame[0];
}

TEST(FaultSignals, AStackOverflowPutsTheTerminalBackThenEndsByTheSignal) {
    // The handler writes the terminal's own colour to standard output, which
    // here is the standard error the test reads; then the default action
    // ends the process.
    EXPECT_EXIT(
        {
            terminal::colours = true;
            (void)dup2(STDERR_FILENO, STDOUT_FILENO);
            terminal::install_signals();
            (void)overflow(0);
        },
        testing::KilledBySignal(SIGSEGV), "\x1b\\[0m");
}

} // namespace

} // namespace test_signals
