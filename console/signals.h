// The POSIX console's signal handling. Not for the rest of the program.
#pragma once

#include <csignal>

namespace terminal {

// Catches the signals that would end or stop the program with the terminal
// still switched, keeping those the parent asked to ignore.
void install_signals();

// Puts the terminal's starting modes back if the program has changed them;
// safe in a signal handler. The flags are left as they are.
void restore_modes();

// Blocks SIGTSTP for as long as it lives: a stop in the middle of switching
// modes would take up, once continued, modes that are being left.
class stops_held {
  public:
    stops_held();
    ~stops_held();
    stops_held(const stops_held &) = delete;
    stops_held &operator=(const stops_held &) = delete;

  private:
    sigset_t old_{};
};

} // namespace terminal
