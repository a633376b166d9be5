"""The command line: --version and --help answer on standard output and end
the program with status 0; any other argument is refused with one line on
standard error and status 2. None of them starts a calculation, so the input
waiting in the pipe is never read."""

import os
import subprocess
import unittest

from program import RUN_TIMEOUT, WINDOWS, command, error_file, on_screen, read_back

VERSION = os.environ.get("DISEQUAZIONE_VERSION", "")
# A whole calculation waits on standard input: a program that went ahead
# with it would write its screens.
PENDING_INPUT = b"2\n3\n-5\n1n"

HELP = (b"Uso: disequazione [--spiega | --help | --version]\n"
        b"Risolve una disequazione di secondo grado ax^2 + bx + c (>, <, >=, <=) 0:\n"
        b"si scrivono i coefficienti a, b e c, uno per riga, e si sceglie il verso\n"
        b"con un tasto da 1 a 4. Senza argomenti il programma chiede i dati sulla\n"
        b"console, o li legge da una pipe.\n"
        b"\n"
        b"  --spiega   dopo ogni soluzione mostra lo svolgimento: l'equazione\n"
        b"             associata, il discriminante, le radici esatte, il grafico\n"
        b"             sulla retta dei numeri e l'insieme delle soluzioni esatto\n"
        b"  --help     mostra questo aiuto ed esce\n"
        b"  --version  mostra il nome e la versione ed esce\n")
SEE_HELP = b"; le opzioni sono in disequazione --help\n"


def run_with(arguments, stdout=subprocess.PIPE):
    with error_file() as errors:
        done = subprocess.run(command() + arguments, input=PENDING_INPUT, stdout=stdout,
                              stderr=errors, timeout=RUN_TIMEOUT, check=False)
        done.stderr = read_back(errors)
    return done


class Arguments(unittest.TestCase):
    def setUp(self):
        if not VERSION:
            self.fail("DISEQUAZIONE_VERSION must give the project's version")

    def test_answers(self):
        cases = (
            (["--version"], b"disequazione " + VERSION.encode() + b"\n"),
            (["--help"], HELP),
        )
        for arguments, expected in cases:
            with self.subTest(arguments=arguments):
                done = run_with(arguments)
                self.assertEqual(done.stdout, on_screen(expected))
                self.assertEqual(done.stderr, b"")
                self.assertEqual(done.returncode, 0)

    def test_refusals(self):
        cases = (
            (["--versione"], b"opzione non riconosciuta '--versione'"),
            (["-h"], b"opzione non riconosciuta '-h'"),
            (["-V"], b"opzione non riconosciuta '-V'"),
            (["--"], b"opzione non riconosciuta '--'"),
            (["--HELP"], b"opzione non riconosciuta '--HELP'"),
            (["2"], b"argomento non previsto '2'"),
            (["-"], b"argomento non previsto '-'"),
            (["x", "--help"], b"argomento non previsto 'x'"),
            (["--version", "x"], b"troppi argomenti"),
            (["--help", "--version"], b"troppi argomenti"),
            (["--help", "--help"], b"troppi argomenti"),
            (["--spiega", "--spiega"], b"troppi argomenti"),
            (["--spiega", "--help"], b"troppi argomenti"),
            (["--SPIEGA"], b"opzione non riconosciuta '--SPIEGA'"),
            ([""], b"argomento non previsto ''"),
            # Control characters would break the one line.
            (["a\nb\tc"], b"argomento non previsto 'a?b?c'"),
        )
        for arguments, message in cases:
            with self.subTest(arguments=arguments):
                done = run_with(arguments)
                self.assertEqual(done.stdout, b"")
                self.assertEqual(done.stderr, on_screen(b"disequazione: " + message + SEE_HELP))
                self.assertEqual(done.returncode, 2)

    @unittest.skipIf(WINDOWS, "/dev/full is Linux's")
    def test_answer_that_cannot_be_written_gives_status_1(self):
        for arguments in (["--version"], ["--help"]):
            with self.subTest(arguments=arguments), open("/dev/full", "wb") as full:
                done = run_with(arguments, stdout=full)
                self.assertEqual(done.stderr, b"disequazione: impossibile scrivere l'uscita: "
                                 b"spazio esaurito sul dispositivo\n")
                self.assertEqual(done.returncode, 1)


if __name__ == "__main__":
    unittest.main()
