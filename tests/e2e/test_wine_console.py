"""The Windows program in Wine's console, in a real pseudo-terminal.

Run in a terminal, Wine's console draws the console's screen buffer there
with escape sequences: the attribute SetConsoleTextAttribute sets becomes a
colour sequence ahead of the characters drawn in it, a tab becomes blanks up
to the next tab stop, and a cleared screen is drawn again. How it moves the
cursor about to do so is its own business, so the tests follow its output
with a small terminal of their own and compare what the screen shows, cell
by cell: each character and the colour it was drawn in.

Keys typed into the terminal reach the program through _getch(), an arrow
key as two codes. Wine waits a while before it reads the terminal, and its
first start is slow, so the waits here are long, and all of them bounded.
"""

import fcntl
import os
import re
import struct
import termios
import unittest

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

TOKEN = re.compile(r"\x1b\[([0-9;?]*)([@-~])"  # a control sequence
                   r"|\x1b\][^\x07\x1b]*(?:\x07|\x1b\\)"  # an operating system command
                   r"|\x1b[^\[\]]"  # another escape
                   r"|([^\x00-\x1f\x1b\x7f]+)"  # characters to draw
                   r"|([\x00-\x1f\x7f])")  # a control character


class Screen:
    """Just enough of a terminal to see what is drawn on it: the character in
    each cell and its colour (the number of the last colour sequence, None for
    the default). The screen never scrolls: the program's screens are short."""

    def __init__(self, data=b""):
        self.cells = {}
        self.row = self.column = 0
        self.colour = None
        self.feed(data)

    def feed(self, data):
        for match in TOKEN.finditer(data.decode("utf-8", "replace")):
            parameters, final, characters, control = match.groups()
            if final is not None:
                self._sequence(parameters, final)
            elif characters is not None:
                for character in characters:
                    self.cells[self.row, self.column] = (character, self.colour)
                    self.column += 1
            elif control == "\r":
                self.column = 0
            elif control == "\n":  # the terminal turns it into CR LF
                self.row += 1
                self.column = 0
            elif control == "\b":
                self.column = max(self.column - 1, 0)
            elif control == "\t":
                self.column = self.column // 8 * 8 + 8
        return self

    def _sequence(self, parameters, final):
        if parameters.startswith("?"):
            return  # a private mode, such as the cursor shown or hidden
        numbers = [int(number or 0) for number in parameters.split(";")] if parameters else []
        first = numbers[0] if numbers else 0
        if final in "Hf":
            self.row = max(first, 1) - 1
            self.column = max(numbers[1] if len(numbers) > 1 else 1, 1) - 1
        elif final == "A":
            self.row = max(self.row - max(first, 1), 0)
        elif final == "B":
            self.row += max(first, 1)
        elif final == "C":
            self.column += max(first, 1)
        elif final == "D":
            self.column = max(self.column - max(first, 1), 0)
        elif final == "G":
            self.column = max(first, 1) - 1
        elif final == "J":
            self._erase(lambda row, column: first >= 2 or (first == 0) == (
                (row, column) >= (self.row, self.column)))
        elif final == "K":
            self._erase(lambda row, column: row == self.row and (first == 2 or (first == 0) == (
                column >= self.column)))
        elif final == "m":
            for number in numbers or [0]:
                if number in (0, 39):
                    self.colour = None
                elif 30 <= number <= 37 or 90 <= number <= 97:
                    self.colour = number

    def _erase(self, erased):
        self.cells = {cell: value for cell, value in self.cells.items() if not erased(*cell)}

    def rows(self):
        """Each row up to its last character, as its text and, under it, the
        colour of each character (a blank shows no colour)."""
        drawn = [cell for cell, (character, _) in self.cells.items() if character != " "]
        shown = []
        for row in range(max((row for row, _ in drawn), default=-1) + 1):
            width = max((column + 1 for r, column in drawn if r == row), default=0)
            cells = [self.cells.get((row, column), (" ", None)) for column in range(width)]
            text = "".join(character for character, _ in cells)
            colours = " ".join("" if character == " " else str(colour) for character, colour in cells)
            shown.append((text, colours))
        return shown


def reads_keys(modes):
    """Wine's console reads the terminal byte by byte, without its echo."""
    lflag = modes[3]
    return not lflag & termios.ICANON and not lflag & termios.ECHO


@unittest.skipUnless(WINDOWS and RUNNER, "for the Windows program run through Wine")
class Console(unittest.TestCase):
    def assertShows(self, terminal, expected):
        """The terminal shows what a terminal fed `expected` would show."""
        self.assertEqual(Screen(terminal.output).rows(), Screen(expected).rows())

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
            rows = [text for text, _ in Screen(terminal.output).rows()]
            self.assertIn("\tx = (\u2212b \u00b1 \u221a\u0394) / 2a = (\u22121 \u00b1 \u221a5) / 2"
                          .expandtabs(), rows)
            line = next(row for row in rows if row.endswith(" x"))
            self.assertEqual(line.count("\u25cf"), 2)
            self.assertIn("\tS = [(\u22121\u2212\u221a5)/2 ; (\u22121+\u221a5)/2]".expandtabs(), rows)
            terminal.type(b"n")
            terminal.expect(b"PROGRAMMA TERMINATO", timeout=WAIT)
            self.assertEndsWithStatus0(terminal)


if __name__ == "__main__":
    unittest.main()
