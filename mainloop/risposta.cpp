/*
 * Writes an inequality and its solution set to the console as plain text. visualizzadisequazione
 * sets the colour and echoes the inequality; scriviinsieme switches on the verdict in a Risultato
 * and reads the fields that go with it: x for a single value, lo, hi and verso for two roots.
 * Coefficients and results go out wrapped in Numero, so the operator at the end has the last word
 * on how a float looks.
 */
#include "risposta.h"

#include "console.h"

#include <cmath>
#include <iostream>

namespace {

void scriviinsiemevuoto() {
    std::cout << "\n\n\tS = ";
    consolewriteemptyset();
    std::cout << "\n";
}

void scrivitutti() {
    std::cout << "\n\n\tS = (-oo ; +oo)\n";
}

// Two roots: x outside them (> and >=) or between them (< and <=).
void scriviradici(float lo, float hi, algebra::Verso verso) {
    const char *segno = algebra::testoverso(verso, false);
    // The roots belong to the set when the relation admits equality, which selects square
    // brackets; the infinite ends stay round.
    const bool chiuso = verso == algebra::MAGGIOREUGUALE || verso == algebra::MINOREUGUALE;
    if (verso == algebra::MAGGIORE || verso == algebra::MAGGIOREUGUALE) {
        // The lower root takes the mirrored relation. With >, lo = 1 and hi = 2 this writes x < 1
        // V x > 2, then S = (-oo ; 1) U (2 ; +oo).
        std::cout << "\n\n\t x " << algebra::testoverso(algebra::specchio(verso), false) << " "
                  << Numero{lo} << " V x " << segno << " " << Numero{hi};
        std::cout << "\n\n\tS = (-oo ; " << Numero{lo} << (chiuso ? "] U [" : ") U (") << Numero{hi}
                  << " ; +oo)";
    } else if (verso == algebra::MINORE || verso == algebra::MINOREUGUALE) {
        std::cout << "\n\n\t" << Numero{lo} << " " << segno << " x " << segno << " " << Numero{hi};
        std::cout << "\n\n\tS = " << (chiuso ? "[" : "(") << Numero{lo} << " ; " << Numero{hi}
                  << (chiuso ? "]" : ")");
    }
    std::cout << std::endl;
}

} // namespace

void visualizzadisequazione(float a, float b, float c, algebra::Verso verso) {
    consolecolour(hConsole, COLOUR_LIGHT_GREY);
    std::cout << "\n\tDisequazione = " << Numero{a} << "x^2 ";
    // A negative number brings its own minus, so a sign is added for positive ones alone: 1, -3, 2
    // with > gives 1x^2 -3x +2 > 0.
    if (b > 0) {
        std::cout << '+';
    }
    std::cout << Numero{b} << "x ";
    if (c > 0) {
        std::cout << '+';
    }
    std::cout << Numero{c} << " " << algebra::testoverso(verso, false);
    std::cout << " 0\n";
}

void scriviinsieme(const Risultato &risultato) {
    switch (risultato.verdetto) {
    case COEFFICIENTEAZERO:
        std::cout << "\n\nLequazione non puo' effere svolta perche' il coefficiente a e' uguale "
                     "a 0.";
        break;
    case NESSUNVERDETTO:
        break;
    case INSIEMEVUOTO:
        scriviinsiemevuoto();
        break;
    case TUTTIIREALI:
        scrivitutti();
        break;
    case TUTTITRANNE:
        std::cout << "\n\n\tS = (-oo ; " << Numero{risultato.x} << ") U (" << Numero{risultato.x}
                  << " ; +oo)" << std::endl;
        break;
    case SOLOUNPUNTO:
        std::cout << "\n\n\tRisultato : x = " << Numero{risultato.x} << std::endl;
        break;
    case DUERADICI:
        scriviradici(risultato.lo, risultato.hi, risultato.verso);
        break;
    }
}

std::ostream &operator<<(std::ostream &out, Numero numero) {
    // Infinities are not caught here and keep the stream's own form.
    if (std::isnan(numero.valore)) {
        return out << "-nan";
    }
    return out << numero.valore;
}
