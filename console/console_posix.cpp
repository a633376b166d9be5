// The console services on a POSIX terminal.
//
// What this file sends to the terminal, and only when standard output is one:
//
//   ESC [ 3x m, ESC [ 9x m   foreground colour x (ANSI red 1, green 2, blue 4);
//                            the 90s are the bright colours. The background is
//                            left to the terminal.
//   ESC [ 39 m               the terminal's own foreground: the console's light
//                            grey 7 is its default text colour, and the
//                            terminal's own reads on a light background too
//   ESC [ 0 m                the terminal's own colours again: at the end, when
//                            a signal ends the program, and while it is
//                            stopped (Ctrl-Z)
//   ESC [ H                  cursor to the top-left corner
//   ESC [ 2 J                erase the visible screen; the scrollback, the
//                            user's own, is kept
//
// When standard output is not a terminal none of these is written. When
// NO_COLOR is set to something, no colour is written (the screen is still
// cleared); when TERM is dumb, nothing at all, and the screens simply follow
// one another. Escapes travel in std::cout with the text, so they keep their
// order without a flush per write; the stream is flushed before every wait
// instead, and the first write that fails ends the program.
//
// The rest lives apart: the terminal's modes in terminalmodes.cpp, signals in
// signals.cpp, reading bytes and keys in rawinput.cpp, the line editor in
// lineeditor.cpp and the copy of the screen, drawn again after a stop, in
// screen.cpp.
#include "console.h"
#include "failure.h"
#include "lineeditor.h"
#include "pipedkey.h"
#include "rawinput.h"
#include "screen.h"
#include "signals.h"
#include "state.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>

#include <unistd.h>

ConsoleHandle hConsole = -1;

namespace terminal {

bool output_is_terminal = false;
bool input_is_terminal = false;
bool colours = false;
bool clearing = false;
bool editing = false;
volatile sig_atomic_t current_colour = 0;

} // namespace terminal

using namespace terminal;

namespace {

// The SGR number of a console colour: console bits blue 1, green 2, red 4,
// intensity 8; ANSI colours red 1, green 2, blue 4.
int sgr_number(ConsoleColour colour) {
    if (colour == COLOUR_LIGHT_GREY) {
        return 39; // the terminal's own foreground
    }
    const int ansi = ((colour & CONSOLE_RED) ? 1 : 0) | ((colour & CONSOLE_GREEN) ? 2 : 0) |
                     ((colour & CONSOLE_BLUE) ? 4 : 0);
    return ((colour & CONSOLE_INTENSITY) ? 90 : 30) + ansi;
}

} // namespace

void consolestart() {
    output_is_terminal = isatty(STDOUT_FILENO) == 1;
    input_is_terminal = isatty(STDIN_FILENO) == 1 && tcgetattr(STDIN_FILENO, &start_modes) == 0;
    const char *term = std::getenv("TERM");
    const char *nocolour = std::getenv("NO_COLOR");
    const bool dumb = term != nullptr && std::strcmp(term, "dumb") == 0;
    clearing = output_is_terminal && !dumb;
    colours = clearing && (nocolour == nullptr || *nocolour == '\0');
    editing = input_is_terminal && output_is_terminal && !dumb;

    // Text is flushed before every wait, so it need not be flushed at every
    // line end as a terminal's standard output otherwise would be.
    (void)std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
    std::cin.rdbuf(&standard_input());
    if (input_is_terminal || output_is_terminal) {
        (void)std::atexit(restore_terminal);
        install_signals();
    }
    if (clearing) {
        record_screens();
    }
    if (editing) {
        start_editing();
    }
}

ConsoleHandle consoleoutput() {
    return output_is_terminal ? STDOUT_FILENO : -1;
}

void consolecolour(ConsoleHandle handle, ConsoleColour colour) {
    if (handle < 0 || !colours) {
        return;
    }
    current_colour = sgr_number(colour);
    std::cout << "\x1b[" << current_colour << 'm';
}

void consoleclear() {
    if (clearing) {
        screen_cleared();
        std::cout << CLEAR_SCREEN;
    }
}

std::streambuf &consoleinput(const char *riga) {
    if (editing) {
        return edit_line(riga); // switches straight from key mode, echo never on
    }
    key_mode_off();
    consoleflush();
    return *std::cin.rdbuf();
}

int consolekey() {
    if (pending_code >= 0) {
        const int code = pending_code;
        pending_code = -1;
        return code;
    }
    if (input_is_terminal) {
        return terminal_key();
    }
    consoleflush();
    return pipedkey();
}

void consolepause(unsigned milliseconds) {
    consoleflush();
    if (!output_is_terminal) {
        return; // nobody is looking at a screen
    }
    timespec left{static_cast<time_t>(milliseconds / 1000),
                  static_cast<long>(milliseconds % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

void consoleend() {
    if (colours) {
        std::cout << RESET_COLOURS;
        current_colour = 0;
    }
    if (output_is_terminal) {
        std::cout << '\n'; // the shell's prompt on a line of its own
    }
    consoleflush();
}

bool consolekeyboard() {
    return input_is_terminal;
}

void consoleflush() {
    std::cout.flush();
    // Taken here, before any other call can change it: a failed flush left
    // in errno why its write failed.
    const int reason = errno;
    if (std::cout.good() && std::ferror(stdout) == 0) {
        return;
    }
    restore_terminal();
    writefailure(reason);
    std::_Exit(1);
}

void consolewriteemptyset() {
    std::cout << consoleemptyset();
}

const char *consoleemptyset() {
    // The console shows its byte 0x9D, in code page 850, as U+00D8; terminals
    // here are UTF-8.
    return "\xC3\x98";
}
