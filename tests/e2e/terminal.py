"""Running the program in a real pseudo-terminal, as a person meets it."""

import errno
import fcntl
import os
import pty
import select
import signal
import struct
import termios
import time

from program import command

WAIT = 10.0  # the longest any expected text may take to appear


class Terminal:
    """The program (or a shell line around it) on the slave side of a new
    pseudo-terminal; the test holds the master side, types into it and reads
    what the terminal shows."""

    def __init__(self, argv=None, shell=None, env=None, nonblocking=False, size=None,
                 job_control=False):
        """`env` adds to the program's environment (TERM is xterm unless it
        says otherwise); `nonblocking` leaves the terminal non-blocking, as a
        crashed program may leave it; `size` is the window's (lines,
        columns); with `job_control` the program runs as a job of a shell
        (see JobShell)."""
        argv = argv or command()
        if shell is not None:
            argv = ["/bin/sh", "-c", shell, "sh"] + argv
        self.jobs = JobShell() if job_control else None
        # The child waits until the terminal's modes at start are read: else
        # the program may have changed them already.
        ready, go = os.pipe()
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            try:
                os.close(go)
                os.read(ready, 1)
                os.close(ready)
                os.environ["TERM"] = "xterm"
                os.environ.pop("NO_COLOR", None)
                os.environ.update(env or {})
                if size is not None:
                    set_window_size(0, *size)
                if nonblocking:
                    os.set_blocking(0, False)
                # Python ignores these for itself; a program started from a
                # shell gets them at their defaults (as subprocess does too).
                for number in (signal.SIGPIPE, signal.SIGXFSZ):
                    signal.signal(number, signal.SIG_DFL)
                if self.jobs is not None:
                    self.jobs.run(argv)
                os.execvp(argv[0], argv)
            finally:
                os._exit(127)
        self.start_modes = termios.tcgetattr(self.fd)
        os.close(ready)
        os.write(go, b"g")
        os.close(go)
        if self.jobs is not None:
            self.jobs.parent_side()
        self.output = b""
        self.seen = 0  # how much of the output expect() has moved past
        self.status = None
        self.cpu_seconds = None  # the program's CPU time, once it has ended

    def close(self):
        if self.status is None:
            try:
                os.kill(self.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.wait_exit()
        if self.fd is not None:
            os.close(self.fd)
        if self.jobs is not None:
            self.jobs.close()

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

    def paste(self, data, timeout=60.0):
        """Types `data` as fast as the terminal takes it, as a paste does,
        reading what the program writes meanwhile so that neither waits for
        the other."""
        deadline = time.monotonic() + timeout
        os.set_blocking(self.fd, False)
        try:
            while data:
                if time.monotonic() > deadline:
                    raise AssertionError(f"the terminal took no more input; {len(data)} bytes left")
                ready, writable, _ = select.select([self.fd], [self.fd], [], 1.0)
                if ready:
                    try:
                        self.output += os.read(self.fd, 65536)
                    except BlockingIOError:
                        pass
                if writable:
                    try:
                        data = data[os.write(self.fd, data):]
                    except BlockingIOError:
                        pass
        finally:
            os.set_blocking(self.fd, True)

    def resize(self, lines, columns):
        """Changes the window's size, as when its window is resized: the
        foreground job gets SIGWINCH."""
        set_window_size(self.fd, lines, columns)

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


def set_window_size(fd, lines, columns):
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", lines, columns, 0, 0))


class JobShell:
    """What a shell with job control does around the program, run as the
    session leader of the pseudo-terminal in place of the program: the
    program in a process group of its own, given the terminal's foreground;
    when it stops, the terminal taken back with the shell's own modes and a
    line saying so; on fg, the command line echoed, the foreground handed
    back and SIGCONT sent to the group. A stop is seen only by such a parent:
    in a group with no parent in the session the kernel discards SIGTSTP.

    The test drives it through two pipes: stopped() waits until the program
    has stopped, fg() continues it (after `shell_output`, what the user's
    commands wrote meanwhile), and the program's wait status comes back
    when it ends."""

    # What the shell writes when the program stops, and on fg (the terminal
    # turns each line end into CR LF).
    STOPPED = b"\n[1]+  Stopped                 disequazione\n$ "
    CONTINUED = b"fg\ndisequazione\n"

    def __init__(self):
        self.reports_read, self.reports_write = os.pipe()
        self.commands_read, self.commands_write = os.pipe()
        self.program = None
        self.program_status = None

    # The shell's side, in the child of pty.fork().

    def run(self, argv):
        os.close(self.reports_read)
        os.close(self.commands_write)
        signal.signal(signal.SIGTTOU, signal.SIG_IGN)  # to take the terminal back
        shell_modes = termios.tcgetattr(0)
        program = os.fork()
        if program == 0:
            os.setpgid(0, 0)
            os.tcsetpgrp(0, os.getpid())
            signal.signal(signal.SIGTTOU, signal.SIG_DFL)
            os.close(self.reports_write)
            os.close(self.commands_read)
            os.execvp(argv[0], argv)
        try:
            os.setpgid(program, program)
        except OSError:  # the program has already exec'd, in its own group
            pass
        os.tcsetpgrp(0, program)
        while True:
            _, status = os.waitpid(program, os.WUNTRACED)
            if not os.WIFSTOPPED(status):
                os.tcsetpgrp(0, os.getpgrp())
                self._report(b"exit %d\n" % status)
                os._exit(0)
            os.tcsetpgrp(0, os.getpgrp())
            termios.tcsetattr(0, termios.TCSADRAIN, shell_modes)
            os.write(1, self.STOPPED)
            self._report(b"stopped %d\n" % os.WSTOPSIG(status))
            command = self._command()
            os.write(1, command + self.CONTINUED)
            os.tcsetpgrp(0, program)
            os.killpg(program, signal.SIGCONT)

    def _report(self, line):
        os.write(self.reports_write, line)

    def _command(self):
        """What the user's commands write before fg, sent as its length
        and then the bytes."""
        length = int(os.read(self.commands_read, 8))
        data = b""
        while len(data) < length:
            data += os.read(self.commands_read, length - len(data))
        return data

    # The test's side.

    def parent_side(self):
        os.close(self.reports_write)
        os.close(self.commands_read)
        self.reports = os.fdopen(self.reports_read, "rb", buffering=0)

    def _next_report(self, timeout):
        ready, _, _ = select.select([self.reports], [], [], timeout)
        if not ready:
            raise AssertionError("the shell reported nothing")
        line = b""
        while not line.endswith(b"\n"):
            byte = self.reports.read(1)
            if not byte:
                raise AssertionError("the shell has gone")
            line += byte
        word, number = line.split()
        return word, int(number)

    def stopped(self, timeout=WAIT):
        """Waits until the program has stopped; returns the stopping signal."""
        word, number = self._next_report(timeout)
        if word != b"stopped":
            raise AssertionError(f"the program ended instead of stopping (status {number})")
        return number

    def fg(self, shell_output=b""):
        os.write(self.commands_write, b"%08d" % len(shell_output) + shell_output)

    def ended(self, timeout=WAIT):
        """Waits until the program has ended; returns its wait status."""
        word, number = self._next_report(timeout)
        if word != b"exit":
            raise AssertionError("the program stopped again")
        return number

    def close(self):
        self.reports.close()
        os.close(self.commands_write)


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
