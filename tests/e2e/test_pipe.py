"""The program driven through a pipe, as scripts and batch checks drive it:
every byte of its output is compared."""

import os
import subprocess
import tempfile
import time
import unittest

from program import (EMPTY_SET, RUN_TIMEOUT, SLEEPS, Texts, can_trace, command, on_screen, run,
                     sleeps, traced)

T = Texts(terminal=False)


def roots(first, second):
    return b"\n\n\t" + first.encode() + b"\n\n\t" + second.encode() + b"\n"


class PipeRun(unittest.TestCase):
    def assertRun(self, stdin, expected, status=0, program=None):
        done, seconds = run(stdin, program=program)
        self.assertEqual(done.stdout, on_screen(expected),
                         f"status {done.returncode}, standard error {done.stderr!r}")
        self.assertEqual(done.returncode, status)
        self.assertEqual(done.stderr, b"")
        return seconds

    def assertRunWithoutPause(self, stdin, expected, status=0):
        """As assertRun, and the program never waits: through a pipe nobody
        sees the end screen, which it keeps up for 2.5 s on a screen. Seen
        with strace where it can be: no sleep call. Otherwise timed, against
        a run that only prints the version (an emulator, Wine or qemu, takes
        its own time to start), with room to spare below the pause."""
        if can_trace():
            with tempfile.TemporaryDirectory() as folder:
                log = os.path.join(folder, "trace")
                self.assertRun(stdin, expected, status, program=traced(log, SLEEPS))
                self.assertEqual(sleeps(log), [])
            return
        started = time.monotonic()
        subprocess.run(command() + ["--version"], stdout=subprocess.DEVNULL, check=True,
                       timeout=RUN_TIMEOUT)
        startup = time.monotonic() - started
        seconds = self.assertRun(stdin, expected, status)
        self.assertLess(seconds, startup + 2.0)


class Calculations(PipeRun):
    def test_one_calculation_then_end_screen_with_no_pause(self):
        self.assertRunWithoutPause(
            b"2\n3\n-5\n1n",
            T.calculation("2x^2 +3x -5 > 0",
                          roots(" x < -2.5 V x > 1", "S = (-oo ; -2.5) U (1 ; +oo)"))
            + T.end())

    def test_s_and_S_start_again_and_any_other_key_ends(self):
        expected = (
            T.calculation("1x^2 -3x +2 < 0", roots("1 < x < 2", "S = (1 ; 2)"))
            + T.calculation("0x^2 +1x +1 > 0", T.A_IS_ZERO)
            + T.calculation("1x^2 +2x +3 < 0", b"\n\n\tS = " + EMPTY_SET + b"\n")
            + T.calculation("1x^2 0x 0 <= 0", b"\n\n\tRisultato : x = -0\n")
            + T.end())
        self.assertRun(b"1\n-3\n2\n2s" b"0\n1\n1\n1S" b"1\n2\n3\n2s" b"1\n0\n0\n4n", expected)

    def test_rounding_of_the_discriminant(self):
        # b^2 is rounded to single precision but 4ac is not: 0.1, 0.2, 0.1
        # has two roots close together and 0.3, 0.6, 0.3 has none.
        expected = (
            T.calculation("0.1x^2 +0.2x +0.1 > 0",
                          roots(" x < -1.0002 V x > -0.999798",
                                "S = (-oo ; -1.0002) U (-0.999798 ; +oo)"))
            + T.calculation("0.3x^2 +0.6x +0.3 <= 0", b"\n\n\tS = " + EMPTY_SET + b"\n")
            + T.calculation("0.3x^2 +0.6x +0.3 >= 0", b"\n\n\tS = (-oo ; +oo)\n")
            + T.end())
        self.assertRun(b"0.1\n0.2\n0.1\n1s" b"-0.3\n-0.6\n-0.3\n3s" b"0.3\n0.6\n0.3\n3n",
                       expected)

    def test_intermediates_carry_a_64_bit_significand(self):
        # b^2 - 4ac lies just above the point halfway between two single-
        # precision values. With a 64-bit significand it rounds up; rounded
        # first to 53 bits it would land on the halfway point and go down to
        # the even neighbour, and the small root, the near cancellation of -b
        # and the square root, would come out as -0.000115412. Rounding
        # towards zero, in either unit, gives other wrong roots too.
        self.assertRun(
            b"0.000122070487\n1.10000026\n0.000122070138\n1n",
            T.calculation("0.00012207x^2 +1.1x +0.00012207 > 0",
                          roots(" x < -9011.19 V x > 0.000106534",
                                "S = (-oo ; -9011.19) U (0.000106534 ; +oo)"))
            + T.end())

    def test_overflow_and_invalid_operations_go_on_quietly(self):
        # 39 nines overflow single precision to an infinity; with b infinite
        # too, b^2 - 4ac is infinity minus infinity, not a number, and no
        # solution is written. Neither stops the program.
        nines = b"9" * 39
        self.assertRun(
            nines + b"\n" + nines + b"\n1\n1s" + nines + b"\n1\n1\n1n",
            T.calculation("infx^2 +infx +1 > 0", b"")
            + T.calculation("infx^2 +1x +1 > 0", b"\n\n\tS = (-oo ; +oo)\n")
            + T.end())

    def test_not_a_number_is_written_minus_nan_on_every_platform(self):
        # b = +inf: one root is -inf + inf, not a number; b = -inf: the
        # other root is.
        big = b"1" + b"0" * 39
        self.assertRun(
            b"1\n" + big + b"\n1\n1s" + b"1\n-" + big + b"\n1\n4n",
            T.calculation("1x^2 +infx +1 > 0",
                          roots(" x < -nan V x > -inf", "S = (-oo ; -nan) U (-inf ; +oo)"))
            + T.calculation("1x^2 -infx +1 <= 0", roots("inf <= x <= -nan", "S = [inf ; -nan]"))
            + T.end())

    def test_negative_a_multiplies_by_minus_one(self):
        self.assertRun(
            b"-1\n0\n4\n1x",
            T.calculation("1x^2 -0x -4 < 0", roots("-2 < x < 2", "S = (-2 ; 2)")) + T.end())


class CoefficientEntry(PipeRun):
    def test_refused_long_crlf_and_empty_lines(self):
        coefficients = T.coefficients(("a", [T.BAD_CHARACTERS, T.TOO_LONG]))
        self.assertRun(
            b"1,5\n" + b"9" * 50 + b"\n" + b"1\r\n" + b"\n" + b"-4\n" + b"4" + b"n",
            T.calculation("1x^2 0x -4 <= 0", roots("-2 <= x <= 2", "S = [-2 ; 2]"),
                          coefficients=coefficients)
            + T.end())

    def test_line_of_49_characters_is_taken_whole(self):
        forty_nine = b"1." + b"0" * 46 + b"5"
        self.assertEqual(len(forty_nine), 49)
        self.assertRun(
            forty_nine + b"\n" + b"-3\n2\n3n",
            T.calculation("1x^2 -3x +2 >= 0", roots(" x <= 1 V x >= 2", "S = (-oo ; 1] U [2 ; +oo)"))
            + T.end())


class RelationMenu(PipeRun):
    def test_refused_keys_each_draw_one_message(self):
        # 0, 5, a letter, Enter, Escape, the two codes of an arrow key, and a
        # code above 0x7F: eight refusals, then >=.
        self.assertRun(
            b"1\n-3\n2\n" + b"05a\n\x1b\xe0H\x80" + b"3" + b"n",
            T.calculation("1x^2 -3x +2 >= 0", roots(" x <= 1 V x >= 2", "S = (-oo ; 1] U [2 ; +oo)"),
                          refused_keys=8)
            + T.end())

    def test_carriage_return_and_ctrl_z_are_keys_too(self):
        # Keys are the bytes of the input as they stand: CR LF is two keys
        # and Ctrl-Z does not end the input.
        self.assertRun(
            b"1\n-3\n2\n" + b"\r\n\x1a" + b"2" + b"n",
            T.calculation("1x^2 -3x +2 < 0", roots("1 < x < 2", "S = (1 ; 2)"), refused_keys=3)
            + T.end())


class EndOfInput(PipeRun):
    def test_input_ending_before_the_relation_ends_with_status_1_promptly(self):
        self.assertRunWithoutPause(
            b"1\n2\n",
            T.header() + T.coefficients() + T.header() + T.menu() + T.end(), status=1)

    def test_no_input_at_all(self):
        self.assertRun(b"", T.header() + T.coefficients() + T.header() + T.menu() + T.end(),
                       status=1)

    def test_input_ending_at_the_question_counts_as_another_key(self):
        self.assertRun(
            b"1\n2\n1\n3",
            T.calculation("1x^2 +2x +1 >= 0", b"\n\n\tS = (-oo ; +oo)\n") + T.end())


if __name__ == "__main__":
    unittest.main()
