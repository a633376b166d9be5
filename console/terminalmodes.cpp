// The terminal's modes: as the program found it, for reading a key, and
// which of them is in force.
//
// A key is read with the terminal in non-canonical, no-echo mode; signals
// stay on, so Ctrl-C still interrupts. From the first key wait on, echo stays
// off until the program ends: key mode lasts until the next line is read,
// and the line editor's modes (no echo either) until the next key. The modes
// the terminal had at start are put back before a line the terminal's own
// line discipline reads, at exit, and before the program stops (Ctrl-Z) or
// is ended by a signal.
#include "signals.h"
#include "state.h"

#include <unistd.h>

namespace terminal {

termios start_modes;
termios key_modes;
termios line_modes;
volatile sig_atomic_t in_key_mode = 0;
volatile sig_atomic_t in_line_mode = 0;

// The flag is up for as long as the modes may differ from the starting ones,
// so that a fatal signal at any point puts the starting ones back.
bool key_mode_on() {
    termios now{}; // only to learn that the terminal is still there
    if (tcgetattr(STDIN_FILENO, &now) != 0) {
        return false;
    }
    key_modes = start_modes;
    key_modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    key_modes.c_cc[VMIN] = 1;
    key_modes.c_cc[VTIME] = 0;
    const stops_held held;
    in_key_mode = 1;
    tcsetattr(STDIN_FILENO, TCSANOW, &key_modes);
    in_line_mode = 0;
    return true;
}

void key_mode_off() {
    if (in_key_mode != 0) {
        const stops_held held;
        tcsetattr(STDIN_FILENO, TCSANOW, &start_modes);
        in_key_mode = 0;
    }
}

void restore_terminal() {
    restore_modes();
    in_key_mode = 0;
    in_line_mode = 0;
}

} // namespace terminal
