"""The program in a real pseudo-terminal: colours, clearing, echo, keys,
terminal modes and signals."""

import os
import re
import signal
import unittest

from program import GREY, RESET_COLOUR, WINDOWS, Texts
from terminal import Terminal, editing_mode, key_mode, line_mode, shown

T = Texts(terminal=True)


def setUpModule():
    if WINDOWS:
        raise unittest.SkipTest(
            "the escape sequences, terminal modes and signals tested here are the POSIX "
            "build's; the Windows program draws through Wine's console (test_wine_console)")


def typed(line):
    """What the terminal echoes for a line typed and ended with Enter (before
    shown() turns the line end into CR LF, as the terminal does)."""
    return line + b"\n"


def first_screens(terminal, prompted=False):
    """Types 2, 3, -5 and waits for the relation menu and the key mode that
    follows it (the menu is shown before the terminal is switched, so that a
    write that fails leaves the terminal as it was)."""
    if not prompted:
        terminal.expect(shown(T.prompt("a")))
    for line, letter in ((b"2", "b"), (b"3", "c")):
        terminal.type(line + b"\r")
        terminal.expect(shown(T.prompt(letter)))
    terminal.type(b"-5\r")
    terminal.expect(shown(T.menu()))
    terminal.wait_for_modes(key_mode)


class Screens(unittest.TestCase):
    def test_whole_session_byte_for_byte(self):
        # Colours of the header and end screen, the screen cleared before
        # each, typed coefficients echoed by the terminal, keys not shown;
        # s and S start again and another key ends with status 0.
        solution = (b"\n\n\t x < -2.5 V x > 1" b"\n\n\tS = (-oo ; -2.5) U (1 ; +oo)\n")
        calculation = (
            T.header() + T.colour(GREY) + T.prompt("a") + typed(b"2") + T.colour(GREY)
            + T.prompt("b") + typed(b"3") + T.colour(GREY) + T.prompt("c") + typed(b"-5")
            + T.header() + T.menu()
            + T.header() + T.inequality("2x^2 +3x -5 > 0") + solution + T.QUESTION)
        with Terminal() as terminal:
            for answer in (b"s", b"S", b"n"):
                first_screens(terminal)
                terminal.type(b"1")
                terminal.expect(shown(T.QUESTION))
                terminal.wait_for_modes(key_mode)
                terminal.type(answer)
            self.assertEqual(os.waitstatus_to_exitcode(terminal.wait_exit()), 0)
            self.assertEqual(terminal.output, shown(calculation * 3 + T.end() + T.closing()))

    def test_after_the_end_the_shell_prompt_has_its_own_line_and_colour(self):
        # The user's scrollback is kept: no clear erases it; colour 7 is the
        # terminal's own foreground, whatever its background.
        with Terminal(shell='"$@"; printf "utente$ "') as terminal:
            first_screens(terminal)
            terminal.type(b"1")
            terminal.expect(shown(T.QUESTION))
            terminal.wait_for_modes(key_mode)
            terminal.type(b"n")
            terminal.expect(b"utente$ ")
            self.assertTrue(terminal.output.endswith(shown(T.end() + T.closing())
                                                     + b"utente$ "), terminal.output[-100:])
            self.assertNotIn(b"\x1b[3J", terminal.output)
            self.assertNotIn(b"\x1b[37m", terminal.output)

    def test_modes_switch_for_keys_and_come_back(self):
        # At a prompt the line editor echoes what is typed, so the terminal
        # does not; for a key nothing is echoed; at the end the terminal is
        # as it was.
        with Terminal() as terminal:
            start = terminal.start_modes
            terminal.expect(shown(T.prompt("a")))
            self.assertTrue(editing_mode(terminal.modes()))
            first_screens(terminal, prompted=True)
            terminal.wait_for_modes(key_mode)
            terminal.type(b"2")
            terminal.expect(shown(T.QUESTION))
            terminal.wait_for_modes(key_mode)
            terminal.type(b"n")
            terminal.expect(b"PROGRAMMA TERMINATO")
            terminal.wait_for_modes(line_mode)
            self.assertEqual(os.waitstatus_to_exitcode(terminal.wait_exit()), 0)
            self.assertEqual(terminal.modes(), start)


class Keys(unittest.TestCase):
    def test_lines_and_keys_typed_ahead_are_taken_in_order(self):
        # Typed while a key is awaited, the next calculation's lines and keys
        # must not be swallowed by a line read.
        with Terminal() as terminal:
            first_screens(terminal)
            terminal.type(b"1")
            terminal.expect(shown(T.QUESTION))
            terminal.type(b"S1\r-3\r2\r2n")
            self.assertEqual(os.waitstatus_to_exitcode(terminal.wait_exit()), 0)
            self.assertIn(shown(T.inequality("1x^2 -3x +2 < 0")), terminal.output)
            self.assertIn(shown(b"\n\n\t1 < x < 2\n\n\tS = (1 ; 2)\n"), terminal.output)

    def test_enter_at_the_question_is_no_answer(self):
        # 1 and Enter at the menu, as three lines ended with Enter teach: the
        # Enter is not taken for the answer, and the result stays up until a
        # key is pressed; Ctrl-J is the same line end.
        with Terminal() as terminal:
            first_screens(terminal)
            terminal.type(b"1\r")
            terminal.expect(shown(T.QUESTION))
            terminal.type(b"\n\r")
            terminal.settle(1.0)
            self.assertTrue(terminal.output.endswith(shown(T.QUESTION)), terminal.output[-100:])
            self.assertEqual(os.waitpid(terminal.pid, os.WNOHANG), (0, 0))
            self.assertTrue(key_mode(terminal.modes()))
            terminal.type(b"n")
            self.assertEqual(os.waitstatus_to_exitcode(terminal.wait_exit()), 0)
            self.assertTrue(terminal.output.endswith(shown(T.QUESTION + T.end() + T.closing())),
                            terminal.output[-100:])

    def test_arrow_draws_two_messages_escape_one_and_refused_keys_do_not_show(self):
        with Terminal() as terminal:
            first_screens(terminal)
            shown_menu = len(terminal.output)
            terminal.type(b"\x1b[A")
            terminal.expect(shown(T.REFUSED * 2))
            terminal.type(b"\x1b")
            terminal.expect(shown(T.REFUSED))
            terminal.type(b"x9")
            terminal.expect(shown(T.REFUSED * 2))
            terminal.type(b"\x1bOP")  # F1, as xterm sends it
            terminal.expect(shown(T.REFUSED * 2))
            terminal.type(b"4")
            terminal.expect(shown(T.QUESTION))
            self.assertTrue(
                terminal.output[shown_menu:].startswith(shown(T.REFUSED * 7 + T.header())),
                terminal.output[shown_menu:])
            self.assertIn(b"\n\tDisequazione = 2x^2 +3x -5 <= 0", terminal.output.replace(b"\r", b""))

    def test_arrow_at_the_question_ends_and_leaves_nothing_for_the_shell(self):
        # The shell line reads whatever is left in the terminal once the
        # program has ended, for a moment, and shows it.
        after = ('"$@"; echo "status=$?"; stty -icanon min 0 time 5; '
                 'echo "left=[$(od -An -c | tr -d " \\n")]"')
        with Terminal(shell=after) as terminal:
            first_screens(terminal)
            terminal.type(b"1")
            terminal.expect(shown(T.QUESTION))
            terminal.type(b"\x1b[B")
            terminal.expect(b"status=0", timeout=15)
            terminal.expect(b"left=[]")


def line_awaited(terminal):
    terminal.expect(shown(T.prompt("a")))


def key_awaited(terminal):
    first_screens(terminal)
    terminal.wait_for_modes(key_mode)


WAITS = (("line", line_awaited), ("key", key_awaited))


def ctrl_c(terminal):
    terminal.type(b"\x03")


def kill(number):
    return lambda terminal: os.kill(terminal.pid, number)


# SIGINT as the terminal sends it for Ctrl-C; the others as kill sends them,
# or a timer, a resource limit or another program would.
SIGNALS = (("SIGINT", ctrl_c, signal.SIGINT),) + tuple(
    (number.name, kill(number), number)
    for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT, signal.SIGPIPE, signal.SIGALRM,
                   signal.SIGUSR1, signal.SIGUSR2, signal.SIGXCPU, signal.SIGXFSZ,
                   signal.SIGVTALRM, signal.SIGPROF, signal.SIGABRT,
                   # what a fault in the program would raise
                   signal.SIGSEGV, signal.SIGBUS, signal.SIGFPE, signal.SIGILL))

# No core file for the signals whose default action leaves one.
NO_CORE = 'ulimit -c 0; exec "$@"'

# The program started as under nohup: SIGHUP ignored.
IGNORING_SIGHUP = 'trap "" HUP; exec "$@"'


class Signals(unittest.TestCase):
    def test_each_signal_while_a_line_or_a_key_is_awaited(self):
        # The terminal's modes and colour are left as they were at start,
        # and the program ends by the signal (a shell reports 128 + n).
        for wait, reach in WAITS:
            for name, deliver, number in SIGNALS:
                with self.subTest(wait=wait, signal=name), Terminal(shell=NO_CORE) as terminal:
                    start = terminal.start_modes
                    reach(terminal)
                    deliver(terminal)
                    status = terminal.wait_exit()
                    self.assertTrue(os.WIFSIGNALED(status), status)
                    self.assertEqual(os.WTERMSIG(status), number)
                    self.assertEqual(terminal.modes(), start)
                    # The last colour written is the terminal's own (an
                    # emulator such as qemu may add a line of its own after
                    # it).
                    colours = re.findall(rb"\x1b\[[0-9;]*m", terminal.output)
                    self.assertEqual(colours[-1:], [RESET_COLOUR], terminal.output[-60:])

    def test_a_reader_gone_before_the_menu_leaves_the_shell_echoing(self):
        # disequazione | head -c 305: the reader has gone by the time the
        # menu is written, and SIGPIPE ends the program before it switches
        # the terminal for the key.
        with Terminal(shell='"$@" | head -c 305 >/dev/null; echo "ended"') as terminal:
            start = terminal.modes()
            for line in (b"1", b"2", b"-3"):  # typed blind: the prompts go to head
                terminal.settle(0.3)
                terminal.type(line + b"\r")
            terminal.expect(b"ended")
            self.assertEqual(terminal.modes(), start)
            self.assertTrue(line_mode(terminal.modes()))

    def test_terminal_going_away_ends_the_program(self):
        # Closing the terminal sends SIGHUP, which ends the program. Under
        # nohup it finds its input ended instead, shows the end screen to
        # nobody and ends with status 1, without spinning on the dead
        # terminal.
        for wait, reach in WAITS:
            with self.subTest(wait=wait), Terminal() as terminal:
                reach(terminal)
                terminal.hang_up()
                status = terminal.wait_exit()
                self.assertTrue(os.WIFSIGNALED(status), status)
                self.assertEqual(os.WTERMSIG(status), signal.SIGHUP)
            with self.subTest(wait=wait, sighup="ignored"), \
                    Terminal(shell=IGNORING_SIGHUP) as terminal:
                reach(terminal)
                terminal.hang_up()
                self.assertEqual(os.waitstatus_to_exitcode(terminal.wait_exit()), 1)
                self.assertLess(terminal.cpu_seconds, 1.0)


if __name__ == "__main__":
    unittest.main()
