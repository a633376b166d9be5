// The line editor of the POSIX console: GNU Readline. No other file knows
// about it, so that another editor, or none, changes this file alone.
//
// When standard input and output are both a terminal that is not dumb,
// Readline reads each coefficient line, with editing, the user's ~/.inputrc
// and a history of this run's lines (kept in memory only). It draws the line
// being edited after the prompt the program has written itself, and sends
// the terminal the sequences its terminal description gives for moving the
// cursor. Otherwise a line is read as the bytes come, and the terminal's own
// line discipline does any editing.
#include "lineeditor.h"

#include "console.h"
#include "rawinput.h"
#include "signals.h"
#include "state.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include <termios.h>
#include <unistd.h>

#include <readline/history.h>
#include <readline/readline.h>

namespace terminal {

namespace {

// The line Readline gave, for the line reader to take as if typed.
std::stringbuf &edited_line() {
    static std::stringbuf line;
    return line;
}

// Readline's own preparation of the terminal, and its undoing, with the
// program's record of which modes are in force kept alongside.
void prepare_for_editing(int meta) {
    const stops_held held;
    in_line_mode = 1;
    rl_prep_terminal(meta);
    (void)tcgetattr(STDIN_FILENO, &line_modes);
}

void end_editing() {
    const stops_held held;
    rl_deprep_terminal();
    in_line_mode = 0;
}

// Readline's byte source: waits like every other read, and redraws the line
// once the program is continued after a stop.
int editing_byte(FILE * /*stream*/) {
    for (;;) {
        if (continued != 0) {
            continued = 0;
            rl_forced_update_display();
        }
        if (!wait_for_input(-1)) {
            continue;
        }
        const int byte = ready_byte();
        if (byte != TRY_AGAIN) {
            return byte < 0 ? EOF : byte;
        }
    }
}

// The prompt's last line as Readline must count it to redraw the line after
// it: tabs become the spaces up to the next tab stop.
std::string visible_prompt(const char *riga) {
    std::string visible;
    for (const char *c = riga; *c != '\0'; ++c) {
        if (*c == '\t') {
            visible.append(8 - visible.size() % 8, ' ');
        } else {
            visible += *c;
        }
    }
    return visible;
}

void remember(const char *line) {
    if (*line == '\0') {
        return;
    }
    const HIST_ENTRY *last =
        history_length > 0 ? history_get(history_base + history_length - 1) : nullptr;
    if (last == nullptr || std::strcmp(last->line, line) != 0) {
        add_history(line);
    }
}

} // namespace

void start_editing() {
    // Readline learns the character set from the locale: a UTF-8 terminal's
    // è is one character to move over, not two.
    (void)std::setlocale(LC_CTYPE, "");
    rl_readline_name = "disequazione";
    rl_instream = stdin;
    rl_outstream = stdout;
    rl_getc_function = editing_byte;
    rl_prep_term_function = prepare_for_editing;
    rl_deprep_term_function = end_editing;
    // The program's own handlers put the terminal back on a signal.
    rl_catch_signals = 0;
    rl_catch_sigwinch = 0;
    rl_change_environment = 0;
    // Tab is a character like any other, refused by the check: there is
    // nothing to complete.
    rl_inhibit_completion = 1;
    // Defaults that ~/.inputrc can still change. Eight-bit characters are
    // text, not Meta combinations, whatever the locale; no sequence switches
    // the terminal's Meta key or bracketed paste on, so that a pasted column
    // of coefficients fills one prompt after another, as typed.
    rl_variable_bind("input-meta", "on");
    rl_variable_bind("convert-meta", "off");
    rl_variable_bind("output-meta", "on");
    rl_variable_bind("enable-meta-key", "off");
    rl_variable_bind("enable-bracketed-paste", "off");
    (void)rl_initialize(); // reads ~/.inputrc, which has the last word
    using_history();
}

std::streambuf &edit_line(const char *riga) {
    edited_line().str("");
    if (input_ended) {
        consoleflush();
        return edited_line();
    }
    // Editing modes before the prompt shows, so that what is typed as soon
    // as it shows is not echoed by the terminal as well as by Readline. A
    // write to the terminal that fails puts the modes back.
    prepare_for_editing(1);
    consoleflush();
    rl_reset_screen_size(); // the window may have changed since the last line
    rl_already_prompted = 1;
    char *line = readline(visible_prompt(riga).c_str());
    if (line == nullptr) {
        input_ended = true; // Ctrl-D on an empty line
        return edited_line();
    }
    remember(line);
    edited_line().str(std::string(line) + '\n');
    std::free(line); // Readline's own
    return edited_line();
}

} // namespace terminal
