// Reading the POSIX console's standard input byte by byte. Not for the rest
// of the program.
#pragma once

#include <streambuf>

namespace terminal {

// Standard input as std::cin reads it.
std::streambuf &standard_input();

// Waits until standard input has something to read, or `wait_ms` has gone
// by (for ever if negative). False on a timeout.
bool wait_for_input(int wait_ms);

// Waits for ever until standard input has something to read (true), or
// until the program has been continued after a stop or the window resized
// (false; see `continued` and `resized`). A signal that comes just before
// the wait still ends it.
bool wait_for_input_or_wake();

// Given by ready_byte() when the read must be tried again.
constexpr int TRY_AGAIN = -3;

// One byte from standard input once it is ready: the byte, TRY_AGAIN after a
// signal or a wake-up with nothing to read, or -1 when the terminal has gone.
int ready_byte();

// A key from the terminal, in key mode: its first code, the second left in
// pending_code; KEY_NONE when no key can come.
int terminal_key();

} // namespace terminal
