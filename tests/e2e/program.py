"""The program under test and the texts it writes, for the end-to-end tests.

The program is named by the DISEQUAZIONE environment variable (CTest sets it).
DISEQUAZIONE_RUNNER, when set, is a command put in front of it (for example
"wine" for the Windows build), and DISEQUAZIONE_TEXTMODE=crlf says that its
standard output turns every LF into CR LF, as the Windows console's text mode
does.
"""

import functools
import os
import re
import shlex
import shutil
import subprocess
import tempfile
import time

PROGRAM = os.environ.get("DISEQUAZIONE", "")
RUNNER = shlex.split(os.environ.get("DISEQUAZIONE_RUNNER", ""))
CRLF = os.environ.get("DISEQUAZIONE_TEXTMODE", "") == "crlf"
WINDOWS = PROGRAM.lower().endswith(".exe")

# Through a pipe the working is as wide as COLUMNS says: the tests that want
# a width set it themselves, whatever the shell that runs them exports.
os.environ.pop("COLUMNS", None)

# The end screen stays up for 2.5 s; a run that takes much longer than that
# plus its work is hung.
RUN_TIMEOUT = float(os.environ.get("DISEQUAZIONE_TIMEOUT", "20"))

ESC = b"\x1b"
# The screen cleared, the scrollback kept.
CLEAR = ESC + b"[H" + ESC + b"[2J"
CYAN, RED, YELLOW, GREY, BRIGHT_BLUE = 3, 4, 6, 7, 9
# Colour 7, the console's own text colour, is the terminal's own foreground.
SGR = {CYAN: ESC + b"[36m", RED: ESC + b"[31m", YELLOW: ESC + b"[33m",
       GREY: ESC + b"[39m", BRIGHT_BLUE: ESC + b"[94m"}
RESET_COLOUR = ESC + b"[0m"
EMPTY_SET = b"\x9d" if WINDOWS else "\u00d8".encode()


def command():
    if not PROGRAM:
        raise SystemExit("DISEQUAZIONE must name the program to test")
    return RUNNER + [PROGRAM]


class Texts:
    """The program's texts, with the colour and clearing sequences a terminal
    gets (terminal=True) or without them (through a pipe)."""

    def __init__(self, terminal=False):
        self.terminal = terminal

    def colour(self, value):
        return SGR[value] if self.terminal else b""

    def clear(self):
        return CLEAR if self.terminal else b""

    def header(self):
        return (self.clear() + self.colour(CYAN)
                + b"\n\tProgramma Trebolvax  Bragolenti Selvarino 4 QB TEC"
                + b"\n\n\tI.T.I.S.  Gualdrico  Pestavoni   - Corvesta -     14 - 3 - '10\n\n"
                + self.colour(RED)
                + b"\n\tProgramma che risolve una disequazione di II grado\n"
                + self.colour(YELLOW) + b"\n\t\t modello : ax^2 + bx +  c > 0\n\n")

    @staticmethod
    def prompt(letter):
        return b"\n\n\tInserisci il coefficiente " + letter.encode() + b" : "

    BAD_CHARACTERS = b"\n\n\tCi sono caratteri non consentiti.Ripeti!!\n"
    TOO_LONG = b"\n\n\tTroppi caratteri, al massimo 49.Ripeti!!\n"
    REFUSED = b"\tScelta non consentita.Ripeti!!\n"
    QUESTION = b"\n\n\tVuoi effettuare un altro calcolo ? (s / n)"
    A_IS_ZERO = (b"\n\nLequazione non puo' effere svolta perche' il coefficiente a e' "
                 b"uguale a 0.")

    def coefficients(self, *extra):
        """The three prompts of a calculation where each line is accepted at
        once; `extra` maps a letter to what comes between its prompts."""
        retries = dict(extra)
        out = b""
        for letter in "abc":
            out += self.colour(GREY) + self.prompt(letter)
            for message in retries.get(letter, []):
                out += message + self.prompt(letter)
        return out

    def menu(self):
        return (self.colour(GREY) + b"\n\tDigita il numero corrispondente al verso\n\n "
                + b"\n\t  1  : >\n\t  2  : <\n\t  3  : >=\n\t  4  : <=\n")

    def inequality(self, text):
        return self.colour(GREY) + b"\n\tDisequazione = " + text.encode() + b"\n"

    def end(self):
        return (self.clear() + self.colour(BRIGHT_BLUE)
                + b"\n\n\n\n\n\n\n\t\t\t   PROGRAMMA TERMINATO")

    def closing(self):
        """What follows the end screen once it has been up for its time: on a
        terminal its own colour again and the cursor on a new line, for the
        shell's prompt; nothing through a pipe."""
        return RESET_COLOUR + b"\n" if self.terminal else b""

    def calculation(self, inequality, solution, coefficients=None, refused_keys=0):
        """One whole calculation up to the closing question."""
        return (self.header() + (coefficients or self.coefficients()) + self.header()
                + self.menu() + self.REFUSED * refused_keys + self.header()
                + self.inequality(inequality) + solution + self.QUESTION)


def on_screen(data):
    """What the program's output is once the console's text mode has turned
    each line end into CR LF (unchanged for a POSIX build)."""
    return data.replace(b"\n", b"\r\n") if CRLF else data


def error_file():
    """A file to take the program's standard error, read with read_back()
    once the program has ended.

    A file rather than a pipe: Wine hands standard error on to the service
    processes it starts in the background, which outlive the program, and a
    pipe would not reach its end until they had gone."""
    return tempfile.TemporaryFile()


def read_back(file):
    file.seek(0)
    return file.read()


def run(stdin, timeout=RUN_TIMEOUT, program=None, **kwargs):
    """Runs the program (or the command `program`) with `stdin` (bytes)
    through a pipe; returns the completed process, its standard error in
    `stderr`, and the seconds it took."""
    started = time.monotonic()
    with error_file() as errors:
        done = subprocess.run(program or command(), input=stdin, stdout=subprocess.PIPE,
                              stderr=errors, timeout=timeout, check=False, **kwargs)
        done.stderr = read_back(errors)
    return done, time.monotonic() - started


@functools.lru_cache(maxsize=None)
def can_trace():
    """Whether the program's system calls can be seen with strace: a program
    that runs by itself (not through an emulator), and strace installed and
    allowed to trace here."""
    if RUNNER or not shutil.which("strace"):
        return False
    return subprocess.run(["strace", "-qq", "-o", os.devnull, "true"], check=False,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0


def traced(log, calls):
    """The command that runs the program under strace, writing the system
    calls named in `calls` (such as "read,write") to the file `log`."""
    # LeakSanitizer, in a build with AddressSanitizer, stops the program when
    # it finds a tracer; the other checks go on.
    sanitizer = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    return (["strace", "-f", "-qq", "-o", log, "-e", "trace=" + calls,
             "-E", "ASAN_OPTIONS=" + sanitizer] + command())


# The calls a program makes to wait for a while.
SLEEPS = "nanosleep,clock_nanosleep"


def sleeps(log):
    """The sleep calls in a log written by traced() with SLEEPS."""
    with open(log, encoding="latin-1") as lines:
        return [line for line in lines if re.search(r"\b(clock_)?nanosleep\(", line)]


def calls(log):
    """The reads and writes in a log written by traced(), in order, as
    (name, descriptor, result)."""
    found = []
    with open(log, encoding="latin-1") as lines:
        for line in lines:
            call = re.match(r"\d+ +(read|write)\((\d+),.*\) += (-?\d+)", line)
            if call:
                found.append((call[1], int(call[2]), int(call[3])))
    return found
