#include "console.h"
#include "mainloop.h"

#include <algorithm>
#include <iostream>
#include <string>

namespace {

// The command line: --version and --help answer and end the program, with
// status 0 (consoleflush ends with 1 when the answer could not be written);
// --spiega alone asks for the working after every calculation; anything
// else is a mistake, said in one line on standard error, with status 2. -1
// means the calculations go ahead.
int argomenti(int argc, const char *const argv[], bool &svolgimento) {
    if (argc <= 1) {
        return -1;
    }
    std::string primo = argv[1];
    const bool noto = primo == "--version" || primo == "--help" || primo == "--spiega";
    if (noto && argc == 2) {
        if (primo == "--spiega") {
            svolgimento = true;
            return -1;
        }
        if (primo == "--version") {
            std::cout << "disequazione " DISEQUAZIONE_VERSION "\n";
        } else {
            std::cout
                << "Uso: disequazione [--spiega | --help | --version]\n"
                   "Risolve una disequazione di secondo grado ax^2 + bx + c (>, <, >=, <=) 0:\n"
                   "si scrivono i coefficienti a, b e c, uno per riga, e si sceglie il verso\n"
                   "con un tasto da 1 a 4. Senza argomenti il programma chiede i dati sulla\n"
                   "console, o li legge da una pipe.\n"
                   "\n"
                   "  --spiega   dopo ogni soluzione mostra lo svolgimento: l'equazione\n"
                   "             associata, il discriminante, le radici esatte, il grafico\n"
                   "             sulla retta dei numeri e l'insieme delle soluzioni esatto\n"
                   "  --help     mostra questo aiuto ed esce\n"
                   "  --version  mostra il nome e la versione ed esce\n";
        }
        consoleflush();
        return 0;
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
    bool svolgimento = false;
    if (const int status = argomenti(argc, argv, svolgimento); status >= 0) {
        return status;
    }
    consolestart();
    return calcoli(svolgimento);
}
