// What the POSIX console's parts share: how standard input and output were
// found at start, the terminal's modes and which of them is in force. Not for
// the rest of the program.
#pragma once

#include <csignal>

#include <termios.h>

namespace terminal {

// The sequences more than one part sends (the list of all is at the top of
// console_posix.cpp).
constexpr char CLEAR_SCREEN[] = "\x1b[H\x1b[2J";
constexpr char RESET_COLOURS[] = "\x1b[0m";

// Set once by consolestart().
extern bool output_is_terminal;
extern bool input_is_terminal;
extern bool colours;  // colour sequences are written
extern bool clearing; // the screen is cleared
extern bool editing;  // lines are read with the line editor

// The colour in force as its SGR number (0 for none yet), put back after a
// stop.
extern volatile sig_atomic_t current_colour;

// The terminal's modes at start, for a key read, and as the line editor set
// them for editing a line. The flags say which of the last two is in force;
// each changes together with the modes, with SIGTSTP blocked, so that a stop
// and continue never takes up modes that have just been left.
extern termios start_modes;
extern termios key_modes;
extern termios line_modes;
extern volatile sig_atomic_t in_key_mode;
extern volatile sig_atomic_t in_line_mode;

// Set when the program is continued after a stop, so that what is waiting
// for input draws the screen again (the line editor, the line being typed
// below whatever the shell wrote meanwhile); and when the window changes
// size, so that the line editor lays the line out again. Whoever takes one
// up clears it.
extern volatile sig_atomic_t continued;
extern volatile sig_atomic_t resized;

// The terminal told the program that input has ended (Ctrl-D on an empty
// line). A terminal does not stay ended as a pipe does, so this remembers
// it: every later line is empty and no key can come.
extern bool input_ended;

// The second code of a two-code key, handed out by the next consolekey().
extern int pending_code;

// Switches the terminal to key mode: the starting modes, non-canonical and
// without echo, signals still on. From the line editor's modes it goes
// straight there, so that nothing typed meanwhile is echoed. False when the
// terminal has gone.
bool key_mode_on();
// Puts the starting modes back after key mode, if it is on: for a line read
// by the terminal's own line discipline.
void key_mode_off();
// Puts the starting modes back, whatever is in force; at exit too.
void restore_terminal();

} // namespace terminal
