"""Inequalities typed as a textbook prints them, on the command line and in a
sheet read from standard input: the answers against sympy's solveset, the
refusals with their caret, the exit status, and the working's last line."""

import os
import re
import subprocess
import unittest

from esercizi import foglio, soluzioni, soluzioni_esatte
from program import RUN_TIMEOUT, WINDOWS, command, error_file, read_back
from terminal import Terminal

try:
    import sympy
except ImportError:  # the test says so and fails: see test_sympy_is_there
    sympy = None


def run_with(arguments, stdin=b"", locale="C.UTF-8", **variables):
    environment = dict(os.environ, LC_ALL=locale, **variables)
    with error_file() as errors:
        done = subprocess.run(command() + arguments, input=stdin, stdout=subprocess.PIPE,
                              stderr=errors, timeout=RUN_TIMEOUT, check=False, env=environment)
        done.stderr = read_back(errors)
    done.stdout = done.stdout.replace(b"\r\n", b"\n")
    done.stderr = done.stderr.replace(b"\r\n", b"\n")
    return done


def as_ascii(line):
    """A UTF-8 set line in the ASCII notation: the same set, written so that
    sympy reads it."""
    line = line.replace("\u2212", "-").replace("\u221e", "oo").replace("\u222a", "U")
    line = line.replace("\u2205", "{}")
    line = re.sub(r"(\d)\u221a(\d+)", r"\1*sqrt(\2)", line)
    return re.sub(r"\u221a(\d+)", r"sqrt(\1)", line)


def in_ascii(text):
    """A typed line as the program writes it in plain ASCII."""
    for sign, ascii in (("\u00b2", "^2"), ("\u2265", ">="), ("\u2264", "<="),
                        ("\u2212", "-"), ("\u03b1", "alfa")):
        text = text.replace(sign, ascii)
    return text


def set_of(line):
    """The sympy set an ASCII line S = ... stands for."""
    assert line.startswith("S = "), line
    text = line[4:]
    if text == "{}":
        return sympy.S.EmptySet
    result = sympy.S.EmptySet
    for part in text.split(" U "):
        if part.startswith("{"):
            result = result.union(sympy.FiniteSet(sympy.sympify(part[1:-1])))
            continue
        start, end = part[1:-1].split(" ; ")
        result = result.union(sympy.Interval(sympy.sympify(start), sympy.sympify(end),
                                             part[0] == "(", part[-1] == ")"))
    return result


def answers(test, exercises):
    """The sheet through `disequazione -` in both locales, one line an
    exercise, no refusal, ASCII where the locale asks for it: each answer
    as (locale, the exercise's number, its line), in a subtest of its own."""
    sheet = "".join(exercise[0] + "\n" for exercise in exercises).encode()
    for locale in ("C", "C.UTF-8"):
        done = run_with(["-"], stdin=sheet, locale=locale)
        # A division before a product by juxtaposition (3/5x^2, as a
        # textbook writes it) is said as read on standard error; nothing
        # else is written there.
        for warning in done.stderr.decode().splitlines():
            with test.subTest(warning=warning, locale=locale):
                read = re.fullmatch("disequazione: (.+) letto come \\(.+\\)[*\u00b7].+: "
                                    "per .+ servono le parentesi", warning)
                test.assertIsNotNone(read, warning)
                if locale != "C" and not WINDOWS:
                    test.assertIn(read.group(1), sheet.decode())
        test.assertEqual(done.returncode, 0, locale)
        lines = done.stdout.decode().splitlines()
        test.assertEqual(len(lines), len(exercises), locale)
        for i, ((testo, *_), line) in enumerate(zip(exercises, lines)):
            with test.subTest(testo=testo, locale=locale):
                if locale == "C" or WINDOWS:
                    test.assertTrue(line.isascii(), line)
                yield locale, i, line


class Sheet(unittest.TestCase):
    """A sheet of textbook exercises, in every form the generator knows,
    answered as sympy answers it."""

    def test_sympy_is_there(self):
        self.assertIsNotNone(sympy, "the answers are checked with sympy: "
                             "apt-get install python3-sympy")

    @unittest.skipIf(sympy is None, "needs sympy")
    def test_sheet_against_sympy(self):
        self.check_sheet(foglio(int(os.environ.get("DISEQUAZIONE_ESERCIZI", "120")), seed=11))

    def check_sheet(self, exercises):
        expected = [soluzioni(inequalities, excluded) for _, inequalities, excluded in exercises]
        for locale, i, line in answers(self, exercises):
            self.assertEqual(set_of(as_ascii(line)), expected[i])


class FractionSheet(Sheet):
    """A sheet of fractions, the values where a typed denominator is 0 taken
    out of sympy's set."""

    @unittest.skipIf(sympy is None, "needs sympy")
    def test_sheet_against_sympy(self):
        self.check_sheet(foglio(int(os.environ.get("DISEQUAZIONE_FRATTE", "60")), seed=12,
                                fratte=True))


class SystemSheet(Sheet):
    """A sheet of systems and double inequalities: the intersection of the
    parts' sets, without the values where a typed denominator of any part
    is 0."""

    @unittest.skipIf(sympy is None, "needs sympy")
    def test_sheet_against_sympy(self):
        self.check_sheet(foglio(int(os.environ.get("DISEQUAZIONE_SISTEMI", "40")), seed=13,
                                sistemi=True))


APICI = str.maketrans("\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079\u207b",
                      "0123456789-")
PEDICI = str.maketrans("\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089",
                       "0123456789")
RADICI = {"\u221a": 2, "\u221b": 3, "\u221c": 4}


def utf8_in_sympy(text):
    """A UTF-8 answer written in sympy's syntax, read here on its own rules
    rather than the program's: ∛2 is root(2, 3), ⁵√(…) root(…, 5), 2∛2 is
    2*root(2, 3), 10⁻⁶ is 10**(-6)."""
    out, i = "", 0
    while i < len(text):
        c = text[i]
        indice = None
        j = i
        while j < len(text) and text[j] in "\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079":
            j += 1
        if j > i and j < len(text) and text[j] == "\u221a":
            indice, i = int(text[i:j].translate(APICI)), j
            c = text[i]
        if c in RADICI:
            n = indice or RADICI[c]
            i += 1
            if text[i] == "(":
                livello, fine = 0, i
                while True:
                    livello += {"(": 1, ")": -1}.get(text[fine], 0)
                    fine += 1
                    if livello == 0:
                        break
                argomento, i = utf8_in_sympy(text[i + 1:fine - 1]), fine
            else:
                fine = i
                while fine < len(text) and text[fine].isdigit():
                    fine += 1
                argomento, i = text[i:fine], fine
            if out and out[-1].isdigit():
                out += "*"
            out += f"root({argomento}, {n})"
            continue
        if c in "\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079\u207b":
            j = i
            while j < len(text) and text[j] in "\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079\u207b":
                j += 1
            out += "**(" + text[i:j].translate(APICI) + ")"
            i = j
            continue
        out += {"\u2212": "-", "\u00b7": "*", "\u221e": "oo"}.get(c, c)
        i += 1
    return out


def pezzi_della_riga(line, unicode):
    """An answer S = … with its α: each stretch as (start, end, start
    closed, end closed), the ends as sympy numbers, α as the root of its
    polynomial (a CRootOf) nearest to the value written."""
    from sympy.parsing.sympy_parser import (convert_xor, implicit_multiplication_application,
                                            parse_expr, standard_transformations)

    trasforma = standard_transformations + (implicit_multiplication_application, convert_xor)
    x = sympy.Symbol("x")
    if unicode:
        line = (line.replace("\u03b1", "alfa").translate(PEDICI).replace("\u2248", "~")
                .replace("\u222a", "U").replace("\u2205", "{}"))
    assert line.startswith("S = "), line
    insieme, _, definizioni = line[4:].partition(", alfa")
    alfa = {}
    if definizioni:
        nomi = []
        for voce in ("alfa" + definizioni).split(", "):
            nome, _, resto = voce.partition(" ~ ")
            valore, _, polinomio = resto.partition(" radic")
            nomi.append((nome, valore))
            if polinomio:
                testo = polinomio.split(" di ", 1)[1]
                p = sympy.Poly(parse_expr(utf8_in_sympy(testo) if unicode else testo,
                                          local_dict={"x": x}, transformations=trasforma), x)
                radici = p.real_roots()
                for n, v in nomi:
                    v = sympy.sympify(utf8_in_sympy(v) if unicode else v, convert_xor=True)
                    alfa[n] = min(radici, key=lambda r: abs(sympy.N(r - v, 40)))
                nomi = []

    def numero(t):
        return sympy.sympify(utf8_in_sympy(t) if unicode else t, locals=dict(alfa, root=sympy.root),
                             convert_xor=True)

    if insieme in ("{}", "\u2205"):
        return []
    pezzi = []
    for parte in insieme.split(" U "):
        if parte.startswith("{"):
            v = numero(parte[1:-1])
            pezzi.append((v, v, True, True))
            continue
        da, a = parte[1:-1].split(" ; ")
        pezzi.append((numero(da), numero(a), parte[0] == "[", parte[-1] == "]"))
    return pezzi


def pezzi_dell_insieme(insieme):
    """The same for a sympy set."""
    if insieme == sympy.S.EmptySet:
        return []
    parti = insieme.args if isinstance(insieme, sympy.Union) else (insieme,)
    pezzi = []
    for p in parti:
        if isinstance(p, sympy.FiniteSet):
            pezzi += [(v, v, True, True) for v in p.args]
        else:
            pezzi.append((p.start, p.end, not p.left_open, not p.right_open))
    return sorted(pezzi, key=lambda t: sympy.N(t[0], 60))


def stesso_numero(a, b):
    """Exactly the same real number: equal to 40 digits, and a root of b's
    minimal polynomial, whose roots are much further apart."""
    if a.is_infinite or b.is_infinite:
        return a == b
    if abs(sympy.N(a - b, 60)) > sympy.Float("1e-40"):
        return False
    y = sympy.Symbol("y")
    return sympy.rem(sympy.minimal_polynomial(b, y), sympy.minimal_polynomial(a, y), y) == 0


class HigherDegreeSheet(unittest.TestCase):
    """Binomials, trinomials in x^n, polynomials of degree 3 to 6 that do
    not factor, and products, fractions and systems around them: the same
    sets as sympy's exact real roots give, α matched to its CRootOf."""

    @unittest.skipIf(sympy is None, "needs sympy")
    def test_sheet_against_sympy(self):
        exercises = foglio(int(os.environ.get("DISEQUAZIONE_ALTI", "40")), seed=14, alti=True)
        expected = [pezzi_dell_insieme(soluzioni_esatte(d, esclusi)) for _, d, esclusi in exercises]
        for locale, i, line in answers(self, exercises):
            pezzi = pezzi_della_riga(line, locale != "C" and not WINDOWS)
            self.assertEqual(len(pezzi), len(expected[i]), line)
            for (a, b, ca, cb), (e, f, ce, cf) in zip(pezzi, expected[i]):
                self.assertEqual((ca, cb), (ce, cf), line)
                self.assertTrue(stesso_numero(a, e), f"{line}: {a} is not {e}")
                self.assertTrue(stesso_numero(b, f), f"{line}: {b} is not {f}")


class CommandLine(unittest.TestCase):
    def test_one_line_per_argument_in_order(self):
        # One that starts with a minus is an inequality, not an option.
        done = run_with(["x(x-2) > 3", "x^2 + 1 < 0", "(x - 1)(x + 2)(x - 3) >= 0",
                         "-x^2 + 4 > 0"], locale="C")
        self.assertEqual(done.stdout, b"S = (-oo ; -1) U (3 ; +oo)\nS = {}\n"
                         b"S = [-2 ; 1] U [3 ; +oo)\nS = (-2 ; 2)\n")
        self.assertEqual(done.returncode, 0)

    def test_unicode_signs_in_and_out(self):
        done = run_with(["x\u2074 \u2212 5x\u00b2 + 4 \u2264 0"])
        # Through a pipe the Windows program writes ASCII whatever the locale.
        expected = ("S = [-2 ; -1] U [1 ; 2]\n" if WINDOWS
                    else "S = [\u22122 ; \u22121] \u222a [1 ; 2]\n")
        self.assertEqual(done.stdout.decode(), expected)

    def test_sheet_skips_blank_lines_and_comments(self):
        done = run_with(["-"], stdin=b"# verifica\n\nx > 1\n   \n#x < 0\n2x \xe2\x89\xa4 1\n",
                        locale="C")
        self.assertEqual(done.stdout, b"S = (1 ; +oo)\nS = (-oo ; 1/2]\n")
        self.assertEqual(done.returncode, 0)

    def test_standard_input_among_the_arguments_with_crlf(self):
        done = run_with(["x > 0", "-", "x < 0"], stdin=b"x^2 - 1 <= 0\r\n(x-1)^2 > 0\r\n",
                        locale="C")
        self.assertEqual(done.stdout, b"S = (0 ; +oo)\nS = [-1 ; 1]\n"
                         b"S = (-oo ; 1) U (1 ; +oo)\nS = (-oo ; 0)\n")
        self.assertEqual(done.stderr, b"")
        self.assertEqual(done.returncode, 0)

    def test_systems_and_double_inequalities(self):
        # (text, the set of all its parts)
        cases = (
            ("x^2 - 4 > 0; x - 1 < 0", "(-oo ; -2)"),
            ("{x^2 - 4 > 0; x - 1 < 0}", "(-oo ; -2)"),
            ("{x + 1}(x - 2) < 0; x > 0", "(0 ; 2)"),
            ("{ x > -5 ; x^2 - 1 > 0 ; x < 3 }", "(-5 ; -1) U (1 ; 3)"),
            ("x^2 - 1 < 0; x >= 1", "{}"),
            ("x^2 - 1 <= 0; x >= 1", "{1}"),
            ("(x - 1)/(x + 2) >= 0; x^2 < 9", "(-3 ; -2) U [1 ; 3)"),
            ("(x^2 - 4)/(x - 2) > 0; x > 0", "(0 ; 2) U (2 ; +oo)"),
            ("-1 < x^2 - 3 <= 6", "[-3 ; -sqrt(2)) U (sqrt(2) ; 3]"),
            ("6 >= x^2 - 3 > -1", "[-3 ; -sqrt(2)) U (sqrt(2) ; 3]"),
            ("-4 <= x^2 - 4x <= -4", "{2}"),
        )
        done = run_with([text for text, _ in cases], locale="C")
        self.assertEqual(done.stdout.decode().splitlines(), ["S = " + s for _, s in cases])
        self.assertEqual(done.stderr, b"")
        self.assertEqual(done.returncode, 0)

    def test_absolute_values_by_the_rule_and_by_cases(self):
        # (text, its set worked by hand)
        cases = (
            ("|x - 1| < 3", "(-2 ; 4)"),
            ("|x^2 - 4| >= 3x", "(-oo ; 1] U [4 ; +oo)"),
            ("|x - 1| + |x + 2| <= 5", "[-3 ; 2]"),
            ("|x| - |x - 2| > 1", "(3/2 ; +oo)"),
            ("|x^2 - 4|/(x + 1) >= 0", "{-2} U (-1 ; +oo)"),
            ("||x| - 1| < 2", "(-3 ; 3)"),
            ("|x - 1| <= 0", "{1}"),
            ("|x - 1| > -2", "(-oo ; +oo)"),
        )
        done = run_with(["-"], stdin="".join(text + "\n" for text, _ in cases).encode(),
                        locale="C")
        self.assertEqual(done.stdout, "".join("S = " + s + "\n" for _, s in cases).encode())
        self.assertEqual(done.stderr, b"")
        self.assertEqual(done.returncode, 0)
        # The rule's plain case, worked; five absolute values and one in a
        # system refused by name, the caret under the absolute value.
        done = run_with(["--spiega", "|x| < -1"], locale="C", COLUMNS="80")
        self.assertEqual(done.stdout, b"\n\tSvolgimento\n\t|x| < -1\n"
                         b"\tUn valore assoluto non e' mai negativo: |x| < -1 non e' vera per\n"
                         b"\tnessuna x.\n\n\tS = {}\n")
        done = run_with(["|x| + |x - 1| + |x - 2| + |x - 3| + |x - 4| > 0", "x > 0; |x| < 1"],
                        locale="C")
        self.assertEqual(done.stderr, (
            b"disequazione: |x| + |x - 1| + |x - 2| + |x - 3| + |x - 4| > 0\n" +
            b" " * 50 + b"^ piu' di 4 valori assoluti con l'incognita: troppi casi\n"
            b"disequazione: x > 0; |x| < 1\n" + b" " * 21 +
            b"^ valore assoluto in un sistema: qui una disequazione con valori assoluti si "
            b"risolve da sola\n"))
        self.assertEqual(done.returncode, 1)

    def test_spiega_ends_with_the_set(self):
        done = run_with(["--spiega", "x(x-2) > 3"], locale="C")
        lines = done.stdout.decode().rstrip("\n").split("\n")
        self.assertGreater(len(lines), 3)
        self.assertEqual(lines[-1].strip(), "S = (-oo ; -1) U (3 ; +oo)")
        self.assertEqual(done.returncode, 0)

    def test_working_through_a_pipe_as_wide_as_columns_says(self):
        # As ls and man take it: COLUMNS gives the width of a pipe; a value
        # that is not a whole number is left aside, and no width is below 40
        # or above 1000. The number line fills the width after the tab and
        # the last column.
        cases = ((None, 80), ("100", 100), ("60x", 80), ("", 80), ("12", 40),
                 ("99999999999999999999999", 1000))
        for columns, width in cases:
            with self.subTest(columns=columns):
                done = run_with(["--spiega", "x^2 - 4 > 0"], locale="C",
                                **({} if columns is None else {"COLUMNS": columns}))
                self.assertEqual(done.returncode, 0)
                line = [line for line in done.stdout.decode().splitlines()
                        if line.endswith(" x")]
                self.assertEqual(len(line), 1, done.stdout)
                self.assertEqual(len(line[0]), len("\t") + width - 9, line[0])

    def test_spiega_of_a_system_solves_each_then_intersects(self):
        done = run_with(["--spiega", "x > 1", "x^2 < 4; x > 1"], locale="C")
        lines = [line.strip() for line in done.stdout.decode().splitlines()]
        one = lines.index("S = (1 ; +oo)")
        # One inequality is worked alone; a system names each set.
        self.assertNotIn("Prima disequazione:", lines[:one])
        system = lines[one + 1:]
        for line in ("Prima disequazione:", "x^2 < 4", "S1 = (-2 ; 2)", "Seconda disequazione:",
                     "S2 = (1 ; +oo)", "Le x comuni a S1 e S2:"):
            self.assertIn(line, system)
        self.assertEqual(system[-1], "S = (1 ; 2)")
        self.assertEqual(done.returncode, 0)


class BookNotation(unittest.TestCase):
    """The signs of a typeset book or a PDF read as what they mean, and a
    division before a product by juxtaposition said as read."""

    def test_signs_pasted_from_a_book(self):
        # A byte-order mark before the first line, as an editor saves a file.
        sheet = ("\ufeffx\u00b2 \u2a7e 1\n"
                 "\u00bdx \u2013 3 \u2a7d 0\n"
                 "6 : 3 \u22c5 x > 1\n"
                 "x^(\u22121) > 1\n"
                 "x\u00a0>\u202f2\u2009\n"
                 "3\u00bd > x\n"
                 "x^(1/2) > 0\n").encode()
        done = run_with(["-"], stdin=sheet, locale="C")
        self.assertEqual(done.stdout, b"S = (-oo ; -1] U [1 ; +oo)\nS = (-oo ; 6]\n"
                         b"S = (1/2 ; +oo)\nS = (0 ; 1)\nS = (2 ; +oo)\n")
        self.assertEqual(done.stderr,
                         b"disequazione: 3(1/2) > x\n"
                         b"               ^ cifra attaccata a '(1/2)': si scrive 3 + (1/2) o "
                         b"3*(1/2)\n"
                         b"disequazione: x^(1/2) > 0\n"
                         b"                  ^ tra le parentesi dell'esponente va solo un "
                         b"intero, come x^(2) o x^(-1)\n")
        self.assertEqual(done.returncode, 1)

    def test_bars_paired_as_a_mathematician_pairs_them(self):
        # |3|x| − 5| is |3·|x| − 5|, never |3|·x·|−5|: the right set, and the
        # reading said; |x|x|x| could be either of two, and is refused.
        done = run_with(["|x - 4| + |3|x| - 5| < 7", "|2|x| - 1| < 3", "|x|x| - 1| > 0",
                         "|x|x|x| > 1"], locale="C")
        self.assertEqual(done.stdout, b"S = (-2 ; -1) U (1/2 ; 4)\nS = (-2 ; 2)\n"
                         b"S = (-oo ; 1) U (1 ; +oo)\n")
        self.assertEqual(done.stderr.decode().split("\n"), [
            "disequazione: |x - 4| + |3|x| - 5| letto come |x - 4| + |3*|x| - 5|: per "
            "|x - 4| + |3|*x*| - 5| servono i segni *",
            "disequazione: |2|x| - 1| letto come |2*|x| - 1|: per |2|*x*| - 1| servono i segni *",
            "disequazione: |x|x| - 1| letto come |x*|x| - 1|: per |x|*x*| - 1| servono i segni *",
            "disequazione: |x|x|x| > 1",
            " " * 16 + "^ barre ambigue: si legge |x*|x|*x| oppure |x|*x*|x|: i segni * dicono "
            "quale",
            ""])
        self.assertEqual(done.returncode, 1)
        # The working says it first.
        done = run_with(["--spiega", "|2|x| - 1| < 3"], locale="C")
        self.assertEqual(done.stdout.decode().split("\n")[1:3], [
            "\tSvolgimento",
            "\t|2|x| - 1| letto come |2*|x| - 1|: per |2|*x*| - 1| servono i segni *."])

    def test_a_mark_before_a_comment(self):
        done = run_with(["-"], stdin=b"\xef\xbb\xbf# dal libro\nx > 1\n", locale="C")
        self.assertEqual(done.stdout, b"S = (1 ; +oo)\n")
        self.assertEqual(done.stderr, b"")
        self.assertEqual(done.returncode, 0)

    def test_a_division_before_a_product_is_said_as_read(self):
        # (texts, standard output, standard error), one line of standard
        # error for each such reading, none for a line without one.
        cases = (
            (["1/2x > 1", "x > 1"], b"S = (2 ; +oo)\nS = (1 ; +oo)\n",
             b"disequazione: 1/2x letto come (1/2)*x: per 1/(2x) servono le parentesi\n"),
            (["3/4x < 1"], b"S = (-oo ; 4/3)\n",
             b"disequazione: 3/4x letto come (3/4)*x: per 3/(4x) servono le parentesi\n"),
            (["1/(x+1)(x-1) > 0"], b"S = (-oo ; -1) U (1 ; +oo)\n",
             b"disequazione: 1/(x+1)(x-1) letto come (1/(x+1))*(x-1): per 1/((x+1)(x-1)) "
             b"servono le parentesi\n"),
            # The middle of a double inequality is one text, said once.
            (["1 < 1/2x < 2", "(1/2)x > 1; 1/(2x) > 0"], b"S = (2 ; 4)\nS = (2 ; +oo)\n",
             b"disequazione: 1/2x letto come (1/2)*x: per 1/(2x) servono le parentesi\n"),
        )
        for arguments, stdout, stderr in cases:
            with self.subTest(arguments=arguments):
                done = run_with(arguments, locale="C")
                self.assertEqual(done.stdout, stdout)
                self.assertEqual(done.stderr, stderr)
                self.assertEqual(done.returncode, 0)

    @unittest.skipIf(WINDOWS, "through a pipe the Windows program writes ASCII")
    def test_said_in_utf8(self):
        done = run_with(["6 : 3x \u2265 1"])
        self.assertEqual(done.stdout.decode(), "S = [1/2 ; +\u221e)\n")
        self.assertEqual(done.stderr.decode(), "disequazione: 6 : 3x letto come (6 : 3)\u00b7x: "
                         "per 6 : (3x) servono le parentesi\n")

    def test_the_working_says_it_first(self):
        done = run_with(["--spiega", "1/2x > 1"], locale="C")
        self.assertTrue(done.stdout.startswith(
            b"\n\tSvolgimento\n\t1/2x letto come (1/2)*x: per 1/(2x) servono le parentesi.\n"
            b"\t1/2x > 1\n"), done.stdout)
        self.assertEqual(done.stdout.count(b"letto come"), 1)
        self.assertEqual(done.stderr,
                         b"disequazione: 1/2x letto come (1/2)*x: per 1/(2x) servono le parentesi\n")
        self.assertEqual(done.returncode, 0)


@unittest.skipIf(WINDOWS, "the POSIX line editor (Wine's console: test_wine_console)")
class AtATerminal(unittest.TestCase):
    def test_asks_for_each_line_with_history_until_ctrl_d(self):
        with Terminal(command() + ["-"], env={"LC_ALL": "C"}) as terminal:
            terminal.expect(b"> ")
            terminal.type(b"x > 1\r")
            terminal.expect(b"S = (1 ; +oo)\r\n> ")
            # The previous line brought back with the up arrow and edited.
            terminal.type(b"\x1b[A\x7f2\r")
            terminal.expect(b"S = (2 ; +oo)\r\n> ")
            terminal.type(b"\x04")
            self.assertEqual(os.waitstatus_to_exitcode(terminal.wait_exit()), 0)


POTENZE_DI_FRAZIONI = ("((835965965117847783563874877402x^2 + 120383582546117840554174914861x + 3092873831891877351802136681"
                       "06)/(136566412508416551951358147394x^2 + 648057856043966642114097081145x + 5479896097451617577375650"
                       "33245))^10 > ((580727257410665087753523506724x^2 + 876855449435315827212466569578x + 635820993324345171174501004554)/(470304014279474709985449908670x^2 + 482620124262971074981814294383x + 753793187225615516584857050646))^10")


class Refusals(unittest.TestCase):
    def test_refused_with_a_caret_the_others_solved(self):
        # (text, the caret's column in the text or None, the reason)
        cases = (
            ("x^2 >> 4", 4, "verso non valido '>>'"),
            ("(x + 1 > 0", 7, "manca ')' per chiudere '(' della colonna 1"),
            ("x^1.5 > 0", 2, "esponente non intero"),
            ("x\u00b2 \u2265 1/(x - x)", 7, "divisione per zero"),
            # A double inequality's signs both one way; a part's caret in
            # the whole line.
            ("1 \u2264 x > 2", 6, None),
            ("x > 0; x >> 1", 9, "verso non valido '>>'"),
            ("0^0 < x", 1, "0 elevato a 0 non ha valore"),
            # Two fractions of quadratics with 30-digit coefficients, each to
            # the tenth power: refused for its degree before any product.
            (POTENZE_DI_FRAZIONI, None, "grado troppo alto (al massimo 20)"),
        )
        for text, column, reason in cases:
            if WINDOWS:
                # Through a pipe the Windows program writes ASCII whatever
                # the locale: the line as turned, the caret under the same
                # character.
                if column is not None:
                    column = len(in_ascii(text[:column]))
                text = in_ascii(text)
            with self.subTest(text=text):
                done = run_with([text, "x > 1"], locale="C.UTF-8")
                # Through a pipe the Windows program writes ASCII whatever
                # the locale.
                self.assertEqual(done.stdout, b"S = (1 ; +oo)\n" if WINDOWS
                                 else b"S = (1 ; +\xe2\x88\x9e)\n")
                self.assertEqual(done.returncode, 1)
                lines = done.stderr.decode().split("\n")
                self.assertEqual(len(lines), 3, lines)
                self.assertEqual(lines[0], "disequazione: " + text)
                if column is not None:
                    # Columns in screen cells: the caret stands under its
                    # character however many bytes come before it.
                    caret = lines[1].index("^")
                    self.assertEqual(caret, len("disequazione: ") + column, lines[1])
                    self.assertGreater(len(lines[1][caret + 1:].strip()), 0)
                    self.assertEqual(lines[1][:caret].strip(), "")
                if reason is not None:
                    self.assertEqual(lines[1].lstrip(" ^"), reason if WINDOWS else
                                     reason.replace("^3", "\u00b3").replace(" - ", " \u2212 "))

    def test_refused_in_ascii_where_the_locale_is_not_utf8(self):
        # As every other text of the C locale: the line turned, the caret
        # under the same character of it, the reason without è or ≥.
        cases = (
            ("x\u00b2 = 1", 4, "'=' non e' un verso: si scrive >, <, >= o <="),
            ("x\u00b2 \u2212 1", 7, "manca il verso (>, <, >=, <=)"),
            ("(x \u2212 1)^0 \u2265 x^\u03b1", 15, "carattere non previsto 'alfa'"),
        )
        for text, column, reason in cases:
            with self.subTest(text=text):
                # Wine turns the arguments into the C locale's ASCII before
                # the Windows program sees them; through a pipe that program
                # writes ASCII whatever the locale.
                done = run_with([text], locale="C.UTF-8" if WINDOWS else "C")
                self.assertEqual(done.stderr, ("disequazione: " + in_ascii(text) + "\n" +
                                               " " * (14 + column) + "^ " + reason +
                                               "\n").encode())
                self.assertEqual(done.returncode, 1)

    def test_each_line_of_a_sheet_on_its_own(self):
        # Two roots of Mignotte's polynomial agree to hundreds of digits:
        # that line is refused, the others answered.
        done = run_with(["-"], stdin=b"x > 1\nx^20 - 2(100000000000000000000000000000x - 1)^2 > 0\n"
                        b"x < 2\n", locale="C")
        self.assertEqual(done.stdout, b"S = (1 ; +oo)\nS = (-oo ; 2)\n")
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr.decode().splitlines()[1].strip(),
                         "radici reali troppo vicine tra loro: separarle richiede troppi calcoli "
                         "per una riga")

    def test_close_roots_and_heavy_lines_each_answered_or_refused_by_name(self):
        # A system whose cubics' roots agree to 1084 digits is answered, each
        # pair compared once; a root near 10^-29 keeps its significant digits.
        potenza = "(((2^20)^20)^9 + {})"
        done = run_with(["x^20 + 1 > 100000000000000000000000000000x",
                         "; ".join("x^3 + " + potenza.format(k) + "x - 1 > 0" for k in (1, 2, 3))],
                        locale="C")
        self.assertEqual(done.stdout.decode(),
                         "S = (-oo ; alfa1) U (alfa2 ; +oo), alfa1 ~ 1.000000*10^-29, "
                         "alfa2 ~ 33.59818 radici di x^20 - 100000000000000000000000000000x + 1\n"
                         "S = (alfa ; +oo), alfa ~ 1.958915*10^-1084 radice di "
                         "x^3 + {}x - 1\n".format(2 ** 3600 + 1))
        self.assertEqual(done.stderr, b"")
        self.assertEqual(done.returncode, 0)
        # Two roots near 10^-29 that agree to 580 digits: no 30 digits tell
        # them apart, and the line is refused by name. Eight polynomials
        # each with two roots 10^-40 apart: past the work a line is given.
        # The sheet goes on to its last line.
        lines = ["x^20 + 1 > 100000000000000000000000000000x > x^20 / 2 + 1",
                 "; ".join("x^20 - 2(10^8x - {})^2 > 0".format(k)
                           for k in (1, 3, 7, 9, 11, 13, 17, 19)) + "; x < -1",
                 "x < 2"]
        done = run_with(["-"], stdin="\n".join(lines).encode() + b"\n", locale="C")
        self.assertEqual(done.stdout, b"S = (-oo ; 2)\n")
        self.assertEqual(done.stderr.decode().split("\n"), [
            "disequazione: " + lines[0],
            " " * 14 + "radici reali troppo vicine tra loro: separarle richiede troppi calcoli "
            "per una riga",
            "disequazione: " + lines[1],
            " " * 14 + "troppo lavoro per questa riga: i calcoli esatti che chiede vanno oltre "
            "quelli che si fanno per una riga",
            ""])
        self.assertEqual(done.returncode, 1)

    def test_factors_that_do_not_break_are_solved(self):
        # Once refused as not breaking into rational factors: a root of a
        # binomial, and a root named by its polynomial and its value.
        done = run_with(["x^3 - 2 > 0", "(x - 1)(x^3 + x + 1) < 0", "1/(x^3 - 2) > 0"],
                        locale="C")
        self.assertEqual(done.stdout, b"S = (2^(1/3) ; +oo)\n"
                         b"S = (alfa ; 1), alfa ~ -0.6823278 radice di x^3 + x + 1\n"
                         b"S = (2^(1/3) ; +oo)\n")
        self.assertEqual(done.stderr, b"")
        self.assertEqual(done.returncode, 0)

    def test_what_used_to_be_a_stray_argument_is_an_inequality(self):
        # A control character would break the line of the text and move the
        # caret: each is shown as one '?'.
        for text in ("2", "", "a\nb\tc > 0"):
            with self.subTest(text=text):
                done = run_with([text], locale="C")
                self.assertEqual(done.stdout, b"")
                self.assertEqual(done.returncode, 1)
                first = done.stderr.decode().split("\n")[0]
                self.assertEqual(first, "disequazione: " + text.replace("\n", "?")
                                 .replace("\t", " ").rstrip(" "))

    def test_huge_texts_are_refused_quickly(self):
        for text in ("(" * 10000 + "x" + ")" * 10000 + " > 0", "x" * 1000000 + " > 0"):
            with self.subTest(length=len(text)):
                done = run_with(["-"], stdin=text.encode() + b"\n", locale="C")
                self.assertEqual(done.stdout, b"")
                self.assertEqual(done.returncode, 1)
                self.assertLess(len(done.stderr), 4000)


if __name__ == "__main__":
    unittest.main()
