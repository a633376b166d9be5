"""At the keyboard of a real terminal: the screen as a terminal emulator
(pyte) draws it, line editing and history at the coefficient prompts, UTF-8
characters as keys, Ctrl-D, typeahead, NO_COLOR and TERM=dumb."""

import os
import re
import signal
import time
import unittest

try:
    import pyte
except ImportError:  # the test fails and says what to install
    pyte = None

from program import CLEAR, ESC, GREY, SGR, WINDOWS, Texts
from terminal import JobShell, Terminal, editing_mode, key_mode, line_mode, shown

T = Texts(terminal=True)
PLAIN = Texts(terminal=False)

COLUMNS, LINES = 100, 40
LEFT, RIGHT, UP, DOWN = b"\x1b[D", b"\x1b[C", b"\x1b[A", b"\x1b[B"
HOME, END, DELETE = b"\x1b[H", b"\x1b[F", b"\x1b[3~"
BACKSPACE, CTRL_U, CTRL_D, CTRL_Z, ENTER = b"\x7f", b"\x15", b"\x04", b"\x1a", b"\r"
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


def screen_of(output, resized=None):
    """The screen a terminal shows after `output`; `resized` is (where in
    the output, new number of columns) when the window was resized."""
    screen = pyte.Screen(COLUMNS, LINES)
    stream = pyte.ByteStream(screen)
    if resized is None:
        stream.feed(output)
    else:
        where, columns = resized
        stream.feed(output[:where])
        screen.resize(LINES, columns)
        stream.feed(output[where:])
    return screen


def rows(screen):
    """The screen's lines down to the last one with something on it."""
    lines = [line.rstrip() for line in screen.display]
    while lines and not lines[-1]:
        lines.pop()
    return lines


def prompt_line(screen, letter):
    """The text on the screen's last line that holds the prompt for `letter`."""
    prompt = f"Inserisci il coefficiente {letter} : "
    lines = [line for line in screen.display if prompt in line]
    if not lines:
        raise AssertionError(f"no prompt for {letter} on the screen:\n" + "\n".join(screen.display))
    return lines[-1].rstrip()


def wait_for_screen(terminal, check, timeout=10.0, resized=None):
    """Reads until the drawn screen satisfies `check`; returns the screen."""
    deadline = time.monotonic() + timeout
    while True:
        screen = screen_of(terminal.settle(0.05), resized)
        if check(screen):
            return screen
        if time.monotonic() > deadline:
            raise AssertionError("the screen never showed what was expected:\n"
                                 + "\n".join(rows(screen)))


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

    def test_a_resize_while_a_line_is_edited_redraws_it_at_once(self):
        # 45 digits fit after the prompt on one row of 100 columns; narrowed
        # to 50, the line is laid out again on two rows there and then, and
        # Home and a digit land where the screen shows them.
        digits = "1234567890" * 4 + "12345"
        narrow = 50
        first = narrow - PROMPT_END
        with Terminal(size=(LINES, COLUMNS)) as terminal:
            terminal.expect(shown(T.prompt("a")))
            terminal.type(digits.encode())
            wait_for_screen(terminal, lambda s: prompt_line(s, "a").endswith(digits))
            resized = (len(terminal.settle(0.2)), narrow)
            terminal.resize(LINES, narrow)

            def laid_out(screen, text):
                """The prompt and the text's first part fill a row, the
                rest is on the next."""
                start = (" " * 8 + "Inserisci il coefficiente a : " + text[:first]).ljust(narrow)
                return any(line == start and following.rstrip() == text[first:]
                           for line, following in zip(screen.display, screen.display[1:]))

            screen = wait_for_screen(terminal, lambda s: laid_out(s, digits), resized=resized)
            self.assertEqual((screen.cursor.x, rows(screen)[-1]), (PROMPT_END + len(digits) - narrow,
                                                                    digits[first:]))
            terminal.type(HOME + b"9")
            screen = wait_for_screen(terminal, lambda s: laid_out(s, "9" + digits),
                                     resized=resized)
            self.assertEqual(screen.cursor.x, PROMPT_END + 1)
            self.assertEqual(screen.display[screen.cursor.y][:PROMPT_END + 1],
                             " " * 8 + "Inserisci il coefficiente a : 9")
            terminal.type(ENTER)
            terminal.expect(shown(T.prompt("b")))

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
                self.assertTrue(terminal.output.endswith(shown(T.header() + T.menu() + T.end() + T.closing())),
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


    # Coefficients, relation, and what the calculation shows.
    PASTED = (
        (b"1", b"-3", b"2", b"1", "1x^2 -3x +2 > 0", b"\n\n\t x < 1 V x > 2\n\n\tS = (-oo ; 1) U (2 ; +oo)\n"),
        (b"1", b"-3", b"2", b"2", "1x^2 -3x +2 < 0", b"\n\n\t1 < x < 2\n\n\tS = (1 ; 2)\n"),
        (b"-2", b"0", b"8", b"3", "2x^2 -0x -8 <= 0", b"\n\n\t-2 <= x <= 2\n\n\tS = [-2 ; 2]\n"),
    )

    def test_many_calculations_pasted_at_once(self):
        # However the paste reaches the program, every answer is right and
        # the typed text shows only where Readline draws it, after its
        # prompt: the terminal itself never echoes a line or a key.
        # Far more than the terminal's input buffer holds (4 KiB), so that
        # the paste reaches the program a little at a time, whatever it is
        # doing meanwhile.
        count = 3000
        cases = [self.PASTED[i % len(self.PASTED)] for i in range(count)]
        paste = b"".join(a + ENTER + b + ENTER + c + ENTER + key + (b"n" if i == count - 1 else b"s")
                         for i, (a, b, c, key, _, _) in enumerate(cases))
        with Terminal(size=(LINES, COLUMNS)) as terminal:
            terminal.expect(shown(T.prompt("a")))
            terminal.paste(paste)
            self.assertEqual(os.waitstatus_to_exitcode(terminal.wait_exit(timeout=120)), 0)
            screens = terminal.output.split(CLEAR)
        expected = []
        for a, b, c, _, inequality, solution in cases:
            lines = T.coefficients()
            for letter, line in zip("abc", (a, b, c)):
                lines = lines.replace(T.prompt(letter), T.prompt(letter) + line + b"\n")
            expected += [lines, T.menu(), T.inequality(inequality) + solution + T.QUESTION]
        expected.append((T.end() + T.closing()).replace(CLEAR, b""))
        self.assertEqual(len(screens), len(expected) + 1)
        header = T.header().replace(CLEAR, b"")
        wrong = []
        for number, (drawn, wanted) in enumerate(zip(screens[1:], expected)):
            if number < len(expected) - 1:  # all but the end screen
                wanted = header + wanted
            # Drawn as written, or else as a terminal shows it (Readline may
            # draw a line typed ahead in pieces).
            if drawn != shown(wanted) and rows(screen_of(drawn)) != rows(screen_of(shown(wanted))):
                wrong.append((number, rows(screen_of(drawn))))
        self.assertEqual(wrong[:3], [], f"{len(wrong)} screens of {len(expected)} differ")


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
                    + b"\n\n\t1 < x < 2\n\n\tS = (1 ; 2)\n" + PLAIN.QUESTION + PLAIN.end()
                    + b"\n")  # the shell's prompt on a line of its own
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


# What the user's commands write while the program is stopped: the screen
# cleared, as `clear` does, and a command with its output.
USER_COMMANDS = b"\x1b[H\x1b[2J$ ls\nappunti.txt\n$ "


class JobControl(unittest.TestCase):
    """Ctrl-Z and fg under a shell with job control, at each of the waits."""

    def stop_and_continue(self, terminal):
        terminal.type(CTRL_Z)
        self.assertEqual(terminal.jobs.stopped(), signal.SIGTSTP)
        terminal.expect(shown(JobShell.STOPPED))
        terminal.jobs.fg(USER_COMMANDS)
        terminal.expect(shown(JobShell.CONTINUED))

    def assertShowsAgain(self, terminal, expected):
        """After fg, with no key typed, the screen is again `expected` as a
        whole, with the cursor where it ends."""
        wanted = screen_of(shown(expected))
        screen = wait_for_screen(terminal, lambda s: rows(s) == rows(wanted))
        self.assertEqual((screen.cursor.y, screen.cursor.x), (wanted.cursor.y, wanted.cursor.x))

    def assertPromptOnce(self, terminal):
        """The next calculation's first prompt shows once, on its own line."""
        terminal.expect(shown(T.prompt("a")))
        screen = wait_for_screen(terminal, lambda s: "Inserisci" in "".join(s.display))
        self.assertEqual([line for line in rows(screen) if "Inserisci" in line],
                         [" " * 8 + "Inserisci il coefficiente a :"])

    def test_at_a_prompt_the_line_comes_back_as_it_was(self):
        # 12 with the cursor on the 2: after fg the prompt and the text are
        # drawn again below the shell's lines, the cursor on the 2, and
        # nothing typed is lost.
        with Terminal(job_control=True) as terminal:
            terminal.expect(shown(T.prompt("a")))
            terminal.type(b"12" + LEFT)
            wait_for_screen(terminal, lambda s: s.cursor.x == PROMPT_END + 1)
            self.stop_and_continue(terminal)
            screen = wait_for_screen(
                terminal, lambda s: rows(s)[-1:] == [" " * 8 + "Inserisci il coefficiente a : 12"])
            self.assertEqual(rows(screen)[:4], ["$ ls", "appunti.txt", "$ fg", "disequazione"])
            self.assertEqual((screen.cursor.y, screen.cursor.x), (4, PROMPT_END + 1))
            self.assertTrue(editing_mode(terminal.modes()))
            terminal.type(b"3")
            wait_for_screen(terminal, lambda s: prompt_line(s, "a").endswith(": 132"))
            terminal.type(ENTER)
            terminal.expect(shown(T.prompt("b")))
            finish_from_b(terminal)
            self.assertEqual(os.waitstatus_to_exitcode(terminal.jobs.ended()), 0)
            self.assertIn(b"Disequazione = 132x^2 0x +1 > 0", terminal.output)

    def test_at_the_menu_the_whole_screen_comes_back(self):
        with Terminal(job_control=True) as terminal:
            terminal.expect(shown(T.prompt("a")))
            for line, letter in ((b"2", "b"), (b"3", "c")):
                terminal.type(line + ENTER)
                terminal.expect(shown(T.prompt(letter)))
            terminal.type(b"-5" + ENTER)
            terminal.expect(shown(T.menu()))
            terminal.wait_for_modes(key_mode)
            terminal.type(b"9")  # a refused key: its message is part of the screen
            terminal.expect(shown(T.REFUSED))
            self.stop_and_continue(terminal)
            self.assertShowsAgain(terminal, T.header() + T.menu() + T.REFUSED)
            terminal.wait_for_modes(key_mode)
            terminal.type(b"1")
            terminal.expect(shown(T.QUESTION))
            terminal.wait_for_modes(key_mode)
            terminal.type(b"s")
            self.assertPromptOnce(terminal)
            terminal.type(b"1" + ENTER)
            terminal.expect(shown(T.prompt("b")))
            finish_from_b(terminal)
            self.assertEqual(os.waitstatus_to_exitcode(terminal.jobs.ended()), 0)
            self.assertIn(b"Disequazione = 2x^2 +3x -5 > 0", terminal.output)

    def test_a_screen_longer_than_the_window_comes_back_as_it_was(self):
        # Two thousand refused keys, far more than the window shows: after fg
        # the window shows what it showed before Ctrl-Z.
        keys = 2000
        with Terminal(job_control=True) as terminal:
            terminal.expect(shown(T.prompt("a")))
            terminal.type(b"1" + ENTER + b"2" + ENTER + b"3" + ENTER)
            terminal.expect(shown(T.menu()))
            terminal.wait_for_modes(key_mode)
            terminal.paste(b"9" * keys)
            deadline = time.monotonic() + 30
            while terminal.settle(0.1).count(shown(T.REFUSED)) < keys:
                self.assertLess(time.monotonic(), deadline, "the refused keys were not all answered")
            before = screen_of(terminal.output)
            self.stop_and_continue(terminal)
            after = wait_for_screen(terminal, lambda s: rows(s) == rows(before))
            self.assertEqual((after.cursor.y, after.cursor.x), (before.cursor.y, before.cursor.x))
            terminal.type(b"2")
            terminal.expect(shown(T.QUESTION))
            terminal.type(b"n")
            self.assertEqual(os.waitstatus_to_exitcode(terminal.jobs.ended()), 0)

    def test_at_the_question_the_whole_screen_comes_back(self):
        solution = b"\n\n\t x < -1 V x > -0.5\n\n\tS = (-oo ; -1) U (-0.5 ; +oo)\n"
        with Terminal(job_control=True) as terminal:
            terminal.expect(shown(T.prompt("a")))
            for line, letter in ((b"2", "b"), (b"3", "c")):
                terminal.type(line + ENTER)
                terminal.expect(shown(T.prompt(letter)))
            finish_calculation(terminal, relation=b"1", answer=b"")
            self.stop_and_continue(terminal)
            self.assertShowsAgain(terminal, T.header() + T.inequality("2x^2 +3x +1 > 0") + solution
                                  + T.QUESTION)
            terminal.wait_for_modes(key_mode)
            terminal.type(b"s")
            self.assertPromptOnce(terminal)
            terminal.type(b"1" + ENTER)
            terminal.expect(shown(T.prompt("b")))
            finish_from_b(terminal)
            self.assertEqual(os.waitstatus_to_exitcode(terminal.jobs.ended()), 0)


if __name__ == "__main__":
    unittest.main()
