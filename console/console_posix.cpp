// The console services on a POSIX terminal.
//
// What this file sends to the terminal, and only when standard output is one:
//
//   ESC [ 3x m, ESC [ 9x m   foreground colour x (ANSI red 1, green 2, blue 4);
//                            the 90s are the bright colours. The background is
//                            left to the terminal.
//   ESC [ 0 m                the terminal's own colours again: when a signal
//                            ends the program, and while it is stopped (Ctrl-Z)
//   ESC [ H                  cursor to the top-left corner
//   ESC [ 2 J                erase the visible screen
//   ESC [ 3 J                erase the scrollback, so the screen starts afresh
//
// When standard output is not a terminal none of these is written. When
// NO_COLOR is set to something, no colour is written (the screen is still
// cleared); when TERM is dumb, nothing at all, and the screens simply follow
// one another. Escapes travel in std::cout with the text, so they keep their
// order without a flush per write; the stream is flushed before every wait
// instead, and the first write that fails ends the program.
//
// Lines: when standard input and output are both a terminal that is not
// dumb, GNU Readline reads each coefficient line, with editing, the user's
// ~/.inputrc and a history of this run's lines (kept in memory only). It
// draws the line being edited after the prompt the program has written
// itself, and sends the terminal the sequences its terminal description
// gives for moving the cursor. Otherwise a line is read as the bytes come,
// and the terminal's own line discipline does any editing.
//
// Keys: a key is read with the terminal in non-canonical, no-echo mode, from
// the first key until the next line is read; signals stay on, so Ctrl-C
// still interrupts. The modes the terminal had at start are put back before
// each line, after each edited line, at exit, and before the program stops
// (Ctrl-Z) or is ended by a signal; it then dies by that same signal. When standard input is not a
// terminal, a key is simply the next byte of standard input, taken from the
// same buffer as the line reads.
//
// Reads wait, with poll, even on a descriptor that an earlier program has
// left non-blocking: only a read of nothing, or an error, is the end of
// input. The file status flags, shared with the parent, are never changed.
#include "console.h"
#include "failure.h"
#include "keys.h"
#include "pipedkey.h"

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <sstream>
#include <string>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <readline/history.h>
#include <readline/readline.h>

ConsoleHandle hConsole = -1;

namespace {

bool outputisterminal = false;
bool inputisterminal = false;
bool colours = false;  // colour sequences are written
bool clearing = false; // the screen is cleared
bool editing = false;  // lines are read with Readline

// The terminal's modes at start, for a key read, and as Readline set them
// for editing a line. The flags say which of the last two is in force; each
// changes together with the modes, with SIGTSTP blocked, so that a stop and
// continue never takes up modes that have just been left.
termios startmodes;
termios keymodes;
termios linemodes;
volatile sig_atomic_t inkeymode = 0;
volatile sig_atomic_t inlinemode = 0;
// Set when the program is continued after a stop, so that Readline redraws
// the line being typed below whatever the shell wrote meanwhile.
volatile sig_atomic_t continued = 0;
// The colour in force (0 for none yet), put back after a stop.
volatile sig_atomic_t currentcolour = 0;

// The terminal told the program that input has ended (Ctrl-D on an empty
// line). A terminal does not stay ended as a pipe does, so this remembers
// it: every later line is empty and no key can come.
bool inputended = false;

// The second code of a two-code key, handed out by the next read.
int pendingcode = -1;
// A byte read from the terminal that belongs to the next key.
int pendingbyte = -1;

// The signals that end the program unless it catches them: each puts the
// terminal back and then ends the program by the same signal. SIGTSTP stops
// it instead, and is handled apart.
const int FATAL_SIGNALS[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,   SIGPIPE, SIGALRM, SIGUSR1,
                             SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGABRT};

// Writes all of `text` to a descriptor, from a signal handler too.
void writeall(int fd, const char *text, std::size_t size) {
    while (size > 0) {
        const ssize_t done = write(fd, text, size);
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done <= 0) {
            return;
        }
        text += done;
        size -= static_cast<std::size_t>(done);
    }
}

// The SGR number of a console colour: console bits blue 1, green 2, red 4,
// intensity 8; ANSI colours red 1, green 2, blue 4.
int sgrnumber(ConsoleColour colour) {
    const int ansi = ((colour & CONSOLE_RED) ? 1 : 0) | ((colour & CONSOLE_GREEN) ? 2 : 0) |
                     ((colour & CONSOLE_BLUE) ? 4 : 0);
    return ((colour & CONSOLE_INTENSITY) ? 90 : 30) + ansi;
}

constexpr char RESET_COLOUR[] = "\x1b[0m";

// Puts the terminal's modes back if the program has changed them; safe in a
// signal handler.
void restoremodes() {
    if (inkeymode || inlinemode) {
        tcsetattr(STDIN_FILENO, TCSANOW, &startmodes);
    }
}

void restoreterminal() {
    restoremodes();
    inkeymode = 0;
    inlinemode = 0;
}

// Blocks SIGTSTP for as long as it lives: a stop in the middle of switching
// modes would take up, once continued, modes that are being left.
class stopsheld {
  public:
    stopsheld() {
        sigset_t stop;
        sigemptyset(&stop);
        sigaddset(&stop, SIGTSTP);
        sigprocmask(SIG_BLOCK, &stop, &old_);
    }
    ~stopsheld() {
        sigprocmask(SIG_SETMASK, &old_, nullptr);
    }
    stopsheld(const stopsheld &) = delete;
    stopsheld &operator=(const stopsheld &) = delete;

  private:
    sigset_t old_{};
};

// Sets the modes and the flag that says they are in force as one step. The
// flag is up for as long as the modes may differ from the starting ones, so
// that a fatal signal at any point puts the starting ones back.
void switchmodes(const termios &modes, volatile sig_atomic_t &flag, int on) {
    const stopsheld held;
    if (on != 0) {
        flag = 1;
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &modes);
    if (on == 0) {
        flag = 0;
    }
}

void sethandler(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    // A stop and continue comes back into the read it interrupted: without
    // SA_RESTART, a line being typed would end early, empty.
    action.sa_flags = handler == SIG_DFL ? 0 : SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
}

// Puts the terminal back and delivers `sig` at its default action, here and
// now: back in the code a handler interrupted, the signal could wait behind
// a mask while the terminal was switched again. Returns only after a stop,
// once continued.
void actbydefault(int sig) {
    restoremodes();
    if (colours) { // a terminal: no SIGPIPE came from writing to it
        writeall(STDOUT_FILENO, RESET_COLOUR, sizeof RESET_COLOUR - 1);
    }
    sethandler(sig, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    (void)raise(sig);
}

// Ends the program by the same signal, as if it had not been caught.
void onfatalsignal(int sig) {
    actbydefault(sig);
}

void onstop(int /*sig*/) {
    const int saved = errno;
    // Stops with the terminal as the shell expects it, until continued.
    actbydefault(SIGTSTP);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    sigprocmask(SIG_BLOCK, &set, nullptr);
    sethandler(SIGTSTP, onstop);
    if (inkeymode) {
        tcsetattr(STDIN_FILENO, TCSANOW, &keymodes);
    } else if (inlinemode) {
        tcsetattr(STDIN_FILENO, TCSANOW, &linemodes);
    }
    if (colours && currentcolour != 0) {
        const char sgr[] = {'\x1b', '[', static_cast<char>('0' + currentcolour / 10),
                            static_cast<char>('0' + currentcolour % 10), 'm'};
        writeall(STDOUT_FILENO, sgr, sizeof sgr);
    }
    continued = 1;
    errno = saved;
}

void installsignals() {
    for (const int sig : FATAL_SIGNALS) {
        struct sigaction old {};
        sigaction(sig, nullptr, &old);
        if (old.sa_handler != SIG_IGN) { // keep what the parent asked to ignore
            sethandler(sig, onfatalsignal);
        }
    }
    struct sigaction old {};
    sigaction(SIGTSTP, nullptr, &old);
    if (old.sa_handler != SIG_IGN) {
        sethandler(SIGTSTP, onstop);
    }
}

// Waits until standard input has something to read, or `wait_ms` has gone
// by (for ever if negative). False on a timeout.
bool waitforinput(int wait_ms) {
    for (;;) {
        pollfd fd{STDIN_FILENO, POLLIN, 0};
        const int ready = poll(&fd, 1, wait_ms);
        if (ready < 0 && errno == EINTR) {
            if (wait_ms < 0) {
                continue;
            }
            return false; // a key sequence cut short by a signal
        }
        return ready != 0; // an error is left for the read to report
    }
}

// One read of standard input, waiting when nothing is there yet: the number
// of bytes, 0 at the end of input, -1 when it cannot be read.
ssize_t readinput(char *buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, buffer, size);
        if (got >= 0) {
            return got;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            (void)waitforinput(-1); // a descriptor left non-blocking
        } else if (errno != EINTR) {
            return -1;
        }
    }
}

// Standard input as std::cin reads it. From a terminal, one byte at a time,
// so that keys typed ahead of a key read stay in the terminal for it instead
// of in a line buffer; otherwise a buffer at a time.
class inputbuffer : public std::streambuf {
  protected:
    int_type underflow() override {
        if (inputended) {
            return traits_type::eof();
        }
        const ssize_t got = readinput(buffer_, inputisterminal ? 1 : sizeof buffer_);
        if (got <= 0) {
            // A terminal does not stay at its end; the program takes the
            // user at their word.
            inputended = inputisterminal;
            return traits_type::eof();
        }
        setg(buffer_, buffer_, buffer_ + got);
        return traits_type::to_int_type(buffer_[0]);
    }

  private:
    char buffer_[4096] = {};
};

inputbuffer &standardinput() {
    static inputbuffer buffer;
    return buffer;
}

// The line Readline gave, for the line reader to take as if typed.
std::stringbuf &editedline() {
    static std::stringbuf line;
    return line;
}

// Given by readybyte() when the read must be tried again.
constexpr int TRY_AGAIN = -3;

// One byte from standard input once it is ready: the byte, TRY_AGAIN after a
// signal or a wake-up with nothing to read, or -1 when the terminal has gone.
int readybyte() {
    unsigned char byte = 0;
    const ssize_t got = read(STDIN_FILENO, &byte, 1);
    if (got == 1) {
        return byte;
    }
    if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
        return TRY_AGAIN;
    }
    return -1;
}

// The next byte from the terminal within wait_ms (for ever if negative).
int terminalbyte(int wait_ms) {
    if (pendingbyte >= 0) {
        const int byte = pendingbyte;
        pendingbyte = -1;
        return byte;
    }
    for (;;) {
        if (!waitforinput(wait_ms)) {
            return KEYBYTE_TIMEOUT;
        }
        const int byte = readybyte();
        if (byte != TRY_AGAIN) {
            return byte;
        }
    }
}

int terminalkey() {
    // Everything that asks for the key is shown before the terminal is
    // switched: if that write fails, or raises SIGPIPE, the terminal is still
    // as the user had it.
    consoleflush();
    if (inputended) {
        return KEY_NONE;
    }
    // Key mode stays on from one key to the next (a refused key and the one
    // after it), so that nothing typed between two keys is echoed; a line
    // read, a signal or the end of the program switch it off.
    if (inkeymode == 0) {
        if (tcgetattr(STDIN_FILENO, &keymodes) != 0) {
            return KEY_NONE; // the terminal has gone
        }
        keymodes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        keymodes.c_cc[VMIN] = 1;
        keymodes.c_cc[VTIME] = 0;
        switchmodes(keymodes, inkeymode, 1);
    }
    int second = -1;
    const int first = decodekey(
        terminalbyte, [](int byte) { pendingbyte = byte; }, second);
    pendingcode = second;
    return first < 0 ? KEY_NONE : first;
}

void leavekeymode() {
    if (inkeymode != 0) {
        switchmodes(startmodes, inkeymode, 0);
    }
}

// Readline's own preparation of the terminal, and its undoing, with the
// program's record of which modes are in force kept alongside.
void prepareforediting(int meta) {
    const stopsheld held;
    inlinemode = 1;
    rl_prep_terminal(meta);
    (void)tcgetattr(STDIN_FILENO, &linemodes);
}

void endediting() {
    const stopsheld held;
    rl_deprep_terminal();
    inlinemode = 0;
}

// Readline's byte source: waits like every other read, and redraws the line
// once the program is continued after a stop.
int editingbyte(FILE * /*stream*/) {
    for (;;) {
        if (continued != 0) {
            continued = 0;
            rl_forced_update_display();
        }
        if (!waitforinput(-1)) {
            continue;
        }
        const int byte = readybyte();
        if (byte != TRY_AGAIN) {
            return byte < 0 ? EOF : byte;
        }
    }
}

void startediting() {
    // Readline learns the character set from the locale: a UTF-8 terminal's
    // è is one character to move over, not two.
    (void)std::setlocale(LC_CTYPE, "");
    rl_readline_name = "disequazione";
    rl_instream = stdin;
    rl_outstream = stdout;
    rl_getc_function = editingbyte;
    rl_prep_term_function = prepareforediting;
    rl_deprep_term_function = endediting;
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

// The prompt's last line as Readline must count it to redraw the line after
// it: tabs become the spaces up to the next tab stop.
std::string visibleprompt(const char *riga) {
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

std::streambuf &editline(const char *riga) {
    editedline().str("");
    if (inputended) {
        consoleflush();
        return editedline();
    }
    // Editing modes before the prompt shows, so that what is typed as soon
    // as it shows is not echoed by the terminal as well as by Readline. A
    // write to the terminal that fails puts the modes back.
    prepareforediting(1);
    consoleflush();
    rl_reset_screen_size(); // the window may have changed since the last line
    rl_already_prompted = 1;
    char *line = readline(visibleprompt(riga).c_str());
    if (line == nullptr) {
        inputended = true; // Ctrl-D on an empty line
        return editedline();
    }
    remember(line);
    editedline().str(std::string(line) + '\n');
    std::free(line); // NOLINT(cppcoreguidelines-no-malloc): Readline's own
    return editedline();
}

} // namespace

void consolestart() {
    outputisterminal = isatty(STDOUT_FILENO) == 1;
    inputisterminal = isatty(STDIN_FILENO) == 1 && tcgetattr(STDIN_FILENO, &startmodes) == 0;
    const char *term = std::getenv("TERM");
    const char *nocolour = std::getenv("NO_COLOR");
    const bool dumb = term != nullptr && std::strcmp(term, "dumb") == 0;
    clearing = outputisterminal && !dumb;
    colours = clearing && (nocolour == nullptr || *nocolour == '\0');
    editing = inputisterminal && outputisterminal && !dumb;

    // Text is flushed before every wait, so it need not be flushed at every
    // line end as a terminal's standard output otherwise would be.
    (void)std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
    std::cin.rdbuf(&standardinput());
    if (inputisterminal || outputisterminal) {
        (void)std::atexit(restoreterminal);
        installsignals();
    }
    if (editing) {
        startediting();
    }
}

ConsoleHandle consoleoutput() {
    return outputisterminal ? STDOUT_FILENO : -1;
}

void consolecolour(ConsoleHandle handle, ConsoleColour colour) {
    if (handle < 0 || !colours) {
        return;
    }
    currentcolour = sgrnumber(colour);
    std::cout << "\x1b[" << currentcolour << 'm';
}

void consoleclear() {
    if (clearing) {
        std::cout << "\x1b[H\x1b[2J\x1b[3J";
    }
}

std::streambuf &consoleinput(const char *riga) {
    leavekeymode();
    if (editing) {
        return editline(riga);
    }
    consoleflush();
    return *std::cin.rdbuf();
}

int consolekey() {
    if (pendingcode >= 0) {
        const int code = pendingcode;
        pendingcode = -1;
        return code;
    }
    if (inputisterminal) {
        return terminalkey();
    }
    consoleflush();
    return pipedkey();
}

void consolepause(unsigned milliseconds) {
    consoleflush();
    if (!outputisterminal) {
        return; // nobody is looking at a screen
    }
    timespec left{static_cast<time_t>(milliseconds / 1000),
                  static_cast<long>(milliseconds % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

void consoleflush() {
    std::cout.flush();
    if (std::cout.good() && std::ferror(stdout) == 0) {
        return;
    }
    const int reason = errno;
    restoreterminal();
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
