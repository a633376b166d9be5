"""The Windows program in Wine's console, in a real pseudo-terminal.

Run in a terminal, Wine's console draws the console's screen buffer there:
the attribute SetConsoleTextAttribute sets becomes a colour sequence ahead
of the first character drawn with it, a tab becomes blanks up to the next
tab stop, and a cleared screen is drawn again from the top. Keys typed into
the terminal reach the program through _getch(), an arrow key as two codes.
Wine waits a while before it reads the terminal, and its first start is
slow, so every wait here is long but bounded.
"""

import os
import re
import termios
import unittest

from program import RUNNER, WINDOWS, Texts
from terminal import Terminal

T = Texts(terminal=False)

START = 90.0  # Wine's first start in a fresh prefix takes a while
WAIT = 30.0

# What Wine's console sends for each attribute the program uses: the ANSI
# colours, and for 7, its own default, the sequence that resets them.
COLOUR = {3: b"\x1b[36m", 4: b"\x1b[31m", 6: b"\x1b[33m", 7: b"\x1b[m", 9: b"\x1b[94m"}
SGR = re.compile(rb"\x1b\[[0-9;]*m")
CURSOR_SHOWN_OR_HIDDEN = re.compile(rb"\x1b\[\?25[hl]")
REFUSED = b"Scelta non consentita.Ripeti!!"
# A message as the console draws it: the tab up to column 8, the line end as
# the terminal shows CR LF.
REFUSED_DRAWN = b" " * 8 + REFUSED + b"\r\r\n"


def reads_keys(modes):
    """Wine's console reads the terminal byte by byte, without its echo."""
    lflag = modes[3]
    return not lflag & termios.ICANON and not lflag & termios.ECHO


def colours_of(output, text):
    """The colour sequence in force where each appearance of `text` is drawn."""
    found = []
    for match in re.finditer(re.escape(text), output):
        before = SGR.findall(output, 0, match.start())
        found.append(before[-1] if before else None)
    return found


def to_the_menu(terminal):
    """Types 2, 3, -5, each once its prompt is shown, and waits for the menu."""
    terminal.expect(T.prompt("a").strip(), timeout=START)
    terminal.wait_for_modes(reads_keys, timeout=WAIT)
    for line, letter in ((b"2", "b"), (b"3", "c")):
        terminal.type(line + b"\r")
        terminal.expect(T.prompt(letter).strip(), timeout=WAIT)
    terminal.type(b"-5\r")
    terminal.expect(b"4  : <=", timeout=WAIT)


@unittest.skipUnless(WINDOWS and RUNNER, "for the Windows program run through Wine")
class Console(unittest.TestCase):
    def assertEndsWithStatus0(self, terminal):
        self.assertEqual(os.waitstatus_to_exitcode(terminal.wait_exit(timeout=WAIT)), 0)

    def test_colours_of_the_header_the_texts_and_the_end_screen(self):
        with Terminal() as terminal:
            to_the_menu(terminal)
            terminal.type(b"1")
            terminal.expect(T.QUESTION.strip(), timeout=WAIT)
            terminal.type(b"n")
            terminal.expect(b"PROGRAMMA TERMINATO", timeout=WAIT)
            self.assertEndsWithStatus0(terminal)
            output = terminal.output
        # Each screen is cleared and starts at the top: the cursor goes home,
        # then come the screen's leading line ends and its first text.
        drawn = CURSOR_SHOWN_OR_HIDDEN.sub(b"", output)
        self.assertEqual(drawn.count(b"\x1b[H\r\r\n" + COLOUR[3] + b" " * 8 + b"Programma Trebolvax"),
                         3)
        self.assertTrue(drawn.endswith(b"\x1b[H" + b"\r\r\n" * 7 + COLOUR[9] + b" " * 27
                                       + b"PROGRAMMA TERMINATO"), drawn[-300:])
        for text, attribute, times in (
                (b"Programma Trebolvax  Bragolenti Selvarino 4 QB TEC", 3, 3),
                (b"I.T.I.S.  Gualdrico  Pestavoni", 3, 3),
                (b"Programma che risolve una disequazione di II grado", 4, 3),
                (b"modello : ax^2 + bx +  c > 0", 6, 3),
                (b"Inserisci il coefficiente ", 7, 3),
                (b"Digita il numero corrispondente al verso", 7, 1),
                (b"Disequazione = 2x^2 +3x -5 > 0", 7, 1),
                (b"S = (-oo ; -2.5) U (1 ; +oo)", 7, 1),
                (b"Vuoi effettuare un altro calcolo ? (s / n)", 7, 1),
                (b"PROGRAMMA TERMINATO", 9, 1)):
            with self.subTest(text=text):
                self.assertEqual(colours_of(output, text), [COLOUR[attribute]] * times)

    def test_arrow_key_at_the_menu_draws_two_messages(self):
        with Terminal() as terminal:
            to_the_menu(terminal)
            menu_end = terminal.seen
            terminal.type(b"\x1b[A")  # Up, as xterm sends it: 0xE0, then 0x48
            terminal.expect(REFUSED, timeout=WAIT)
            terminal.expect(REFUSED, timeout=WAIT)
            terminal.type(b"4")
            terminal.expect(b"Disequazione = 2x^2 +3x -5 <= 0", timeout=WAIT)
            terminal.expect(T.QUESTION.strip(), timeout=WAIT)
            terminal.type(b"n")
            self.assertEndsWithStatus0(terminal)
            output = terminal.output
        # Everything from the menu's last line to the next screen, which
        # starts with the cursor going home to clear it: that line's end and
        # the two messages.
        between = output[menu_end:output.index(b"\x1b[H", menu_end)]
        self.assertEqual(CURSOR_SHOWN_OR_HIDDEN.sub(b"", between), b"\r\r\n" + REFUSED_DRAWN * 2)

    def test_lines_and_keys_typed_ahead_are_taken_in_order(self):
        with Terminal() as terminal:
            to_the_menu(terminal)
            terminal.type(b"1")
            terminal.expect(T.QUESTION.strip(), timeout=WAIT)
            terminal.type(b"S1\r-3\r2\r2n")
            self.assertEndsWithStatus0(terminal)
            output = terminal.output
        self.assertEqual(output.count(b"Vuoi effettuare un altro calcolo"), 2)
        self.assertIn(b"Disequazione = 1x^2 -3x +2 < 0", output)
        self.assertIn(b"S = (1 ; 2)", output)
        self.assertNotIn(REFUSED, output)


if __name__ == "__main__":
    unittest.main()
