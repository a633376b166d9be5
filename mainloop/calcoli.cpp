#include "confronto.h"
#include "console.h"
#include "esatto.h"
#include "input.h"
#include "mainloop.h"
#include "risposta.h"
#include "solver.h"
#include "spiega.h"

#include <iostream>

namespace {

// The exit status, once all the output has been written: a run whose
// answers were lost (a full disk, a closed output, a pipe with no reader)
// ends with status 1 inside consoleflush, and never passes for a success.
int esito(int status) {
    consoleflush();
    return status;
}

} // namespace

int calcoli(bool svolgimento) {
    signed char risposta = 0;
    do {
        hConsole = consoleoutput();
        primariga();
        // The lines as typed, which the working reads exactly.
        char ta[RIGA_MAX];
        char tb[RIGA_MAX];
        char tc[RIGA_MAX];
        float a = coefficiente('a', ta);
        float b = coefficiente('b', tb);
        float c = coefficiente('c', tc);
        primariga();
        const int tasto = sceltasegno();
        if (tasto == 0) {
            // Input ended before a relation was chosen: the calculation
            // cannot be finished.
            ultimariga();
            return esito(1);
        }
        primariga();
        // The menu's keys are the relation's values.
        const auto scelto = static_cast<algebra::Verso>(tasto);
        algebra::Verso verso = scelto;
        if (a < 0) {
            invertisegni(a, b, c, verso);
        }
        visualizzadisequazione(a, b, c, verso);
        const Risultato risultato = risolvi(a, b, c, verso);
        scriviinsieme(risultato);
        if (svolgimento) {
            const esatto::Soluzione esatta = esatto::risolviesatta(ta, tb, tc, scelto);
            Avviso avviso = NESSUNAVVISO;
            if (!stessoinsieme(risultato, esatta)) {
                avviso = risultato.verdetto == COEFFICIENTEAZERO ? AZEROSOPRA : RISPOSTADIVERSA;
            }
            spiega(esatta, avviso);
        }
        std::cout << "\n\n\tVuoi effettuare un altro calcolo ? (s / n)";
        int codice = consolekey();
        // At a keyboard an Enter is the end of the lines typed before (three
        // of them, and often one after the relation's key), not an answer:
        // taken for one, it would end the program with the result barely
        // shown. A pipe's bytes are answers as they come.
        while (consolekeyboard() && (codice == '\r' || codice == '\n')) {
            codice = consolekey();
        }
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
