#include "console.h"
#include "input.h"
#include "mainloop.h"
#include "solver.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

// The exit status: `status`, or 1 when some of the output could not be
// written (a full disk, a closed output, a pipe with no reader), so that a
// run whose answers were lost does not pass for a success.
int esito(int status) {
    std::cout.flush();
    const bool scritto = std::cout.good() && std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
    return scritto ? status : 1;
}

// The command line: --version and --help answer and end the program, with
// status 0 (or 1 when the answer could not be written); anything else is a
// mistake, said in one line on standard error, with status 2. -1 means no
// argument: the calculations go ahead as ever.
int argomenti(int argc, const char *const argv[]) {
    if (argc <= 1) {
        return -1;
    }
    std::string primo = argv[1];
    const bool noto = primo == "--version" || primo == "--help";
    if (noto && argc == 2) {
        if (primo == "--version") {
            std::cout << "disequazione " DISEQUAZIONE_VERSION "\n";
        } else {
            std::cout
                << "Uso: disequazione [--help | --version]\n"
                   "Risolve una disequazione di secondo grado ax^2 + bx + c (>, <, >=, <=) 0:\n"
                   "si scrivono i coefficienti a, b e c, uno per riga, e si sceglie il verso\n"
                   "con un tasto da 1 a 4. Senza argomenti il programma chiede i dati sulla\n"
                   "console, o li legge da una pipe.\n"
                   "\n"
                   "  --help     mostra questo aiuto ed esce\n"
                   "  --version  mostra il nome e la versione ed esce\n";
        }
        return esito(0);
    }
    // Shown as typed, but on the one line: a control character (a newline
    // in a quoted argument) becomes '?'.
    std::replace_if(
        primo.begin(), primo.end(),
        [](char carattere) {
            return static_cast<unsigned char>(carattere) < 0x20 || carattere == 0x7f;
        },
        '?');
    std::cerr << "disequazione: ";
    if (noto) {
        std::cerr << "troppi argomenti";
    } else if (primo.size() > 1 && primo[0] == '-') {
        std::cerr << "opzione non riconosciuta '" << primo << "'";
    } else {
        std::cerr << "argomento non previsto '" << primo << "'";
    }
    std::cerr << "; le opzioni sono in disequazione --help\n";
    return 2;
}

} // namespace

int main(int argc, char *argv[]) {
    if (const int status = argomenti(argc, argv); status >= 0) {
        return status;
    }
    consolestart();
    signed char risposta = 0;
    do {
        hConsole = consoleoutput();
        primariga();
        float a = coefficiente('a');
        float b = coefficiente('b');
        float c = coefficiente('c');
        primariga();
        int verso = sceltasegno();
        if (verso == 0) {
            // Input ended before a relation was chosen: the calculation
            // cannot be finished.
            ultimariga();
            return esito(1);
        }
        primariga();
        if (a < 0) {
            invertisegni(a, b, c, verso);
        }
        visualizzadisequazione(a, b, c, verso);
        calcola(a, b, c, verso);
        std::cout << "\n\n\tVuoi effettuare un altro calcolo ? (s / n)";
        const int codice = consolekey();
        risposta = 0; // no key can come any more: as any key but s
        if (codice != KEY_NONE) {
            risposta = static_cast<signed char>(codice);
        }
        // Lower-cased as in the classic locale, where only A to Z change.
        if (risposta >= 'A' && risposta <= 'Z') {
            risposta = static_cast<signed char>(risposta - 'A' + 'a');
        }
    } while (risposta == 's');
    ultimariga();
    return esito(0);
}
