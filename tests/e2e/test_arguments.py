"""The command line's options: --version and --help answer on standard output
and end the program with status 0; an unknown or misplaced option is refused
with one line on standard error and status 2, before any inequality is
solved. None of them starts a calculation, so the input waiting in the pipe
is never read. (The arguments that are inequalities: test_comandi.)"""

import os
import subprocess
import unittest

from program import RUN_TIMEOUT, WINDOWS, command, error_file, on_screen, read_back

VERSION = os.environ.get("DISEQUAZIONE_VERSION", "")
# A whole calculation waits on standard input: a program that went ahead
# with it would write its screens.
PENDING_INPUT = b"2\n3\n-5\n1n"

HELP = (b"Uso: disequazione [--spiega] [DISEQUAZIONE... | -]\n"
        b"      disequazione [--spiega] --verifica ESERCIZIO RISPOSTA | -\n"
        b"      disequazione --help | --version\n"
        b"Risolve una disequazione di secondo grado ax^2 + bx + c (>, <, >=, <=) 0:\n"
        b"si scrivono i coefficienti a, b e c, uno per riga, e si sceglie il verso\n"
        b"con un tasto da 1 a 4. Senza argomenti il programma chiede i dati sulla\n"
        b"console, o li legge da una pipe.\n"
        b"\n"
        b"Con argomenti risolve ogni disequazione scritta come sul libro e scrive\n"
        b"l'insieme delle soluzioni, S = ..., una riga per disequazione:\n"
        b"  disequazione 'x(x-2) > 3' '(x - 1)(x + 2)(x - 3) >= 0' 'x^2/4 - 1 <= 0'\n"
        b"Si scrivono numeri interi, decimali (con il punto o la virgola) e frazioni\n"
        b"con /, l'incognita x, + - * / ^ (anche con gli apici: x al quadrato), i\n"
        b"prodotti sottintesi come 2x e (x + 1)(x - 1), le parentesi ( ) [ ] { }\n"
        b"e i versi > < >= <= (anche con i segni Unicode).\n"
        b"Anche i segni copiati da un libro o da un PDF: 6 : 3, x^(-1) come 1/x, le\n"
        b"frazioni di un carattere. 1/2x si legge (1/2)*x, e il programma lo dice.\n"
        b"Con la x al denominatore (disequazioni fratte) i valori che annullano un\n"
        b"denominatore sono esclusi: '(x - 1)/(x + 2) >= 0', '1/x > 1'.\n"
        b"Un sistema si scrive con le disequazioni separate da ; (anche tra { }):\n"
        b"'x^2 - 4 > 0; x - 1 < 0'; una doppia disequazione di seguito:\n"
        b"'-1 < x^2 - 3 <= 6'. La soluzione e' quella comune a tutte.\n"
        b"Valori assoluti |A| e radici sqrt(A) (o il segno radice), cbrt(A):\n"
        b"'|x - 1| < 3', '|x| + |x - 2| <= 4', 'sqrt(x + 1) > x - 1', 'cbrt(x) > x'\n"
        b"si risolvono come in classe (per casi; con la C.E. e i due sistemi).\n"
        b"Anche i coefficienti con una radice quadrata: 'x^2 - 2sqrt(3)x + 3 > 0'.\n"
        b"Ogni grado si risolve: le radici reali sono esatte, scritte come radici\n"
        b"(x^3 - 2 > 0 da' S = (2^(1/3) ; +oo)) o, quando non ne hanno un'altra\n"
        b"forma, come alfa con il valore e il polinomio di cui sono radice.\n"
        b"Limiti: 1000 caratteri per riga, 30 cifre per numero, grado ed esponente\n"
        b"fino a 20, circa 1200 cifre nei calcoli, e i calcoli di ogni riga: una\n"
        b"riga che ne chiede troppi, o da scrivere con due radici reali uguali fino\n"
        b"alla trentesima cifra, si rifiuta. Ogni riga ha una risposta in un attimo.\n"
        b"Con - le disequazioni si leggono una per riga dall'input (le righe vuote\n"
        b"e quelle che iniziano con # si saltano). Una disequazione che non si puo'\n"
        b"risolvere e' indicata sull'errore standard, e lo stato di uscita e' 1.\n"
        b"\n"
        b"  --spiega   mostra lo svolgimento: senza disequazioni dopo ogni\n"
        b"             soluzione l'equazione associata, il discriminante, le radici\n"
        b"             esatte, il grafico sulla retta dei numeri e l'insieme delle\n"
        b"             soluzioni esatto; con disequazioni lo svolgimento di ognuna\n"
        b"  --verifica controlla la risposta di uno studente all'esercizio (ogni\n"
        b"             disequazione che il programma risolve): \"Giusto.\" con\n"
        b"             l'insieme esatto, stato 0; \"Sbagliato.\" con cio' che la\n"
        b"             risposta ha in piu', cio' che le manca e un punto da\n"
        b"             controllare a mano, stato 1; una risposta che non si legge\n"
        b"             e' indicata sull'errore standard, stato 2:\n"
        b"               disequazione --verifica 'x(x-2) > 3' 'x < -1 o x > 3'\n"
        b"             La risposta si scrive come sul quaderno: (-1 ; 3], ]-1 ; 3[,\n"
        b"             (-oo ; 2) U (3 ; +oo), x < -1 oppure x > 3, -1 < x <= 3,\n"
        b"             x != 2, x = 1, R, per ogni x, {}, impossibile, con frazioni,\n"
        b"             decimali e radici (sqrt(2), (1 - sqrt(5))/2, 2^(1/3)); o e'\n"
        b"             un passaggio dello svolgimento, giusto se ha le stesse\n"
        b"             soluzioni. Con - legge un foglio, una riga per esercizio:\n"
        b"             esercizio => risposta; scrive un verdetto numerato per riga\n"
        b"             e alla fine quante risposte sono giuste (stato 1 se una e'\n"
        b"             sbagliata, 2 se nessuna lo e' ma una non si legge)\n"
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
            # An option after an inequality, or one that is not the first:
            # nothing is solved.
            (["x > 1", "--help"], b"troppi argomenti"),
            (["x > 1", "--spiega"], b"troppi argomenti"),
            (["x > 1", "-h"], b"opzione non riconosciuta '-h'"),
            (["--spiega", "x > 1", "--versione"], b"opzione non riconosciuta '--versione'"),
            (["--version", "x"], b"troppi argomenti"),
            (["--help", "--version"], b"troppi argomenti"),
            (["--help", "--help"], b"troppi argomenti"),
            (["--spiega", "--spiega"], b"troppi argomenti"),
            (["--spiega", "--help"], b"troppi argomenti"),
            (["--SPIEGA"], b"opzione non riconosciuta '--SPIEGA'"),
            # Control characters would break the one line.
            (["--a\nb\tc"], b"opzione non riconosciuta '--a?b?c'"),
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
