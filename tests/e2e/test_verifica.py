"""--verifica through a pipe: the verdict's exact bytes and the exit status,
for one answer on the command line and for a teacher's sheet with a right
answer, a wrong one and one that cannot be read; in UTF-8 and in ASCII."""

import os
import subprocess
import unittest

from program import RUN_TIMEOUT, WINDOWS, command, error_file, read_back


def verifica(arguments, stdin=b"", locale="C"):
    environment = dict(os.environ, LC_ALL=locale)
    with error_file() as errors:
        done = subprocess.run(command() + ["--verifica"] + arguments, input=stdin,
                              stdout=subprocess.PIPE, stderr=errors, timeout=RUN_TIMEOUT,
                              check=False, env=environment)
        done.stderr = read_back(errors)
    done.stdout = done.stdout.replace(b"\r\n", b"\n")
    done.stderr = done.stderr.replace(b"\r\n", b"\n")
    return done


class OneAnswer(unittest.TestCase):
    def test_right_wrong_and_unreadable(self):
        # (exercise, answer, standard output, standard error, status)
        cases = (
            ("x(x - 2) > 3", "x < -1 o x > 3",
             b"Giusto. S = (-oo ; -1) U (3 ; +oo)\n", b"", 0),
            ("x(x - 2) > 3", "]-oo ; -1[ U [3 ; +oo[",
             b"Sbagliato.\nin piu': {3}\n"
             b"per x = 3: 3*(3 - 2) > 3 e' falso, ma la tua risposta comprende x = 3\n", b"", 1),
            ("x^2 < 2", "(-1.41 ; 1.41)",
             b"Sbagliato.\nmancano: (-sqrt(2) ; -141/100] U [141/100 ; sqrt(2))\n"
             b"l'estremo -sqrt(2) ~ -1.41421 non e' -1.41\n", b"", 1),
            ("x(x - 2) > 3", "2x > 6",
             b"Sbagliato.\nmancano: (-oo ; -1)\n"
             b"per x = -2: (-2)*(-2 - 2) > 3 e' vero, ma 2*(-2) > 6 e' falso\n", b"", 1),
            ("x(x - 2) > 3", "(-1 ; 3",
             b"", b"disequazione: (-1 ; 3\n"
             b"                     ^ manca la parentesi che chiude l'intervallo\n", 2),
            ("x(x - 2) >> 3", "x > 3",
             b"", b"disequazione: x(x - 2) >> 3\n"
             b"                       ^ verso non valido '>>'\n", 2),
        )
        for exercise, answer, out, err, status in cases:
            with self.subTest(exercise=exercise, answer=answer):
                done = verifica([exercise, answer])
                self.assertEqual(done.stdout, out)
                self.assertEqual(done.stderr, err)
                self.assertEqual(done.returncode, status)

    def test_in_utf8(self):
        done = verifica(["x(x \u2212 2) > 3", "x < \u22121 \u2228 x \u2265 3"], locale="C.UTF-8")
        expected = ("Sbagliato.\nin pi\u00f9: {3}\n"
                    "per x = 3: 3\u00b7(3 \u2212 2) > 3 \u00e8 falso, ma la tua risposta "
                    "comprende x = 3\n")
        if WINDOWS:
            # Through a pipe the Windows program writes ASCII whatever the locale.
            expected = ("Sbagliato.\nin piu': {3}\n"
                        "per x = 3: 3*(3 - 2) > 3 e' falso, ma la tua risposta comprende x = 3\n")
        self.assertEqual(done.stdout.decode(), expected)
        self.assertEqual(done.returncode, 1)

    def test_spiega_follows_the_verdict_with_the_working(self):
        done = subprocess.run(command() + ["--spiega", "--verifica", "x > 1", "x >= 1"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              timeout=RUN_TIMEOUT, check=False,
                              env=dict(os.environ, LC_ALL="C"))
        lines = done.stdout.replace(b"\r\n", b"\n").decode().split("\n")
        self.assertEqual(lines[:4], ["Sbagliato.", "in piu': {1}",
                                     "per x = 1: 1 > 1 e' falso, ma la tua risposta comprende x = 1",
                                     ""])
        self.assertEqual(lines[4], "\tSvolgimento")
        self.assertEqual(lines[-3:], ["", "\tS = (1 ; +oo)", ""])
        self.assertEqual(done.returncode, 1)

    def test_wrong_number_of_arguments(self):
        for arguments in ([], ["x > 1"], ["x > 1", "x > 1", "x > 1"], ["-", "x > 1"]):
            with self.subTest(arguments=arguments):
                done = verifica(arguments)
                self.assertEqual(done.stdout, b"")
                self.assertEqual(done.stderr,
                                 b"disequazione: --verifica vuole l'esercizio e la risposta, o - "
                                 b"per un foglio di esercizi e risposte; le opzioni sono in "
                                 b"disequazione --help\n")
                self.assertEqual(done.returncode, 2)


class Sheet(unittest.TestCase):
    SHEET = ("# compito del 3 marzo\n"
             "x(x - 2) > 3 => x < -1 o x > 3\n"
             "\n"
             "x^2 - 4 <= 0 \u21d2 (-2 ; 2]\n"
             "x^2 + 1 > 0 => per ogni x\n"
             "2x - 1 < 0 => x < 1/2 e basta\r\n"
             "x^2 < 9 => -3 < x < 3\n").encode()

    def test_a_verdict_a_line_and_the_count(self):
        done = verifica(["-"], stdin=self.SHEET)
        self.assertEqual(done.stdout,
                         b"1. Giusto. S = (-oo ; -1) U (3 ; +oo)\n"
                         b"2. Sbagliato. mancano: {-2}; per x = -2: (-2)^2 - 4 <= 0 e' vero, "
                         b"ma la tua risposta non comprende x = -2\n"
                         b"3. Giusto. S = (-oo ; +oo)\n"
                         b"4. Risposta non letta: parola non prevista 'e' (colonna 10)\n"
                         b"5. Giusto. S = (-3 ; 3)\n"
                         b"3 risposte giuste su 5\n")
        self.assertEqual(done.stderr,
                         b"disequazione:  x < 1/2 e basta\n"
                         b"                       ^ parola non prevista 'e'\n")
        self.assertEqual(done.returncode, 1)

    def test_limits_of_a_line_then_the_next(self):
        # A number of an answer past the size a line computes, refused with a
        # caret and the limit, as in an exercise; an exercise whose roots
        # agree to 580 digits, refused by name; the next line judged.
        sheet = (b"x > 0 => x > ((((2^20)^20)^20)^20)^20\n"
                 b"x^20 + 1 > 100000000000000000000000000000x > x^20 / 2 + 1 => x > 0\n"
                 b"x > 1 => x > 1\n")
        done = verifica(["-"], stdin=sheet)
        self.assertEqual(done.stdout,
                         b"1. Risposta non letta: numeri troppo grandi (al massimo circa 1200 "
                         b"cifre) (colonna 19)\n"
                         b"2. Esercizio non letto: radici reali troppo vicine tra loro: separarle "
                         b"richiede troppi calcoli per una riga (colonna 1)\n"
                         b"3. Giusto. S = (1 ; +oo)\n"
                         b"1 risposta giusta su 3\n")
        # None wrong, two not read.
        self.assertEqual(done.returncode, 2)
        done = verifica(["x > 0", "x > ((2^20)^20)^20"])
        self.assertEqual(done.stdout, b"")
        self.assertEqual(done.stderr, b"disequazione: x > ((2^20)^20)^20\n"
                         b"                             ^ numeri troppo grandi (al massimo circa "
                         b"1200 cifre)\n")
        self.assertEqual(done.returncode, 2)

    def test_all_right_is_status_0_and_unreadable_alone_2(self):
        done = verifica(["-"], stdin=b"x > 1 => (1 ; +oo)\nx < 0 => ]-oo;0[\n")
        self.assertEqual(done.stdout, b"1. Giusto. S = (1 ; +oo)\n2. Giusto. S = (-oo ; 0)\n"
                         b"2 risposte giuste su 2\n")
        self.assertEqual(done.returncode, 0)
        done = verifica(["-"], stdin=b"x > 1 => (1 ; +oo)\nx < 0\n")
        self.assertEqual(done.stdout, b"1. Giusto. S = (1 ; +oo)\n2. Risposta non letta: manca "
                         b"=> tra l'esercizio e la risposta (colonna 1)\n"
                         b"1 risposta giusta su 2\n")
        self.assertEqual(done.returncode, 2)


if __name__ == "__main__":
    unittest.main()
