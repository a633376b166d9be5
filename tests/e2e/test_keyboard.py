"""At the keyboard of a real terminal: the screen as a terminal emulator
(pyte) draws it, line editing and history at the coefficient prompts, UTF-8
characters as keys, Ctrl-D, typeahead, NO_COLOR and TERM=dumb."""

import os
import re
import time
import unittest

try:
    import pyte
except ImportError:  # the test fails and says what to install
    pyte = None

from program import CLEAR, ESC, GREY, SGR, WINDOWS, Texts
from terminal import Terminal, editing_mode, key_mode, line_mode, shown

T = Texts(terminal=True)
PLAIN = Texts(terminal=False)

COLUMNS, LINES = 100, 40
LEFT, RIGHT, UP, DOWN = b"\x1b[D", b"\x1b[C", b"\x1b[A", b"\x1b[B"
HOME, END, DELETE = b"\x1b[H", b"\x1b[F", b"\x1b[3~"
BACKSPACE, CTRL_U, CTRL_D, ENTER = b"\x7f", b"\x15", b"\x04", b"\r"
# Where the cursor stands after a prompt: a tab, then its 30 characters.
PROMPT_END = 8 + len("Inserisci il coefficiente a : ")
# What a shell line around the program reads from the terminal once the
# program has ended: anything left there would start the shell's next line.
LEFT_OVER = ('"$@"; echo "status=$?"; stty -icanon min 0 time 5; '
             'echo "left=[$(od -An -c | tr -d " \\n")]"')


def setUpModule():
    if WINDOWS:
        raise unittest.SkipTest("the Windows console edits lines itself (test_wine_console)")
    if pyte is None:
        raise AssertionError("these tests draw the screen with pyte: apt-get install python3-pyte")


def screen_of(output):
    """The screen a terminal shows after `output`."""
    screen = pyte.Screen(COLUMNS, LINES)
    stream = pyte.ByteStream(screen)
    stream.feed(output)
    return screen


def prompt_line(screen, letter):
    """The text on the screen's last line that holds the prompt for `letter`."""
    prompt = f"Inserisci il coefficiente {letter} : "
    lines = [line for line in screen.display if prompt in line]
    if not lines:
        raise AssertionError(f"no prompt for {letter} on the screen:\n" + "\n".join(screen.display))
    return lines[-1].rstrip()


def wait_for_screen(terminal, check, timeout=10.0):
    """Reads until the drawn screen satisfies `check`; returns the screen."""
    deadline = time.monotonic() + timeout
    while True:
        screen = screen_of(terminal.settle(0.05))
        if check(screen):
            return screen
        if time.monotonic() > deadline:
            raise AssertionError("the screen never showed what was expected:\n"
                                 + "\n".join(line.rstrip() for line in screen.display))


def finish_calculation(terminal, relation=b"1", answer=b"n"):
    """At the prompt for c: types 1 for c, the relation and the answer."""
    terminal.type(b"1" + ENTER)
    terminal.expect(shown(T.menu()))
    terminal.wait_for_modes(key_mode)
    terminal.type(relation)
    terminal.expect(shown(T.QUESTION))
    terminal.wait_for_modes(key_mode)
    terminal.type(answer)


def finish_from_b(terminal):
    """At the prompt for b: types 0 for b, 1 for c, the relation 1 and n."""
    terminal.type(b"0" + ENTER)
    terminal.expect(shown(T.prompt("c")))
    finish_calculation(terminal)


class LineEditing(unittest.TestCase):
    # Keys typed at the prompt for a, what the line shows afterwards, where
    # the cursor stands in it, and the coefficient once Enter is pressed.
    CASES = (
        ("left", b"45" + LEFT + b"6", "465", 2, "465"),
        ("home_and_end", b"12" + HOME + b"3" + END + b"4", "3124", 4, "3124"),
        ("right_after_left", b"12" + LEFT + LEFT + RIGHT + b"0", "102", 2, "102"),
        ("backspace", b"123" + BACKSPACE, "12", 2, "12"),
        ("delete", b"123" + HOME + DELETE, "23", 0, "23"),
        ("ctrl_u", b"99" + CTRL_U + b"5", "5", 1, "5"),
    )

    def test_editing_keys_at_a_prompt(self):
        for name, keys, drawn, cursor, value in self.CASES:
            with self.subTest(name), Terminal() as terminal:
                terminal.expect(shown(T.prompt("a")))
                terminal.type(keys)
                screen = wait_for_screen(
                    terminal, lambda s, d=drawn: prompt_line(s, "a").endswith(": " + d))
                self.assertEqual(prompt_line(screen, "a"),
                                 " " * 8 + "Inserisci il coefficiente a : " + drawn)
                self.assertEqual(screen.cursor.x, PROMPT_END + cursor)
                terminal.type(ENTER)
                terminal.expect(shown(T.prompt("b")))
                finish_from_b(terminal)
                self.assertEqual(os.waitstatus_to_exitcode(terminal.wait_exit()), 0)
                self.assertIn(b"Disequazione = " + value.encode() + b"x^2 0x +1 > 0",
                              terminal.output)

    def test_up_and_down_recall_the_lines_typed_earlier(self):
        with Terminal() as terminal:
            terminal.expect(shown(T.prompt("a")))
            terminal.type(b"7" + ENTER)
            terminal.expect(shown(T.prompt("b")))
            terminal.type(UP)
            wait_for_screen(terminal, lambda s: prompt_line(s, "b").endswith(": 7"))
            terminal.type(b"2" + ENTER)
            terminal.expect(shown(T.prompt("c")))
            # Up twice goes back past 72 to 7; Down comes forward to 72.
            terminal.type(UP + UP + DOWN)
            screen = wait_for_screen(terminal, lambda s: prompt_line(s, "c").endswith(": 72"))
            self.assertEqual(screen.cursor.x, PROMPT_END + 2)
            terminal.type(ENTER)
            terminal.expect(shown(T.menu()))
            terminal.wait_for_modes(key_mode)
            terminal.type(b"2")
            terminal.expect(shown(T.QUESTION))
            terminal.wait_for_modes(key_mode)
            terminal.type(b"s")
            # The history lasts for the whole run, and holds 72, typed twice
            # in a row, once: Up goes from 72 straight back to 7.
            terminal.expect(shown(T.prompt("a")))
            terminal.type(UP)
            wait_for_screen(terminal, lambda s: prompt_line(s, "a").endswith(": 72"))
            terminal.type(UP)
            wait_for_screen(terminal, lambda s: prompt_line(s, "a").endswith(": 7"))
            terminal.type(ENTER)
            terminal.expect(shown(T.prompt("b")))
            finish_from_b(terminal)
            self.assertEqual(os.waitstatus_to_exitcode(terminal.wait_exit()), 0)
            self.assertIn(b"Disequazione = 7x^2 +72x +72 < 0", terminal.output)
            self.assertIn(b"Disequazione = 7x^2 0x +1 > 0", terminal.output)

    def test_a_line_too_long_or_with_a_letter_is_asked_again(self):
        # The editor changes how a line is typed, not what is accepted.
        with Terminal() as terminal:
            terminal.expect(shown(T.prompt("a")))
            terminal.type(b"9" * 50 + ENTER)
            terminal.expect(shown(T.TOO_LONG + T.prompt("a")))
            terminal.type(b"1e5" + ENTER)
            terminal.expect(shown(T.BAD_CHARACTERS + T.prompt("a")))
            terminal.type(b"9" * 49 + ENTER)
            terminal.expect(shown(T.prompt("b")))


class CharacterKeys(unittest.TestCase):
    CHARACTERS = ("è", "à", "ò", "ù", "ì", "€")

    def test_each_character_draws_one_message_at_the_menu(self):
        with Terminal() as terminal:
            terminal.expect(shown(T.prompt("a")))
            for line, letter in ((b"2", "b"), (b"3", "c"), (b"-5", None)):
                terminal.type(line + ENTER)
                if letter:
                    terminal.expect(shown(T.prompt(letter)))
            terminal.expect(shown(T.menu()))
            terminal.wait_for_modes(key_mode)
            menu_end = terminal.seen
            for character in self.CHARACTERS:
                terminal.type(character.encode())
                terminal.expect(shown(T.REFUSED))
            terminal.type(b"1")
            terminal.expect(shown(T.QUESTION))
            after_menu = terminal.output[menu_end:]
            self.assertTrue(after_menu.startswith(
                shown(T.REFUSED * len(self.CHARACTERS) + T.header())), after_menu)

    def test_each_character_at_the_question_ends_and_leaves_nothing(self):
        for character in self.CHARACTERS:
            with self.subTest(character), Terminal(shell=LEFT_OVER) as terminal:
                terminal.expect(shown(T.prompt("a")))
                terminal.type(b"1" + ENTER)
                terminal.expect(shown(T.prompt("b")))
                terminal.type(b"0" + ENTER)
                terminal.expect(shown(T.prompt("c")))
                finish_calculation(terminal, answer=character.encode())
                terminal.expect(b"status=0", timeout=15)
                terminal.expect(b"left=[]")


class EndOfInput(unittest.TestCase):
    def test_ctrl_d_on_an_empty_line_ends_the_input_at_every_prompt(self):
        # The coefficients still to come are 0, the menu finds no key, and
        # the end screen is shown with status 1, with nothing more typed.
        for letter, before in (("a", []), ("b", [b"2"]), ("c", [b"2", b"3"])):
            with self.subTest(letter), Terminal() as terminal:
                terminal.expect(shown(T.prompt("a")))
                for line, following in zip(before, "bc"):
                    terminal.type(line + ENTER)
                    terminal.expect(shown(T.prompt(following)))
                terminal.type(CTRL_D)
                self.assertEqual(os.waitstatus_to_exitcode(terminal.wait_exit()), 1)
                self.assertTrue(terminal.output.endswith(shown(T.header() + T.menu() + T.end())),
                                terminal.output[-400:])

    def test_ctrl_d_in_a_typed_line_is_no_end(self):
        with Terminal() as terminal:
            terminal.expect(shown(T.prompt("a")))
            terminal.type(b"12" + LEFT + CTRL_D + ENTER)  # deletes the 2
            terminal.expect(shown(T.prompt("b")))
            finish_from_b(terminal)
            self.assertEqual(os.waitstatus_to_exitcode(terminal.wait_exit()), 0)
            self.assertIn(b"Disequazione = 1x^2 0x +1 > 0", terminal.output)


class Typeahead(unittest.TestCase):
    def test_a_key_and_text_in_one_write(self):
        # s starts a new calculation, and the text that came with it is the
        # next coefficient, shown on its prompt's line.
        with Terminal() as terminal:
            terminal.expect(shown(T.prompt("a")))
            terminal.type(b"1" + ENTER)
            terminal.expect(shown(T.prompt("b")))
            terminal.type(b"0" + ENTER)
            terminal.expect(shown(T.prompt("c")))
            finish_calculation(terminal, answer=b"s2\r3")
            screen = wait_for_screen(terminal, lambda s: "Inserisci il coefficiente b : 3"
                                     in "\n".join(s.display))
            self.assertEqual(prompt_line(screen, "a"),
                             " " * 8 + "Inserisci il coefficiente a : 2")
            terminal.type(ENTER)
            terminal.expect(shown(T.prompt("c")))
            finish_calculation(terminal)
            self.assertEqual(os.waitstatus_to_exitcode(terminal.wait_exit()), 0)
            self.assertIn(b"Disequazione = 2x^2 +3x +1 > 0", terminal.output)


class TerminalConventions(unittest.TestCase):
    def run_session(self, env):
        with Terminal(env=env) as terminal:
            terminal.expect(b"Inserisci il coefficiente a : ")
            for line, letter in ((b"1", "b"), (b"-3", "c")):
                terminal.type(line + ENTER)
                terminal.expect(f"Inserisci il coefficiente {letter} : ".encode())
            terminal.type(b"2" + ENTER)
            terminal.expect(b"<=\r\n")
            terminal.wait_for_modes(key_mode)
            terminal.type(b"2")
            terminal.expect(b"(s / n)")
            terminal.wait_for_modes(key_mode)
            terminal.type(b"n")
            self.assertEqual(os.waitstatus_to_exitcode(terminal.wait_exit()), 0)
            return terminal.output

    def test_no_color_clears_the_screen_but_writes_no_colour(self):
        output = self.run_session({"NO_COLOR": "1"})
        self.assertIsNone(re.search(rb"\x1b\[[0-9;]*m", output), output)
        self.assertEqual(output.count(CLEAR), 4)

    def test_an_empty_no_color_changes_nothing(self):
        output = self.run_session({"NO_COLOR": ""})
        self.assertIn(SGR[GREY], output)

    def test_a_dumb_terminal_gets_no_escape_sequence(self):
        # The screens follow one another; the terminal's own line discipline
        # echoes and edits the typed lines.
        output = self.run_session({"TERM": "dumb"})
        self.assertNotIn(ESC, output)
        expected = (PLAIN.header() + PLAIN.prompt("a") + b"1\n" + PLAIN.prompt("b") + b"-3\n"
                    + PLAIN.prompt("c") + b"2\n" + PLAIN.header() + PLAIN.menu()
                    + PLAIN.header() + PLAIN.inequality("1x^2 -3x +2 < 0")
                    + b"\n\n\t1 < x < 2\n\n\tS = (1 ; 2)\n" + PLAIN.QUESTION + PLAIN.end())
        self.assertEqual(output, shown(expected))


class Waiting(unittest.TestCase):
    def test_a_non_blocking_terminal_still_waits_for_lines_and_keys(self):
        # Left non-blocking by a crashed program: every read that finds
        # nothing waits, without spinning.
        with Terminal(nonblocking=True) as terminal:
            terminal.expect(shown(T.prompt("a")))
            before = terminal.cpu_seconds_so_far()
            terminal.settle(2.0)
            self.assertNotIn(b"coefficiente b", terminal.output)
            self.assertTrue(editing_mode(terminal.modes()))
            terminal.type(b"1" + ENTER)
            terminal.expect(shown(T.prompt("b")))
            terminal.type(b"0" + ENTER)
            terminal.expect(shown(T.prompt("c")))
            terminal.type(b"-1" + ENTER)
            terminal.expect(shown(T.menu()))
            terminal.wait_for_modes(key_mode)
            terminal.settle(2.0)
            self.assertNotIn(T.REFUSED, terminal.output)
            self.assertLess(terminal.cpu_seconds_so_far() - before, 0.5)
            terminal.type(b"2")
            terminal.expect(shown(T.QUESTION))
            terminal.wait_for_modes(key_mode)
            terminal.type(b"n")
            self.assertEqual(os.waitstatus_to_exitcode(terminal.wait_exit()), 0)
            self.assertIn(b"\n\tS = (-1 ; 1)", terminal.output.replace(b"\r", b""))
            self.assertTrue(line_mode(terminal.modes()))


if __name__ == "__main__":
    unittest.main()
