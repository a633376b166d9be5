"""Irrational inequalities on the command line: the sets, byte for byte, in
both locales; the refusal of a form not built, with its caret; the working
of the two systems in ASCII."""

import unittest

from program import WINDOWS
from test_comandi import run_with

# (text, its set in ASCII, worked out by hand)
RADICALI = (
    ("sqrt(x + 1) > x - 1", "S = [-1 ; 3)"),
    ("\u221a(x\u00b2 \u2212 1) < 2 \u2212 x", "S = (-oo ; -1] U [1 ; 5/4)"),
    ("\u221a(x + 3) \u2265 \u221a(2x \u2212 1)", "S = [1/2 ; 4]"),
    ("2\u221a(x + 1) \u2264 x + 1", "S = {-1} U [3 ; +oo)"),
    ("\u22123\u221ax > x \u2212 4", "S = [0 ; 1)"),
    ("x - 1 < sqrt(x + 5)", "S = [-5 ; 4)"),
    ("sqrt(x + 1) - x > 1", "S = (-1 ; 0)"),
    ("\u221b(x \u2212 1) > x \u2212 1", "S = (-oo ; 0) U (1 ; 2)"),
    ("cbrt(x^3 - 8) < x", "S = (-oo ; +oo)"),
    ("sqrt(x^2 + 1) < x", "S = {}"),
    # An irrational end: x² − x − 1 = 0.
    ("sqrt(x + 1) > x", "S = [-1 ; (1+sqrt(5))/2)"),
)


class Radicals(unittest.TestCase):
    def test_sets_byte_for_byte_in_both_locales(self):
        sheet = "".join(text + "\n" for text, _ in RADICALI).encode()
        done = run_with(["-"], stdin=sheet, locale="C")
        self.assertEqual(done.stdout, "".join(s + "\n" for _, s in RADICALI).encode())
        self.assertEqual(done.stderr, b"")
        self.assertEqual(done.returncode, 0)
        if not WINDOWS:
            done = run_with(["sqrt(x + 1) > x"], locale="C.UTF-8")
            self.assertEqual(done.stdout.decode(),
                             "S = [\u22121 ; (1+\u221a5)/2)\n")

    def test_two_radicals_refused_by_name_the_others_solved(self):
        done = run_with(["sqrt(x) + sqrt(x + 1) > 1", "sqrt(x) > 2"], locale="C")
        self.assertEqual(done.stdout, b"S = (4 ; +oo)\n")
        self.assertEqual(done.stderr,
                         b"disequazione: sqrt(x) + sqrt(x + 1) > 1\n"
                         b"                        ^ due radicali: si isola un radicale e si "
                         b"eleva al quadrato\n")
        self.assertEqual(done.returncode, 1)

    def test_spiega_names_the_conditions_and_the_two_systems(self):
        done = run_with(["--spiega", "x - 1 < sqrt(x + 5)"], locale="C", COLUMNS="200")
        self.assertEqual(done.returncode, 0)
        lines = [line.strip() for line in done.stdout.decode().splitlines()]
        self.assertTrue(all(line.isascii() for line in lines))
        expected = [
            "Il radicale sta nel secondo membro: si scambiano i membri e si gira il verso: "
            "sqrt(x + 5) > x - 1",
            "C.E.: x + 5 >= 0",
            "C.E. = [-5 ; +oo)",
            "Primo sistema (I): dove x - 1 < 0 la disequazione e' vera in tutto il C.E., "
            "perche' un radicale non e' mai negativo:",
            "{ x - 1 < 0 ; x + 5 >= 0 }",
            "Secondo sistema (II): dove x - 1 >= 0 i due membri non sono negativi e si elevano "
            "al quadrato:",
            "{ x - 1 >= 0 ; x + 5 > (x - 1)^2 }",
            "Le x di almeno uno dei due sistemi, I U II:",
            "Quindi la disequazione e' vera per -5 <= x < 4.",
            "S = [-5 ; 4)",
        ]
        at = 0
        for line in expected:
            self.assertIn(line, lines[at:])
            at = lines.index(line, at) + 1
        self.assertEqual(lines[-1], "S = [-5 ; 4)")
