// Standard input of the POSIX console, read as the bytes come.
//
// Reads wait, with poll, even on a descriptor that an earlier program has
// left non-blocking: only a read of nothing, or an error, is the end of
// input. The file status flags, shared with the parent, are never changed.
//
// When standard input is not a terminal, a key is simply the next byte of
// standard input, taken from the same buffer as the line reads.
#include "rawinput.h"

#include "console.h"
#include "keys.h"
#include "screen.h"
#include "state.h"

#include <cerrno>
#include <csignal>
#include <cstddef>

#include <poll.h>
#include <unistd.h>

namespace terminal {

bool input_ended = false;
int pending_code = -1;

namespace {

// A byte read from the terminal that belongs to the next key.
int pending_byte = -1;

// One read of standard input, waiting when nothing is there yet: the number
// of bytes, 0 at the end of input, -1 when it cannot be read.
ssize_t read_input(char *buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = read(STDIN_FILENO, buffer, size);
        if (got >= 0) {
            return got;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            (void)wait_for_input(-1); // a descriptor left non-blocking
        } else if (errno != EINTR) {
            return -1;
        }
    }
}

// From a terminal, one byte at a time, so that keys typed ahead of a key read
// stay in the terminal for it instead of in a line buffer; otherwise a buffer
// at a time.
class input_buffer : public std::streambuf {
  protected:
    int_type underflow() override {
        if (input_ended) {
            return traits_type::eof();
        }
        const ssize_t got = read_input(buffer_, input_is_terminal ? 1 : sizeof buffer_);
        if (got <= 0) {
            // A terminal does not stay at its end; the program takes the
            // user at their word.
            input_ended = input_is_terminal;
            return traits_type::eof();
        }
        setg(buffer_, buffer_, buffer_ + got);
        return traits_type::to_int_type(buffer_[0]);
    }

  private:
    char buffer_[4096] = {};
};

// The next byte from the terminal within wait_ms (for ever if negative).
// Waiting for a key, after a stop and continue the whole screen is drawn
// again at once; a new window size matters only to the next line edited.
int terminal_byte(int wait_ms) {
    if (pending_byte >= 0) {
        const int byte = pending_byte;
        pending_byte = -1;
        return byte;
    }
    for (;;) {
        if (wait_ms < 0) {
            if (!wait_for_input_or_wake()) {
                resized = 0;
                if (continued != 0) {
                    continued = 0;
                    redraw_screen();
                }
                continue;
            }
        } else if (!wait_for_input(wait_ms)) {
            return KEYBYTE_TIMEOUT;
        }
        const int byte = ready_byte();
        if (byte != TRY_AGAIN) {
            return byte;
        }
    }
}

} // namespace

std::streambuf &standard_input() {
    static input_buffer buffer;
    return buffer;
}

bool wait_for_input(int wait_ms) {
    for (;;) {
        pollfd fd{STDIN_FILENO, POLLIN, 0};
        const int ready = poll(&fd, 1, wait_ms);
        if (ready < 0 && errno == EINTR) {
            // A key sequence is cut short by a stop and continue, not by a
            // window resized meanwhile.
            if (wait_ms < 0 || continued == 0) {
                continue;
            }
            return false;
        }
        return ready != 0; // an error is left for the read to report
    }
}

bool wait_for_input_or_wake() {
    // The signals that wake the wait are held while the flags are looked at,
    // and let in by ppoll itself: one that came between the look and the
    // wait would otherwise be seen only after the next key.
    sigset_t wakers;
    sigset_t old;
    sigemptyset(&wakers);
    sigaddset(&wakers, SIGTSTP);
    sigaddset(&wakers, SIGWINCH);
    sigprocmask(SIG_BLOCK, &wakers, &old);
    bool ready = false;
    while (continued == 0 && resized == 0) {
        pollfd fd{STDIN_FILENO, POLLIN, 0};
        if (ppoll(&fd, 1, nullptr, &old) >= 0 || errno != EINTR) {
            ready = true; // an error is left for the read to report
            break;
        }
    }
    sigprocmask(SIG_SETMASK, &old, nullptr);
    return ready;
}

int ready_byte() {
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

int terminal_key() {
    // Everything that asks for the key is shown before the terminal is
    // switched: if that write fails, or raises SIGPIPE, the terminal is still
    // as the user had it.
    consoleflush();
    if (input_ended) {
        return KEY_NONE;
    }
    // Key mode stays on from one key to the next (a refused key and the one
    // after it), so that nothing typed between two keys is echoed; a line
    // read, a signal or the end of the program switch it off.
    if (in_key_mode == 0 && !key_mode_on()) {
        return KEY_NONE; // the terminal has gone
    }
    int second = -1;
    const int first = decodekey(
        terminal_byte, [](int byte) { pending_byte = byte; }, second);
    pending_code = second;
    return first < 0 ? KEY_NONE : first;
}

} // namespace terminal
