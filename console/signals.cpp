// Signal handling for the POSIX console: the terminal is put back however a
// signal ends or stops the program.
//
// Handlers run at any point of the program, so every call in this file is
// async-signal-safe (write, tcsetattr, sigaction, sigprocmask, raise), and
// the state they read is sig_atomic_t or set once before they are installed.
// No other file installs a handler.
//
// The signals of a fault in the program (SIGSEGV, SIGBUS, SIGFPE, SIGILL)
// are handled like the others, on a stack of their own so that a stack
// overflow can be handled too; once the terminal is back, the signal's
// default action ends the program, with its core dump.
#include "signals.h"

#include "state.h"

#include <cerrno>
#include <cstddef>

#include <termios.h>
#include <unistd.h>

namespace terminal {

namespace {

// The signals that end the program unless it catches them: each puts the
// terminal back and then ends the program by the same signal. SIGTSTP stops
// it instead, and is handled apart.
const int FATAL_SIGNALS[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT, SIGPIPE,   SIGALRM,
                             SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF,
                             SIGABRT, SIGSEGV, SIGBUS,  SIGFPE,  SIGILL};

// The handlers' own stack, for a signal that comes when the program's stack
// is used up. Larger than any processor's signal frame needs.
alignas(16) char handler_stack[64 * 1024];

// Writes all of `text` to a descriptor.
void write_all(int fd, const char *text, std::size_t size) {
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

void set_handler(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    // A stop and continue comes back into the read it interrupted: without
    // SA_RESTART, a line being typed would end early, empty.
    action.sa_flags = handler == SIG_DFL ? 0 : SA_RESTART | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
}

// Puts the terminal back and delivers `sig` at its default action, here and
// now: back in the code a handler interrupted, the signal could wait behind
// a mask while the terminal was switched again. Returns only after a stop,
// once continued. The handler of the signals that end the program: they end
// it by the same signal, as if it had not caught them.
void act_by_default(int sig) {
    restore_modes();
    if (colours) { // a terminal: no SIGPIPE came from writing to it
        write_all(STDOUT_FILENO, RESET_COLOURS, sizeof RESET_COLOURS - 1);
    }
    set_handler(sig, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    (void)raise(sig);
}

void on_stop(int /*sig*/) {
    const int saved = errno;
    // Stops with the terminal as the shell expects it, until continued.
    act_by_default(SIGTSTP);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    sigprocmask(SIG_BLOCK, &set, nullptr);
    set_handler(SIGTSTP, on_stop);
    if (in_key_mode) {
        tcsetattr(STDIN_FILENO, TCSANOW, &key_modes);
    } else if (in_line_mode) {
        tcsetattr(STDIN_FILENO, TCSANOW, &line_modes);
    }
    if (colours && current_colour != 0) {
        const char sgr[] = {'\x1b', '[', static_cast<char>('0' + current_colour / 10),
                            static_cast<char>('0' + current_colour % 10), 'm'};
        write_all(STDOUT_FILENO, sgr, sizeof sgr);
    }
    continued = 1;
    errno = saved;
}

void on_resize(int /*sig*/) {
    resized = 1;
}

} // namespace

volatile sig_atomic_t continued = 0;
volatile sig_atomic_t resized = 0;

void restore_modes() {
    if (in_key_mode || in_line_mode) {
        tcsetattr(STDIN_FILENO, TCSANOW, &start_modes);
    }
}

stops_held::stops_held() {
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_BLOCK, &stop, &old_);
}

stops_held::~stops_held() {
    sigprocmask(SIG_SETMASK, &old_, nullptr);
}

void install_signals() {
    stack_t stack{};
    stack.ss_sp = handler_stack;
    stack.ss_size = sizeof handler_stack;
    (void)sigaltstack(&stack, nullptr);
    for (const int sig : FATAL_SIGNALS) {
        struct sigaction old {};
        sigaction(sig, nullptr, &old);
        if (old.sa_handler != SIG_IGN) { // keep what the parent asked to ignore
            set_handler(sig, act_by_default);
        }
    }
    struct sigaction old {};
    sigaction(SIGTSTP, nullptr, &old);
    if (old.sa_handler != SIG_IGN) {
        set_handler(SIGTSTP, on_stop);
    }
    set_handler(SIGWINCH, on_resize);
}

} // namespace terminal
