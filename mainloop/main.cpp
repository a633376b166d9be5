/*
 * Turns the command line into one of three runs: answers checked, inequalities solved from the
 * arguments, or the question-and-answer loop. argomenti() sorts the arguments into two flags and a
 * list of texts, and gives either an exit status or -1 to go ahead. main() returns such a status
 * before consolestart() is called, and otherwise picks the run from the flags and from whether the
 * list is empty.
 */
#include "comandi.h"
#include "console.h"
#include "mainloop.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// An argument that names an option rather than an inequality: it starts
// with '-' and holds no relation (-x^2 + 1 > 0 is an inequality, and "-"
// alone stands for standard input).
bool opzione(const std::string &argomento) {
    // The size test keeps "-" out, so it reaches the texts. The two Unicode signs take several
    // bytes each in UTF-8, so they are looked for as whole strings: in find_first_of a single byte
    // shared with another character would match. An argument such as -x^2 + 1, with no relation,
    // counts as an option and is refused as unknown.
    return argomento.size() > 1 && argomento[0] == '-' &&
           argomento.find_first_of("<>") == std::string::npos &&
           argomento.find("\u2265") == std::string::npos &&
           argomento.find("\u2264") == std::string::npos;
}

// The command line: --version and --help answer and end the program, with
// status 0 (consoleflush ends with 1 when the answer could not be written);
// --spiega asks for the working, of every calculation of the main loop when
// it stands alone, or of each inequality after it; the other arguments are
// inequalities, or "-" for those of standard input. A misplaced or unknown
// option is a mistake, said in one line on standard error, with status 2.
// -1 means the program goes ahead.
int argomenti(const std::vector<std::string> &argv, bool &svolgimento, bool &verificando,
              std::vector<std::string> &testi) {
    const int argc = static_cast<int>(argv.size());
    // argv[0] is the program's name, so a size of 1 means nothing was typed: testi stays empty and
    // main() falls through to calcoli().
    if (argc <= 1) {
        return -1;
    }
    const std::string &primo = argv[1];
    // Answered only when alone. With more arguments, as in --help --spiega, neither loop below
    // accepts it and it is refused as one argument too many.
    if ((primo == "--version" || primo == "--help") && argc == 2) {
        if (primo == "--version") {
            // The macro must expand to a string literal, because it is joined to its neighbours at
            // compile time.
            std::cout << "disequazione " DISEQUAZIONE_VERSION "\n";
        } else {
            // Adjacent literals joined into one string, so each line carries its own \n. The text
            // is plain ASCII, with e' for the accented letter, as it goes out with no conversion
            // and before consolestart(). The limits quoted in it are typed by hand: a change to
            // MASSIMOGRADO or to the other constants does not reach them.
            std::cout
                << "Uso: disequazione [--spiega] [DISEQUAZIONE... | -]\n"
                   "      disequazione [--spiega] --verifica ESERCIZIO RISPOSTA | -\n"
                   "      disequazione --help | --version\n"
                   "Risolve una disequazione di secondo grado ax^2 + bx + c (>, <, >=, <=) 0:\n"
                   "si scrivono i coefficienti a, b e c, uno per riga, e si sceglie il verso\n"
                   "con un tasto da 1 a 4. Senza argomenti il programma chiede i dati sulla\n"
                   "console, o li legge da una pipe.\n"
                   "\n"
                   "Con argomenti risolve ogni disequazione scritta come sul libro e scrive\n"
                   "l'insieme delle soluzioni, S = ..., una riga per disequazione:\n"
                   "  disequazione 'x(x-2) > 3' '(x - 1)(x + 2)(x - 3) >= 0' 'x^2/4 - 1 <= 0'\n"
                   "Si scrivono numeri interi, decimali (con il punto o la virgola) e frazioni\n"
                   "con /, l'incognita x, + - * / ^ (anche con gli apici: x al quadrato), i\n"
                   "prodotti sottintesi come 2x e (x + 1)(x - 1), le parentesi ( ) [ ] { }\n"
                   "e i versi > < >= <= (anche con i segni Unicode).\n"
                   "Anche i segni copiati da un libro o da un PDF: 6 : 3, x^(-1) come 1/x, le\n"
                   "frazioni di un carattere. 1/2x si legge (1/2)*x, e il programma lo dice.\n"
                   "Con la x al denominatore (disequazioni fratte) i valori che annullano un\n"
                   "denominatore sono esclusi: '(x - 1)/(x + 2) >= 0', '1/x > 1'.\n"
                   "Un sistema si scrive con le disequazioni separate da ; (anche tra { }):\n"
                   "'x^2 - 4 > 0; x - 1 < 0'; una doppia disequazione di seguito:\n"
                   "'-1 < x^2 - 3 <= 6'. La soluzione e' quella comune a tutte.\n"
                   "Valori assoluti |A| e radici sqrt(A) (o il segno radice), cbrt(A):\n"
                   "'|x - 1| < 3', '|x| + |x - 2| <= 4', 'sqrt(x + 1) > x - 1', 'cbrt(x) > x'\n"
                   "si risolvono come in classe (per casi; con la C.E. e i due sistemi).\n"
                   "Anche i coefficienti con una radice quadrata: 'x^2 - 2sqrt(3)x + 3 > 0'.\n"
                   "Ogni grado si risolve: le radici reali sono esatte, scritte come radici\n"
                   "(x^3 - 2 > 0 da' S = (2^(1/3) ; +oo)) o, quando non ne hanno un'altra\n"
                   "forma, come alfa con il valore e il polinomio di cui sono radice.\n"
                   "Limiti: 1000 caratteri per riga, 30 cifre per numero, grado ed esponente\n"
                   "fino a 20, circa 1200 cifre nei calcoli, e i calcoli di ogni riga: una\n"
                   "riga che ne chiede troppi, o da scrivere con due radici reali uguali fino\n"
                   "alla trentesima cifra, si rifiuta. Ogni riga ha una risposta in un attimo.\n"
                   "Con - le disequazioni si leggono una per riga dall'input (le righe vuote\n"
                   "e quelle che iniziano con # si saltano). Una disequazione che non si puo'\n"
                   "risolvere e' indicata sull'errore standard, e lo stato di uscita e' 1.\n"
                   "\n"
                   "  --spiega   mostra lo svolgimento: senza disequazioni dopo ogni\n"
                   "             soluzione l'equazione associata, il discriminante, le radici\n"
                   "             esatte, il grafico sulla retta dei numeri e l'insieme delle\n"
                   "             soluzioni esatto; con disequazioni lo svolgimento di ognuna\n"
                   "  --verifica controlla la risposta di uno studente all'esercizio (ogni\n"
                   "             disequazione che il programma risolve): \"Giusto.\" con\n"
                   "             l'insieme esatto, stato 0; \"Sbagliato.\" con cio' che la\n"
                   "             risposta ha in piu', cio' che le manca e un punto da\n"
                   "             controllare a mano, stato 1; una risposta che non si legge\n"
                   "             e' indicata sull'errore standard, stato 2:\n"
                   "               disequazione --verifica 'x(x-2) > 3' 'x < -1 o x > 3'\n"
                   "             La risposta si scrive come sul quaderno: (-1 ; 3], ]-1 ; 3[,\n"
                   "             (-oo ; 2) U (3 ; +oo), x < -1 oppure x > 3, -1 < x <= 3,\n"
                   "             x != 2, x = 1, R, per ogni x, {}, impossibile, con frazioni,\n"
                   "             decimali e radici (sqrt(2), (1 - sqrt(5))/2, 2^(1/3)); o e'\n"
                   "             un passaggio dello svolgimento, giusto se ha le stesse\n"
                   "             soluzioni. Con - legge un foglio, una riga per esercizio:\n"
                   "             esercizio => risposta; scrive un verdetto numerato per riga\n"
                   "             e alla fine quante risposte sono giuste (stato 1 se una e'\n"
                   "             sbagliata, 2 se nessuna lo e' ma una non si legge)\n"
                   "  --help     mostra questo aiuto ed esce\n"
                   "  --version  mostra il nome e la versione ed esce\n";
        }
        consoleflush();
        return 0;
    }
    // Ends as the index of the first argument after the leading options: for --spiega --verifica A
    // B it stops at 3, the place of A.
    int primotesto = 1;
    for (; primotesto < argc; ++primotesto) {
        const std::string &scritta = argv[static_cast<std::size_t>(primotesto)];
        // Each option is taken once, in either order. A repeated one stops the loop and is then
        // handled as what follows the options: refused by the last loop, or taken as a text under
        // --verifica.
        if (scritta == "--spiega" && !svolgimento) {
            svolgimento = true;
        } else if (scritta == "--verifica" && !verificando) {
            verificando = true;
        } else {
            break;
        }
    }
    if (verificando) {
        // The exercise and the answer as they are: an answer may start
        // with '-' (−1 < x, −∞…) and hold no relation.
        testi.assign(argv.begin() + primotesto, argv.end());
        // Either a lone "-" for a sheet, or exactly two texts of which neither is "-", since an
        // exercise and its answer cannot be split between the command line and standard input.
        if ((testi.size() == 1 && testi[0] == "-") ||
            (testi.size() == 2 && testi[0] != "-" && testi[1] != "-")) {
            return -1;
        }
        std::cerr << "disequazione: --verifica vuole l'esercizio e la risposta, o - per un "
                     "foglio di esercizi e risposte; le opzioni sono in disequazione --help\n";
        return 2;
    }
    // The texts are only collected here, so a mistake in a later argument ends the program before
    // any inequality is solved: 'x > 1' --spiega gives status 2 and no answer.
    for (int i = primotesto; i < argc; ++i) {
        std::string argomento = argv[static_cast<std::size_t>(i)];
        if (!opzione(argomento)) {
            testi.push_back(std::move(argomento));
            continue;
        }
        // Shown as typed, but on the one line: a control character (a
        // newline in a quoted argument) becomes '?'.
        std::replace_if(
            argomento.begin(), argomento.end(),
            [](char carattere) {
                // Without the cast, where char is signed, the bytes of an accented letter would be
                // negative, pass as below 0x20 and be shown as '?'.
                return static_cast<unsigned char>(carattere) < 0x20 || carattere == 0x7f;
            },
            '?');
        std::cerr << "disequazione: ";
        // A known option that gets here is repeated or out of place, so the message differs from
        // the one for an unknown name.
        if (argomento == "--version" || argomento == "--help" || argomento == "--spiega" ||
            argomento == "--verifica") {
            std::cerr << "troppi argomenti";
        } else {
            std::cerr << "opzione non riconosciuta '" << argomento << "'";
        }
        std::cerr << "; le opzioni sono in disequazione --help\n";
        return 2;
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[]) {
    bool svolgimento = false;
    bool verificando = false;
    std::vector<std::string> testi;
    // The statuses given are 0 and 2, so testing for >= 0 tells them from the -1 that lets the
    // program go on.
    if (const int status = argomenti(consolearguments(argc, argv), svolgimento, verificando, testi);
        status >= 0) {
        return status;
    }
    // Has to come before the runs below: comandi() requires it.
    consolestart();
    // Tested before testi, which is not empty in this mode either: the other way round, the
    // exercise and the answer would be solved as two inequalities.
    if (verificando) {
        return verifica(testi, svolgimento);
    }
    if (!testi.empty()) {
        return comandi(testi, svolgimento);
    }
    // Reached with no arguments or with --spiega alone, which leaves testi empty and asks for the
    // working after each calculation.
    return calcoli(svolgimento);
}
