"""--spiega: the working after the program's own lines, through a pipe and in
a terminal. Without the option nothing changes (the other suites)."""

import fcntl
import os
import re
import struct
import subprocess
import termios
import unittest

from program import GREY, RUN_TIMEOUT, WINDOWS, Texts, command, error_file, on_screen, read_back
from terminal import Terminal, key_mode, shown

T = Texts(terminal=False)

SOLUTION = b"\n\n\t x < -2.5 V x > 1\n\n\tS = (-oo ; -2.5) U (1 ; +oo)\n"

# 2, 3, -5 and >, after the solution lines, 80 columns (a pipe): the text
# wrapped in the 71 columns after the tab.
WORKING_ASCII = (
    "\n\n\tSvolgimento\n"
    "\tEquazione associata: 2x^2 + 3x - 5 = 0\n"
    "\tDelta = b^2 - 4ac = 3^2 - 4*2*(-5) = 9 + 40 = 49\n"
    "\tsqrt(Delta) = sqrt(49) = 7\n"
    "\tx = (-b +- sqrt(Delta))/(2a) = (-3 +- 7)/4\n"
    "\tx1 = (-3 - 7)/4 = -10/4 = -5/2 = -2.5\n"
    "\tx2 = (-3 + 7)/4 = 4/4 = 1\n"
    "\ta > 0 e Delta > 0: il trinomio ha il segno di a, positivo, per x < x1 e\n"
    "\tper x > x2; e' negativo per x1 < x < x2.\n"
    "\tQuindi 2x^2 + 3x - 5 > 0 per x < -5/2 V x > 1.\n"
    "\n"
    "\tSegno di 2x^2 + 3x - 5:\n"
    "\t                     -5/2                     1\n"
    "\t           +           0          -           0          +\n"
    "\t=======================o----------------------o====================== x\n"
    "\n"
    "\tS = (-oo ; -5/2) U (1 ; +oo)\n").encode()
WORKING_UTF8 = (
    "\n\n\tSvolgimento\n"
    "\tEquazione associata: 2x\u00b2 + 3x \u2212 5 = 0\n"
    "\t\u0394 = b\u00b2 \u2212 4ac = 3\u00b2 \u2212 4\u00b72\u00b7(\u22125) = 9 + 40 = 49\n"
    "\t\u221a\u0394 = \u221a49 = 7\n"
    "\tx = (\u2212b \u00b1 \u221a\u0394)/(2a) = (\u22123 \u00b1 7)/4\n"
    "\tx\u2081 = (\u22123 \u2212 7)/4 = \u221210/4 = \u22125/2 = \u22122.5\n"
    "\tx\u2082 = (\u22123 + 7)/4 = 4/4 = 1\n"
    "\ta > 0 e \u0394 > 0: il trinomio ha il segno di a, positivo, per x < x\u2081 e per\n"
    "\tx > x\u2082; \u00e8 negativo per x\u2081 < x < x\u2082.\n"
    "\tQuindi 2x\u00b2 + 3x \u2212 5 > 0 per x < \u22125/2 \u2228 x > 1.\n"
    "\n"
    "\tSegno di 2x\u00b2 + 3x \u2212 5:\n"
    "\t                     \u22125/2                     1\n"
    "\t           +           0          \u2212           0          +\n"
    "\t" + "\u2550" * 23 + "\u25cb" + "\u2500" * 22 + "\u25cb" + "\u2550" * 22 + " x\n"
    "\n"
    "\tS = (\u2212\u221e ; \u22125/2) \u222a (1 ; +\u221e)\n").encode()


def environment(charset=None, **names):
    """The environment with LC_ALL set to `charset`, or with the locale
    variables `names` alone."""
    env = dict(os.environ)
    for name in ("LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_MESSAGES"):
        env.pop(name, None)
    if charset is not None:
        env["LC_ALL"] = charset
    env.update(names)
    return env


class PipeRun(unittest.TestCase):
    def run_program(self, stdin, arguments=("--spiega",), charset="C", env=None):
        with error_file() as errors:
            done = subprocess.run(command() + list(arguments), input=stdin,
                                  stdout=subprocess.PIPE, stderr=errors, timeout=RUN_TIMEOUT,
                                  check=False, env=env or environment(charset))
            done.stderr = read_back(errors)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stderr, b"")
        return done.stdout


class WholeScreen(PipeRun):
    def test_ascii_and_utf8_byte_for_byte(self):
        # Through a pipe the Windows program has no console to show the
        # signs: plain ASCII, whatever the locale.
        for charset, working in (("C", WORKING_ASCII),
                                 ("C.UTF-8", WORKING_ASCII if WINDOWS else WORKING_UTF8)):
            with self.subTest(charset=charset):
                self.assertEqual(
                    self.run_program(b"2\n3\n-5\n1n", charset=charset),
                    on_screen(T.calculation("2x^2 +3x -5 > 0", SOLUTION + working) + T.end()))

    @unittest.skipIf(WINDOWS, "the Windows program knows the console, not the locale")
    def test_the_locale_that_names_the_characters_decides(self):
        # LC_ALL, then LC_CTYPE, then LANG, as the C library chooses; a locale
        # that is named but not installed is the C locale, ASCII, as the line
        # editor sees it too.
        cases = (({}, False), ({"LANG": "C.UTF-8"}, True), ({"LANG": "C.utf8"}, True),
                 ({"LANG": "xx_XX.UTF-8"}, False), ({"LANG": "C"}, False),
                 ({"LANG": "C.UTF-8", "LC_CTYPE": "C"}, False),
                 ({"LC_CTYPE": "C.UTF-8", "LANG": "C"}, True),
                 ({"LC_ALL": "", "LANG": "C.UTF-8"}, True),
                 ({"LC_ALL": "C", "LC_CTYPE": "C.UTF-8"}, False))
        for names, unicode in cases:
            with self.subTest(names=names):
                output = self.run_program(b"1\n0\n-2\n1n", env=environment(**names))
                self.assertEqual("\u221a2".encode() in output, unicode)
                self.assertEqual(b"sqrt(2)" in output, not unicode)

    def test_without_the_option_the_locale_changes_nothing(self):
        expected = on_screen(T.calculation("2x^2 +3x -5 > 0", SOLUTION) + T.end())
        for charset in ("C", "C.UTF-8"):
            with self.subTest(charset=charset):
                self.assertEqual(self.run_program(b"2\n3\n-5\n1n", (), charset), expected)

    def test_after_the_message_that_a_is_zero(self):
        working = (b"\n\n\tSvolgimento\n"
                   b"\tCon a = 0 manca il termine in x^2: la disequazione e' di primo grado.\n"
                   b"\t3x - 5 > 0\n"
                   b"\t3x > 5\n"
                   b"\tx > 5/3 ~ 1.66667   (dividendo per 3 > 0 il verso resta)\n"
                   b"\tQuindi 3x - 5 > 0 per x > 5/3.\n"
                   b"\n"
                   b"\tSegno di 3x - 5:\n"
                   b"\t                                 5/3\n"
                   b"\t                -                 0                +\n"
                   b"\t----------------------------------o================================== x\n"
                   b"\n"
                   b"\tS = (5/3 ; +oo)\n")
        self.assertEqual(self.run_program(b"0\n3\n-5\n1n"),
                         on_screen(T.calculation("0x^2 +3x -5 > 0", T.A_IS_ZERO + working)
                                   + T.end()))


# Exercises with their sets worked out by hand: the coefficients as typed,
# the relation's key, the last line of the working.
EXERCISES = (
    ("0.1", "0.2", "0.1", 1, "S = (-oo ; -1) U (-1 ; +oo)"),
    ("0.3", "0.6", "0.3", 3, "S = (-oo ; +oo)"),
    ("1", "-1000000", "1", 1,
     "S = (-oo ; 500000-127*sqrt(15500031)) U (500000+127*sqrt(15500031) ; +oo)"),
    ("1", "0", "-2", 1, "S = (-oo ; -sqrt(2)) U (sqrt(2) ; +oo)"),
    ("1", "1", "-1", 4, "S = [(-1-sqrt(5))/2 ; (-1+sqrt(5))/2]"),
    ("2", "0", "-8", 2, "S = (-2 ; 2)"),
    ("0", "3", "-5", 1, "S = (5/3 ; +oo)"),
    ("0", "0", "-1", 2, "S = (-oo ; +oo)"),
    ("0", "0", "0", 3, "S = (-oo ; +oo)"),
    ("0", "0", "0", 1, "S = {}"),
    ("-1", "0", "4", 1, "S = (-2 ; 2)"),
    ("1", "-2", "1", 1, "S = (-oo ; 1) U (1 ; +oo)"),
    ("1", "-2", "1", 2, "S = {}"),
    ("1", "-2", "1", 3, "S = (-oo ; +oo)"),
    ("1", "-2", "1", 4, "S = {1}"),
    # Shown as inf by the program's own lines, solved exactly here.
    ("1" + "0" * 39, "0", "-1", 1,
     "S = (-oo ; -sqrt(10)/100000000000000000000) U (sqrt(10)/100000000000000000000 ; +oo)"),
    ("1", "0", "-12", 4, "S = [-2*sqrt(3) ; 2*sqrt(3)]"),
    # The number a text stands for: 5-3 is 5, 1.2.3 is 1.2, - is 0.
    ("1", "5-3", "-", 2, "S = (-5 ; 0)"),
    ("1.2.3", "0", "-4.8", 4, "S = [-2 ; 2]"),
)


class Exercises(PipeRun):
    def test_exact_sets(self):
        stdin = b"s".join(f"{a}\n{b}\n{c}\n{verso}".encode()
                          for a, b, c, verso, _ in EXERCISES) + b"n"
        output = self.run_program(stdin).replace(b"\r\n", b"\n")
        # The last line of each working, just before the question.
        sets = re.findall(rb"\n\t([^\n]*)\n\n\n\tVuoi effettuare", output)
        self.assertEqual([line.decode() for line in sets],
                         [expected for *_, expected in EXERCISES])


# 10^-46, which single precision reads as 0.
TINY = "0." + "0" * 45 + "1"


class SixDigitAnswer(PipeRun):
    def test_one_line_says_when_the_answer_above_is_another_set(self):
        # The coefficients, the relation, the start of the line after the
        # heading (None: no such line).
        cases = (("-0.6", "1.2", "-0.6", 2, b"Attenzione: la soluzione sopra, calcolata a sei"),
                 (TINY, "1", "1", 1, b"Attenzione: sopra a e' stato arrotondato a 0, ma a != 0"),
                 ("2", "3", "-5", 1, None),
                 ("1", "1", "-1", 4, None),
                 ("0", "3", "-5", 1, None))
        for a, b, c, verso, line in cases:
            with self.subTest(a=a, b=b, c=c, verso=verso):
                output = self.run_program(f"{a}\n{b}\n{c}\n{verso}n".encode())
                output = output.replace(b"\r\n", b"\n")
                after = output.split(b"Svolgimento\n\t", 1)[1]
                if line is None:
                    self.assertNotIn(b"Attenzione", output)
                else:
                    self.assertTrue(after.startswith(line), after[:80])
                    self.assertEqual(output.count(b"Attenzione"), 1)


def window(fd, columns):
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 24, columns, 0, 0))


@unittest.skipIf(WINDOWS, "a POSIX terminal (the Windows console: test_wine_console)")
class InATerminal(unittest.TestCase):
    def working(self, columns, coefficients, key, charset="C.UTF-8"):
        """Types a calculation into a terminal `columns` wide and gives the
        working as the terminal shows it, and the bytes before it."""
        with Terminal(argv=command() + ["--spiega"], env={"LC_ALL": charset}) as terminal:
            window(terminal.fd, columns)
            for line, letter in zip(coefficients, "abc"):
                terminal.expect(b"Inserisci il coefficiente " + letter.encode() + b" : ")
                terminal.type(line + b"\r")
            terminal.expect(b"4  : <=")
            terminal.wait_for_modes(key_mode)
            terminal.type(key)
            output = terminal.expect(b"Vuoi effettuare")
            terminal.wait_for_modes(key_mode)
            terminal.type(b"n")
            self.assertEqual(os.waitstatus_to_exitcode(terminal.wait_exit()), 0)
        before, _, after = output.rpartition(b"Svolgimento")
        return before, after.split(b"Vuoi effettuare")[0].decode()

    def test_the_picture_fits_the_window_and_labels_stay_apart(self):
        for columns in (40, 57, 100):
            with self.subTest(columns=columns):
                _, working = self.working(columns, (b"1", b"1", b"-1"), b"4")
                lines = [line.expandtabs() for line in working.split("\r\n")[1:]]
                # The picture, named by its trinomial, between blank lines;
                # the lines of text around it may wrap.
                start = lines.index("")
                block = lines[start + 1:lines.index("", start + 1)]
                self.assertEqual(block[0].strip(), "Segno di x\u00b2 + x \u2212 1:")
                picture = block[1:]
                self.assertTrue(picture[-1].endswith(" x"))
                # The line reaches the last column but one.
                self.assertEqual(len(picture[-1]), columns - 1)
                self.assertEqual(picture[-1].count("\u25cf"), 2)
                for line in picture:
                    self.assertLessEqual(len(line), columns - 1)
                labels = " ".join(picture[:-2]).split()
                self.assertEqual(labels, ["(\u22121\u2212\u221a5)/2", "(\u22121+\u221a5)/2"])

    def test_long_lines_wrap_within_the_window(self):
        # A reduced radicand, and 10^-46, whose 48 characters fit on a line
        # at 60 columns and not at 40.
        for coefficients, key in (((b"8", b"-6", b"-11"), b"2"),
                                  ((TINY.encode(), b"1", b"1"), b"1")):
            _, wide = self.working(200, coefficients, key)
            for columns in (40, 60):
                with self.subTest(columns=columns, a=coefficients[0]):
                    _, working = self.working(columns, coefficients, key)
                    lines = working.split("\r\n")[1:]
                    text = lines[:lines.index("")]
                    # All but the set, which stays on one line for the scripts
                    # that read it.
                    self.assertTrue(lines[-4].startswith("\tS = "), lines[-4])
                    for line in lines[:-4]:
                        self.assertLessEqual(len(line.expandtabs()), columns - 1, line)
                    # Every line of text after the tab, as the rest.
                    for line in text:
                        self.assertTrue(line.startswith("\t") and line[1:2] != " ", line)
                    # The same signs in the same order as in a wide window.
                    wide_lines = wide.split("\r\n")[1:]
                    signs = "".join("".join(text).split())
                    self.assertEqual(signs,
                                     "".join("".join(wide_lines[:wide_lines.index("")]).split()))
                    # A number goes on across a line only when it cannot fit.
                    for first, second in zip(text, text[1:]):
                        cut = re.search(r"[0-9.]+$", first)
                        rest = re.match(r"[0-9.]+", second[1:])
                        if cut and rest:
                            self.assertGreater(len(cut.group() + rest.group()), columns - 9,
                                               (first, second))
                    if coefficients[0] == TINY.encode():
                        self.assertEqual(any(TINY in line for line in text), columns == 60)

    def test_the_working_is_grey(self):
        before, working = self.working(80, (b"2", b"3", b"-5"), b"1", charset="C")
        self.assertTrue(before.endswith(Texts(terminal=True).colour(GREY) + shown(b"\n\n\t")))
        self.assertIn("S = (-oo ; -5/2) U (1 ; +oo)", working)
        self.assertNotIn("\x1b", working)


if __name__ == "__main__":
    unittest.main()
