"""The Windows program in Wine's console, in a real pseudo-terminal.

Run in a terminal, Wine's console draws the console's screen buffer there
with escape sequences: the attribute SetConsoleTextAttribute sets becomes a
colour sequence ahead of the characters drawn in it, a tab becomes blanks up
to the next tab stop, and a cleared screen is drawn again. How it moves the
cursor about to do so is its own business, so the tests follow its output
with a terminal emulator, pyte, and compare what the screen shows, cell by
cell: each character and the colour it was drawn in.

Keys typed into the terminal reach the program through _getch(), an arrow
key as two codes. Wine waits a while before it reads the terminal, and its
first start is slow, so the waits here are long, and all of them bounded.
"""

import fcntl
import os
import struct
import termios
import unittest

try:
    import pyte
except ImportError:  # the tests fail and say what to install
    pyte = None

from program import BRIGHT_BLUE, CYAN, GREY, RED, RUNNER, WINDOWS, YELLOW, Texts, command
from terminal import Terminal

START = 90.0  # Wine's first start in a fresh prefix takes a while
WAIT = 30.0

ESC = b"\x1b"
# What Wine's console sends for each attribute the program uses: the ANSI
# colours, and for 7, light grey, its own default colour, the reset.
WINE_COLOUR = {CYAN: ESC + b"[36m", RED: ESC + b"[31m", YELLOW: ESC + b"[33m", GREY: ESC + b"[m",
               BRIGHT_BLUE: ESC + b"[94m"}


class WineTexts(Texts):
    """The program's texts with the colours Wine's console shows them in."""

    def __init__(self):
        super().__init__(terminal=True)

    def colour(self, value):
        return WINE_COLOUR[value]


W = WineTexts()
REFUSED = W.REFUSED.strip()

COLUMNS, LINES = 100, 40


class ColourScreen(pyte.Screen if pyte else object):
    """pyte's screen, with each character's colour kept as its SGR number
    (None for the default): pyte names a bright colour as the plain one."""

    def __init__(self, columns=COLUMNS, lines=LINES):
        super().__init__(columns, lines)
        self.set_mode(pyte.modes.LNM)  # the terminal turns LF into CR LF
        self.colour = None

    def select_graphic_rendition(self, *attrs, **kwargs):
        super().select_graphic_rendition(*attrs, **kwargs)
        if kwargs.get("private"):
            return
        for number in attrs or (0,):
            if number in (0, 39):
                self.colour = None
            elif 30 <= number <= 37 or 90 <= number <= 97:
                self.colour = number
        self.cursor.attrs = self.cursor.attrs._replace(fg=self.colour)


def rows(data, columns=COLUMNS, lines=LINES):
    """The screen a terminal shows after `data`: each row up to its last
    character, as its text and, under it, the colour of each character (a
    blank shows no colour)."""
    screen = ColourScreen(columns, lines)
    pyte.ByteStream(screen).feed(data)
    shown = []
    for row in range(screen.lines):
        cells = [screen.buffer[row][column] for column in range(screen.columns)]
        text = "".join(cell.data for cell in cells).rstrip()
        colours = " ".join("" if cell.data == " " else str(cell.fg) for cell in cells[:len(text)])
        shown.append((text, colours))
    while shown and not shown[-1][0]:
        shown.pop()
    return shown


def reads_keys(modes):
    """Wine's console reads the terminal byte by byte, without its echo."""
    lflag = modes[3]
    return not lflag & termios.ICANON and not lflag & termios.ECHO


@unittest.skipUnless(WINDOWS and RUNNER, "for the Windows program run through Wine")
class Console(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if pyte is None:
            raise AssertionError("these tests draw the screen with pyte: apt-get install python3-pyte")
    def assertShows(self, terminal, expected):
        """The terminal shows what a terminal fed `expected` would show."""
        self.assertEqual(rows(terminal.output), rows(expected))

    def to_the_menu(self, terminal, coefficients=(b"2", b"3", b"-5")):
        """Types the coefficients (2, 3 and -5 unless given), each once its
        prompt is shown, and waits for the menu."""
        terminal.expect(W.prompt("a").strip(), timeout=START)
        self.assertShows(terminal, W.header() + W.colour(GREY) + W.prompt("a"))
        terminal.wait_for_modes(reads_keys, timeout=WAIT)
        a, b, c = coefficients
        for line, letter in ((a, "b"), (b, "c")):
            terminal.type(line + b"\r")
            terminal.expect(W.prompt(letter).strip(), timeout=WAIT)
        terminal.type(c + b"\r")
        terminal.expect(b"4  : <=", timeout=WAIT)
        self.assertShows(terminal, W.header() + W.menu())

    def assertEndsWithStatus0(self, terminal):
        self.assertEqual(os.waitstatus_to_exitcode(terminal.wait_exit(timeout=WAIT)), 0)

    def test_each_screen_is_cleared_and_coloured(self):
        solution = b"\n\n\t x < -2.5 V x > 1\n\n\tS = (-oo ; -2.5) U (1 ; +oo)\n"
        with Terminal() as terminal:
            self.to_the_menu(terminal)
            terminal.type(b"1")
            terminal.expect(W.QUESTION.strip(), timeout=WAIT)
            self.assertShows(terminal, W.header() + W.inequality("2x^2 +3x -5 > 0") + solution
                             + W.QUESTION)
            terminal.type(b"n")
            terminal.expect(b"PROGRAMMA TERMINATO", timeout=WAIT)
            self.assertEndsWithStatus0(terminal)
            self.assertShows(terminal, W.end())

    def test_enter_at_the_question_is_no_answer(self):
        # 1 and Enter at the menu: the Enter does not answer the question,
        # which waits for a key.
        with Terminal() as terminal:
            self.to_the_menu(terminal)
            terminal.type(b"1\r")
            terminal.expect(W.QUESTION.strip(), timeout=WAIT)
            terminal.settle(5.0)
            self.assertFalse(b"PROGRAMMA TERMINATO" in terminal.output, terminal.output[-200:])
            self.assertEqual(os.waitpid(terminal.pid, os.WNOHANG), (0, 0))
            terminal.type(b"n")
            terminal.expect(b"PROGRAMMA TERMINATO", timeout=WAIT)
            self.assertEndsWithStatus0(terminal)

    def test_after_the_end_the_command_line_goes_on_on_a_line_of_its_own(self):
        with Terminal(shell='"$@"; printf "utente$ "') as terminal:
            self.to_the_menu(terminal)
            terminal.type(b"1")
            terminal.expect(W.QUESTION.strip(), timeout=WAIT)
            terminal.type(b"n")
            terminal.expect(b"utente$ ", timeout=WAIT)
            self.assertEqual(os.waitstatus_to_exitcode(terminal.wait_exit(timeout=WAIT)), 0)
            shown = [text for text, _ in rows(terminal.output)]
            self.assertEqual(shown[-2:], ["\t\t\t   PROGRAMMA TERMINATO".expandtabs(), "utente$"])

    def test_empty_set_shows_as_o_with_a_stroke(self):
        # Written as a wide character, so it shows whatever the console's
        # code page; through a pipe it stays the byte 0x9D.
        with Terminal() as terminal:
            self.to_the_menu(terminal, (b"1", b"2", b"3"))
            terminal.type(b"2")
            terminal.expect(W.QUESTION.strip(), timeout=WAIT)
            self.assertShows(terminal, W.header() + W.inequality("1x^2 +2x +3 < 0")
                             + "\n\n\tS = \u00d8\n".encode() + W.QUESTION)
            terminal.type(b"n")
            terminal.expect(b"PROGRAMMA TERMINATO", timeout=WAIT)
            self.assertEndsWithStatus0(terminal)

    def test_arrow_key_at_the_menu_draws_two_messages(self):
        with Terminal() as terminal:
            self.to_the_menu(terminal)
            terminal.type(b"\x1b[A")  # Up, as xterm sends it: 0xE0, then 0x48
            terminal.expect(REFUSED, timeout=WAIT)
            terminal.expect(REFUSED, timeout=WAIT)
            self.assertShows(terminal, W.header() + W.menu() + W.REFUSED * 2)
            terminal.type(b"4")
            terminal.expect(b"Disequazione = 2x^2 +3x -5 <= 0", timeout=WAIT)
            terminal.expect(W.QUESTION.strip(), timeout=WAIT)
            terminal.type(b"n")
            self.assertEndsWithStatus0(terminal)
            self.assertEqual(terminal.output.count(REFUSED), 2)

    def test_lines_and_keys_typed_ahead_are_taken_in_order(self):
        with Terminal() as terminal:
            self.to_the_menu(terminal)
            terminal.type(b"1")
            terminal.expect(W.QUESTION.strip(), timeout=WAIT)
            terminal.type(b"S1\r-3\r2\r2n")
            terminal.expect(b"PROGRAMMA TERMINATO", timeout=WAIT)
            self.assertEndsWithStatus0(terminal)
            output = terminal.output
        self.assertEqual(output.count(W.QUESTION.strip()), 2)
        self.assertIn(b"Disequazione = 1x^2 -3x +2 < 0", output)
        self.assertIn(b"S = (1 ; 2)", output)
        self.assertNotIn(REFUSED, output)


    def test_working_shows_its_signs(self):
        # Written as wide characters: the square root, the minus sign and
        # the dots show whatever the console's code page. A window tall
        # enough for the whole screen, and a UTF-8 terminal behind Wine.
        with Terminal(argv=command() + ["--spiega"], env={"LC_ALL": "C.UTF-8"}) as terminal:
            fcntl.ioctl(terminal.fd, termios.TIOCSWINSZ, struct.pack("HHHH", 60, 80, 0, 0))
            self.to_the_menu(terminal, (b"1", b"1", b"-1"))
            terminal.type(b"4")
            terminal.expect(W.QUESTION.strip(), timeout=WAIT)
            shown = [text for text, _ in rows(terminal.output, 80, 60)]
            self.assertIn("\tx = (\u2212b \u00b1 \u221a\u0394)/(2a) = (\u22121 \u00b1 \u221a5)/2"
                          .expandtabs(), shown)
            self.assertIn("\tSegno di x\u00b2 + x \u2212 1:".expandtabs(), shown)
            line = next(row for row in shown if row.endswith(" x"))
            self.assertEqual(line.count("\u25cf"), 2)
            self.assertIn("\tS = [(\u22121\u2212\u221a5)/2 ; (\u22121+\u221a5)/2]".expandtabs(), shown)
            terminal.type(b"n")
            terminal.expect(b"PROGRAMMA TERMINATO", timeout=WAIT)
            self.assertEndsWithStatus0(terminal)


if __name__ == "__main__":
    unittest.main()
