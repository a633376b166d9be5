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

// Readline has set its modes once: they are known, in line_modes.
bool prepared = false;

// Readline's preparation of the terminal, with the program's record of which
// modes are in force kept alongside. Readline prepares the terminal once,
// from the starting modes: it learns from them whether to echo, and would
// not if it found key mode's. Every later line switches straight to its
// modes, so echo never comes on between a key and a line.
void prepare_for_editing(int meta) {
    const stops_held held;
    in_line_mode = 1;
    if (prepared) {
        tcsetattr(STDIN_FILENO, TCSANOW, &line_modes);
    } else {
        if (in_key_mode != 0) {
            tcsetattr(STDIN_FILENO, TCSANOW, &start_modes);
        }
        rl_prep_terminal(meta);
        (void)tcgetattr(STDIN_FILENO, &line_modes);
        prepared = true;
    }
    in_key_mode = 0;
}

// Readline's undoing of its modes: they stay, without echo, until the next
// key or line, so that nothing typed ahead is echoed by the terminal. The
// starting modes come back at exit, on a signal, or for a line read without
// the editor.
void end_editing() {}

// Readline's byte source: waits like every other read; once the program is
// continued after a stop, draws the prompt and the line again on a line of
// their own, with the cursor where it was; when the window changes size,
// lays the line out again at once.
int editing_byte(FILE * /*stream*/) {
    for (;;) {
        if (continued != 0) {
            continued = 0;
            resized = 0;
            rl_reset_screen_size();
            (void)std::fputc('\r', rl_outstream);
            rl_forced_update_display();
        } else if (resized != 0) {
            resized = 0;
            rl_resize_terminal();
        }
        if (!wait_for_input_or_wake()) {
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
    // Readline learns the character set from the locale, set where the
    // working's signs are decided: a UTF-8 terminal's è is one character to
    // move over, not two.
    (void)consoleunicode();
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
    // The prompt has just been written, in the window as it is now.
    continued = 0;
    resized = 0;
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
