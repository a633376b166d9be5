"""Randomised whole-program runs through a pipe.

Each run feeds the program a byte stream made of every byte but NUL: lines it
takes, lines it refuses, lines too long, CR LF line ends, relation keys,
answers to the closing question, and random bytes, sometimes cut short. Every
run must end within a bounded time with status 0 or 1, write nothing on
standard error, and write on standard output only the program's own texts and
numbers, in the order of its dialogue; the output is parsed whole.

The runs come from one seed, printed at the start. DISEQUAZIONE_SEED replays
a seed and DISEQUAZIONE_RANDOM_RUNS sets the number of runs (default 24).
"""

import concurrent.futures
import math
import os
import random
import re
import subprocess
import sys
import unittest

from program import CRLF, EMPTY_SET, Texts, run

T = Texts(terminal=False)

RUNS = int(os.environ.get("DISEQUAZIONE_RANDOM_RUNS", "24"))
SEED = int(os.environ.get("DISEQUAZIONE_SEED") or int.from_bytes(os.urandom(4), "big"))
# Runs at once: each spends most of its time in the end screen's pause.
PARALLEL = 8

# ---------------------------------------------------------------- the input

ALLOWED = b"0123456789.-"
NOT_ALLOWED = bytes(b for b in range(1, 256) if b not in ALLOWED and b != ord("\n"))
ANY = bytes(range(1, 256))
ODD_NUMBERS = (b"", b"-", b".", b"-0", b"0", b"1.2.3", b"5-3", b"--5", b"-.5", b"9" * 39,
               b"-" + b"9" * 39, b"1" + b"0" * 40, b"0." + b"0" * 45 + b"1")


def some(rng, alphabet, low, high):
    return bytes(rng.choice(alphabet) for _ in range(rng.randint(low, high)))


def number_line(rng):
    kind = rng.randrange(4)
    if kind == 0:
        return str(rng.randint(-1000, 1000)).encode()
    if kind == 1:
        return b"%.*f" % (rng.randint(0, 6), rng.uniform(-1e4, 1e4))
    if kind == 2:
        return rng.choice(ODD_NUMBERS)
    return some(rng, ALLOWED, 1, 49)


def refused_line(rng):
    line = bytearray(number_line(rng))
    for _ in range(rng.randint(1, 3)):
        line.insert(rng.randint(0, len(line)), rng.choice(NOT_ALLOWED))
    return bytes(line)


def long_line(rng):
    return some(rng, rng.choice((ALLOWED, NOT_ALLOWED)), 50, 160)


def line_end(rng):
    return b"\r\n" if rng.random() < 0.3 else b"\n"


def session(rng):
    """A stream that mostly follows the dialogue, with stray bytes."""
    stream = b""
    calculations = rng.randint(1, 3)
    for calculation in range(calculations):
        for _ in range(3):
            for _ in range(rng.choice((0, 0, 0, 1, 2))):
                stream += rng.choice((refused_line, long_line))(rng) + line_end(rng)
            stream += number_line(rng) + line_end(rng)
        stream += some(rng, ANY, 0, 3) + rng.choice((b"1", b"2", b"3", b"4"))
        if calculation + 1 < calculations:
            stream += rng.choice((b"s", b"S"))
        else:
            stream += rng.choice((b"n", b"", some(rng, ANY, 1, 1)))
    if rng.random() < 0.3:
        at = rng.randint(0, len(stream))
        stream = stream[:at] + some(rng, ANY, 1, 30) + stream[at:]
    if rng.random() < 0.3:
        stream = stream[:rng.randint(0, len(stream))]
    return stream


def noise(rng):
    """Random bytes, with line ends and relation keys among them."""
    return some(rng, ANY + b"\n" * 20 + b"1234sS", 0, 400)


def stream(index):
    rng = random.Random(f"{SEED}/{index}")
    return noise(rng) if rng.random() < 0.2 else session(rng)

# --------------------------------------------------------------- the output

NUMBER = rb"(-?(?:inf|nan|[0-9]+(?:\.[0-9]+)?(?:e[+-][0-9]{2,3})?))"
INEQUALITY = re.compile(rb"\n\tDisequazione = " + NUMBER + rb"x\^2 (\+?)" + NUMBER + rb"x (\+?)"
                        + NUMBER + rb" (>=|<=|>|<) 0\n")
RELATIONS = {b">": 1, b"<": 2, b">=": 3, b"<=": 4}
ALL = b"\n\n\tS = (-oo ; +oo)\n"
EMPTY = b"\n\n\tS = " + EMPTY_SET + b"\n"
ALL_BUT_ONE = re.compile(rb"\n\n\tS = \(-oo ; " + NUMBER + rb"\) U \(" + NUMBER + rb" ; \+oo\)\n")
ONE = re.compile(rb"\n\n\tRisultato : x = " + NUMBER + rb"\n")
# The two lines written around the roots, by relation: lo, hi, lo, hi.
ROOT_LINES = {
    1: rb"\n\n\t x < N V x > N\n\n\tS = \(-oo ; N\) U \(N ; \+oo\)\n",
    2: rb"\n\n\tN < x < N\n\n\tS = \(N ; N\)\n",
    3: rb"\n\n\t x <= N V x >= N\n\n\tS = \(-oo ; N\] U \[N ; \+oo\)\n",
    4: rb"\n\n\tN <= x <= N\n\n\tS = \[N ; N\]\n",
}
ROOTS = {verso: re.compile(lines.replace(b"N", NUMBER)) for verso, lines in ROOT_LINES.items()}


def need(condition, what):
    if not condition:
        raise AssertionError(what)


def number(text):
    """The value of a number the program wrote, which must be written as
    printf's %g writes it."""
    value = float(text)
    if not math.isnan(value):
        canonical = re.sub(rb"e([+-])0([0-9]{2})$", rb"e\1\2", text)  # 3-digit exponents
        need(b"%g" % value == canonical, f"{text!r} is not written as %g writes it")
    return value


class Output:
    """The program's output, parsed from the start."""

    def __init__(self, data):
        self.data = data
        self.at = 0

    def fail(self, what):
        raise AssertionError(f"expected {what} at byte {self.at}: "
                             f"...{self.data[max(0, self.at - 60):self.at]!r} "
                             f"| {self.data[self.at:self.at + 100]!r}")

    def take(self, text):
        if self.data.startswith(text, self.at):
            self.at += len(text)
            return True
        return False

    def expect(self, text, what):
        if not self.take(text):
            self.fail(what)

    def take_match(self, pattern):
        found = pattern.match(self.data, self.at)
        if found:
            self.at = found.end()
        return found

    def expect_match(self, pattern, what):
        return self.take_match(pattern) or self.fail(what)

    def expect_end(self):
        if self.at != len(self.data):
            self.fail("the end of the output")


def solution(out, a, b, c, verso):
    """Parses what follows the inequality line, up to the question."""
    if a == 0:
        out.expect(T.A_IS_ZERO, "the message for a = 0")
    elif out.take(ALL):
        need(verso in (1, 3), "all real numbers for a < or <= relation")
    elif out.take(EMPTY):
        need(verso in (2, 4), "the empty set for a > or >= relation")
    elif verso == 1 and (found := out.take_match(ALL_BUT_ONE)):
        need(found[1] == found[2], "two different points")
    elif verso == 4 and out.take_match(ONE):
        pass
    elif found := out.take_match(ROOTS[verso]):
        need(found[1] == found[3] and found[2] == found[4], "the two lines disagree")
        need(not number(found[1]) > number(found[2]), "the roots are not in order")
    else:
        # Only a discriminant that is not a number writes nothing, and only
        # an infinite coefficient gives one.
        need(any(math.isinf(value) for value in (a, b, c)), "no solution written")


def recognise(data):
    """Parses a whole piped run's output; returns the exit status it calls
    for: 1 when the input ended before a relation was chosen, else 0."""
    out = Output(data.replace(b"\r\n", b"\n") if CRLF else data)
    while True:
        out.expect(T.header(), "the header")
        for letter in "abc":
            out.expect(T.prompt(letter), f"the prompt for {letter}")
            while out.take(T.BAD_CHARACTERS) or out.take(T.TOO_LONG):
                out.expect(T.prompt(letter), f"the prompt for {letter} again")
        out.expect(T.header(), "the header before the menu")
        out.expect(T.menu(), "the menu")
        while out.take(T.REFUSED):
            pass
        if out.take(T.end()):
            out.expect_end()
            return 1
        out.expect(T.header(), "the header before the inequality")
        found = out.expect_match(INEQUALITY, "the inequality")
        a, b, c = (number(found[i]) for i in (1, 3, 5))
        need(not a < 0, "a negative a was not multiplied by -1")
        need((found[2] == b"+") == (b > 0) and (found[4] == b"+") == (c > 0), "the + signs")
        solution(out, a, b, c, RELATIONS[found[6]])
        out.expect(T.QUESTION, "the question")
        if out.take(T.end()):
            out.expect_end()
            return 0


def check(index):
    """Runs stream `index`; returns what is wrong with it, or None."""
    data = stream(index)
    need(b"\0" not in data, "a NUL in the input")
    try:
        done, _ = run(data)
    except subprocess.TimeoutExpired:
        return f"run {index} did not end; input {data!r}"
    try:
        need(done.returncode in (0, 1), f"status {done.returncode}")
        need(done.stderr == b"", f"standard error {done.stderr!r}")
        status = recognise(done.stdout)
        need(done.returncode == status,
             f"status {done.returncode}, but the output calls for {status}")
    except AssertionError as error:
        return f"run {index}: {error}\n  input {data!r}"
    return None


class RandomPipeRuns(unittest.TestCase):
    def test_random_streams_end_with_status_0_or_1_and_only_the_programs_texts(self):
        print(f"\nrandom runs: seed {SEED}, {RUNS} runs "
              f"(replay with DISEQUAZIONE_SEED={SEED} DISEQUAZIONE_RANDOM_RUNS={RUNS})",
              file=sys.stderr)
        with concurrent.futures.ThreadPoolExecutor(PARALLEL) as pool:
            faults = [fault for fault in pool.map(check, range(RUNS)) if fault]
        self.assertEqual(faults, [], f"seed {SEED}:\n" + "\n".join(faults[:5]))


class Recogniser(unittest.TestCase):
    """The recogniser must refuse what the program would never write."""

    def test_refuses_foreign_output(self):
        good = (T.calculation("1x^2 -3x +2 < 0", b"\n\n\t1 < x < 2\n\n\tS = (1 ; 2)\n") + T.end())
        self.assertEqual(recognise(good), 0)
        self.assertEqual(recognise(T.header() + T.coefficients() + T.header() + T.menu()
                                   + T.REFUSED + T.end()), 1)
        for name, bad in (
                ("an echoed byte", good.replace(b" : ", b" : x", 1)),
                ("a number not as %g", good.replace(b"x^2 -3x", b"x^2 -3.0x")),
                ("roots out of order", good.replace(b"1 < x < 2\n\n\tS = (1 ; 2)",
                                                    b"2 < x < 1\n\n\tS = (2 ; 1)")),
                ("a missing + sign", good.replace(b"+2 <", b"2 <")),
                ("the wrong verdict", good.replace(b"\n\n\t1 < x < 2\n\n\tS = (1 ; 2)\n", ALL)),
                ("a cut end screen", good[:-3]),
                ("something after the end", good + b"\n")):
            with self.subTest(name), self.assertRaises(AssertionError):
                recognise(bad)


if __name__ == "__main__":
    unittest.main()
