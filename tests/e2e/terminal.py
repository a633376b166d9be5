"""Running the program in a real pseudo-terminal, as a person meets it."""

import errno
import os
import pty
import select
import signal
import termios
import time

from program import command

WAIT = 10.0  # the longest any expected text may take to appear


class Terminal:
    """The program (or a shell line around it) on the slave side of a new
    pseudo-terminal; the test holds the master side, types into it and reads
    what the terminal shows."""

    def __init__(self, argv=None, shell=None, env=None, nonblocking=False):
        """`env` adds to the program's environment (TERM is xterm unless it
        says otherwise); `nonblocking` leaves the terminal non-blocking, as a
        crashed program may leave it."""
        argv = argv or command()
        if shell is not None:
            argv = ["/bin/sh", "-c", shell, "sh"] + argv
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            try:
                os.environ["TERM"] = "xterm"
                os.environ.pop("NO_COLOR", None)
                os.environ.update(env or {})
                if nonblocking:
                    os.set_blocking(0, False)
                # Python ignores these for itself; a program started from a
                # shell gets them at their defaults (as subprocess does too).
                for number in (signal.SIGPIPE, signal.SIGXFSZ):
                    signal.signal(number, signal.SIG_DFL)
                os.execvp(argv[0], argv)
            finally:
                os._exit(127)
        self.output = b""
        self.seen = 0  # how much of the output expect() has moved past
        self.status = None
        self.cpu_seconds = None  # the program's CPU time, once it has ended
        self.start_modes = termios.tcgetattr(self.fd)

    def close(self):
        if self.status is None:
            try:
                os.kill(self.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.wait_exit()
        if self.fd is not None:
            os.close(self.fd)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def _read(self, timeout):
        if self.fd is None:  # hung up: nothing more to show
            time.sleep(timeout)
            return None
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if not ready:
            return False
        try:
            data = os.read(self.fd, 65536)
        except OSError as error:  # the slave side has been closed
            if error.errno != errno.EIO:
                raise
            data = b""
        if not data:
            return None
        self.output += data
        return True

    def expect(self, text, timeout=WAIT):
        """Waits until `text` is shown after what earlier calls matched, and
        moves past it; returns the whole output."""
        deadline = time.monotonic() + timeout
        while (found := self.output.find(text, self.seen)) < 0:
            left = deadline - time.monotonic()
            if left <= 0 or self._read(left) is None:
                raise AssertionError(
                    f"{text!r} did not appear; the terminal shows {self.output[self.seen:]!r}")
        self.seen = found + len(text)
        return self.output

    def settle(self, seconds=0.3):
        """Reads whatever comes within `seconds`; returns the whole output."""
        deadline = time.monotonic() + seconds
        while (left := deadline - time.monotonic()) > 0:
            if self._read(left) is None:
                break
        return self.output

    def type(self, data):
        os.write(self.fd, data)

    def hang_up(self):
        """Closes the terminal, as when its window is closed: the program
        gets SIGHUP, and its reads find the input ended."""
        os.close(self.fd)
        self.fd = None

    def modes(self):
        return termios.tcgetattr(self.fd)

    def cpu_seconds_so_far(self):
        """The CPU time the running program has used."""
        with open(f"/proc/{self.pid}/stat", encoding="ascii") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def wait_signal_taken(self, number, timeout=WAIT):
        """Waits until signal `number`, sent to the program, is no longer
        pending: it has been delivered."""
        bit = 1 << (number - 1)
        deadline = time.monotonic() + timeout
        while True:
            with open(f"/proc/{self.pid}/status", encoding="ascii") as status:
                pending = [int(line.split()[1], 16) for line in status
                           if line.startswith(("SigPnd:", "ShdPnd:"))]
            if not any(mask & bit for mask in pending):
                return
            if time.monotonic() > deadline:
                raise AssertionError(f"signal {number} was never delivered")
            time.sleep(0.01)

    def wait_for_modes(self, check, timeout=WAIT):
        """Waits until the terminal's modes satisfy `check`."""
        deadline = time.monotonic() + timeout
        while not check(self.modes()):
            if time.monotonic() > deadline:
                raise AssertionError("the terminal never reached the expected modes")
            time.sleep(0.01)

    def wait_exit(self, timeout=WAIT):
        """Reads until the program has ended; returns its wait status."""
        deadline = time.monotonic() + timeout
        while self.status is None:
            pid, status, usage = os.wait4(self.pid, os.WNOHANG)
            if pid:
                self.status = status
                self.cpu_seconds = usage.ru_utime + usage.ru_stime
                break
            if time.monotonic() > deadline:
                raise AssertionError(f"the program did not end; the terminal shows {self.output!r}")
            self._read(0.05)
        self.settle(0.1)
        return self.status


def key_mode(modes):
    lflag = modes[3]
    return not lflag & termios.ICANON and not lflag & termios.ECHO and lflag & termios.ISIG


def editing_mode(modes):
    """The modes a line editor works in: characters one at a time, echoed by
    the editor rather than the terminal; Ctrl-C still interrupts."""
    return key_mode(modes)


def line_mode(modes):
    lflag = modes[3]
    return bool(lflag & termios.ICANON and lflag & termios.ECHO)


def shown(data):
    """Output as the terminal shows it: each line end becomes CR LF."""
    return data.replace(b"\n", b"\r\n")
