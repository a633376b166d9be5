// The console services on a POSIX terminal.
//
// What this file sends to the terminal, and only when standard output is one:
//
//   ESC [ 3x m, ESC [ 9x m   foreground colour x (ANSI red 1, green 2, blue 4);
//                            the 90s are the bright colours. The background is
//                            left to the terminal.
//   ESC [ H                  cursor to the top-left corner
//   ESC [ 2 J                erase the visible screen
//   ESC [ 3 J                erase the scrollback, so the screen starts afresh
//
// When standard output is not a terminal none of these is written. Escapes
// travel in std::cout with the text, so they keep their order without a flush
// per write; the stream is flushed before every wait instead.
//
// Terminal modes: a key is read with the terminal in non-canonical, no-echo
// mode, for that one read only; signals stay on, so Ctrl-C still interrupts.
// The modes the terminal had at start are put back on every way out: after
// each key, on exit, and on SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGTSTP.
//
// When standard input is not a terminal, a key is simply the next byte of
// standard input, taken from the same buffer as the line reads.
#include "console.h"
#include "keys.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <iostream>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

ConsoleHandle hConsole = -1;

namespace {

bool outputisterminal = false;
bool inputisterminal = false;

// The terminal's modes at start, and whether a key read has changed them.
termios startmodes;
termios keymodes;
volatile sig_atomic_t inkeymode = 0;

// The second code of a two-code key, handed out by the next read.
int pendingcode = -1;
// A byte read from the terminal that belongs to the next key.
int pendingbyte = -1;

void restoreterminal() {
    if (inputisterminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &startmodes);
    }
}

void onsignal(int sig);

// A stop and continue (Ctrl-Z, then fg) comes back into the read it
// interrupted: without SA_RESTART, the line being typed would end early, empty.
void sethandler(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = handler == SIG_DFL ? 0 : SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
}

void onsignal(int sig) {
    const int saved = errno;
    restoreterminal();
    if (sig == SIGTSTP) {
        // Stop with the terminal as the shell expects it, and take the key
        // mode back up when continued.
        sethandler(SIGTSTP, SIG_DFL);
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGTSTP);
        sigprocmask(SIG_UNBLOCK, &set, nullptr);
        (void)raise(SIGTSTP); // stops here until continued
        // cppcheck-suppress unreachableCode ; raise returns once continued
        sigprocmask(SIG_BLOCK, &set, nullptr);
        sethandler(SIGTSTP, onsignal);
        if (inkeymode) {
            tcsetattr(STDIN_FILENO, TCSANOW, &keymodes);
        }
        errno = saved;
        return;
    }
    // End by the same signal, as if it had not been caught: it is delivered
    // again as soon as this handler returns.
    sethandler(sig, SIG_DFL);
    (void)raise(sig);
}

void installsignals() {
    for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) {
        struct sigaction old {};
        sigaction(sig, nullptr, &old);
        if (old.sa_handler != SIG_IGN) { // keep what the parent asked to ignore
            sethandler(sig, onsignal);
        }
    }
}

// The next byte from the terminal within wait_ms (for ever if negative).
int terminalbyte(int wait_ms) {
    if (pendingbyte >= 0) {
        const int byte = pendingbyte;
        pendingbyte = -1;
        return byte;
    }
    for (;;) {
        if (wait_ms >= 0) {
            pollfd fd{STDIN_FILENO, POLLIN, 0};
            const int ready = poll(&fd, 1, wait_ms);
            if (ready < 0 && errno == EINTR) {
                continue;
            }
            if (ready == 0) {
                return KEYBYTE_TIMEOUT;
            }
        }
        unsigned char byte = 0;
        const ssize_t got = read(STDIN_FILENO, &byte, 1);
        if (got == 1) {
            return byte;
        }
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        return -1; // the terminal has gone
    }
}

int terminalkey() {
    // Into key mode before the text that asks for the key shows, so that a
    // key pressed as soon as it shows is not echoed by the terminal.
    const bool terminal = tcgetattr(STDIN_FILENO, &keymodes) == 0;
    if (terminal) {
        keymodes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        keymodes.c_cc[VMIN] = 1;
        keymodes.c_cc[VTIME] = 0;
        inkeymode = 1;
        tcsetattr(STDIN_FILENO, TCSANOW, &keymodes);
    }
    std::cout.flush();
    if (!terminal) {
        return KEY_NONE; // the terminal has gone
    }
    int second = -1;
    const int first = decodekey(
        terminalbyte, [](int byte) { pendingbyte = byte; }, second);
    tcsetattr(STDIN_FILENO, TCSANOW, &startmodes);
    inkeymode = 0;
    pendingcode = second;
    return first < 0 ? KEY_NONE : first;
}

} // namespace

void consolestart() {
    outputisterminal = isatty(STDOUT_FILENO) == 1;
    inputisterminal = isatty(STDIN_FILENO) == 1 && tcgetattr(STDIN_FILENO, &startmodes) == 0;
    // Text is flushed before every wait, so it need not be flushed at every
    // line end as a terminal's standard output otherwise would be.
    (void)std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
    if (inputisterminal) {
        // Lines are read a byte at a time, so that keys typed ahead of a key
        // read stay in the terminal for it instead of in a line buffer.
        (void)std::setvbuf(stdin, nullptr, _IONBF, 0);
        (void)std::atexit(restoreterminal);
        installsignals();
    }
}

ConsoleHandle consoleoutput() {
    return outputisterminal ? STDOUT_FILENO : -1;
}

void consolecolour(ConsoleHandle handle, unsigned short attribute) {
    if (handle < 0) {
        return;
    }
    // Console bits blue 1, green 2, red 4; ANSI colours red 1, green 2, blue 4.
    const int ansi = ((attribute & FOREGROUND_RED) ? 1 : 0) |
                     ((attribute & FOREGROUND_GREEN) ? 2 : 0) |
                     ((attribute & FOREGROUND_BLUE) ? 4 : 0);
    const int base = (attribute & FOREGROUND_INTENSITY) ? 90 : 30;
    std::cout << "\x1b[" << base + ansi << 'm';
}

void consoleclear() {
    if (outputisterminal) {
        std::cout << "\x1b[H\x1b[2J\x1b[3J";
    }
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
    std::cout.flush();
    const int byte = std::cin.rdbuf()->sbumpc();
    return byte == std::char_traits<char>::eof() ? KEY_NONE : byte;
}

void consolepause(unsigned milliseconds) {
    std::cout.flush();
    timespec left{static_cast<time_t>(milliseconds / 1000),
                  static_cast<long>(milliseconds % 1000) * 1000000L};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

const char *consoleemptyset() {
    // The console shows its byte 0x9D, in code page 850, as U+00D8; terminals
    // here are UTF-8.
    return "\xC3\x98";
}
