/*
 * Solves an inequality and writes it and its solution set to the console, with the relation given
 * as an integer: 1 is >, 2 is <, 3 is >= and 4 is <=. calcola hands the coefficients to risolvi
 * and turns the verdict into text; it does not echo the inequality, which is left to
 * visualizzadisequazione and so to the caller. The integer codes are spelled out in two switches,
 * which must stay in step.
 */
#include "scrivi.h"

#include "console.h"
#include "solver.h"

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

void scriviradici(float lo, float hi, int verso) {
    // With lo = 1 and hi = 2, code 3 writes x <= 1 V x >= 2 and S = (-oo ; 1] U [2 ; +oo), while
    // code 2 writes 1 < x < 2 and S = (1 ; 2).
    switch (verso) {
    case 1:
        std::cout << "\n\n\t x < " << Numero{lo} << " V x > " << Numero{hi};
        std::cout << "\n\n\tS = (-oo ; " << Numero{lo} << ") U (" << Numero{hi} << " ; +oo)";
        break;
    case 2:
        std::cout << "\n\n\t" << Numero{lo} << " < x < " << Numero{hi};
        std::cout << "\n\n\tS = (" << Numero{lo} << " ; " << Numero{hi} << ")";
        break;
    case 3:
        std::cout << "\n\n\t x <= " << Numero{lo} << " V x >= " << Numero{hi};
        std::cout << "\n\n\tS = (-oo ; " << Numero{lo} << "] U [" << Numero{hi} << " ; +oo)";
        break;
    case 4:
        std::cout << "\n\n\t" << Numero{lo} << " <= x <= " << Numero{hi};
        std::cout << "\n\n\tS = [" << Numero{lo} << " ; " << Numero{hi} << "]";
        break;
    // Another code writes no set, just the line end below.
    default:
        break;
    }
    std::cout << std::endl;
}

} // namespace

void visualizzadisequazione(float a, float b, float c, int verso) {
    consolecolour(hConsole, COLOUR_LIGHT_GREY);
    std::cout << "\n\tDisequazione = " << Numero{a} << "x^2 ";
    // The minus of a negative number comes from the number itself, so a plus is needed for
    // positive ones alone; a zero is written without a sign.
    if (b > 0) {
        std::cout << '+';
    }
    std::cout << Numero{b} << "x ";
    if (c > 0) {
        std::cout << '+';
    }
    std::cout << Numero{c} << " ";
    switch (verso) {
    case 1:
        std::cout << '>';
        break;
    case 2:
        std::cout << '<';
        break;
    case 3:
        std::cout << '>' << '=';
        break;
    case 4:
        std::cout << '<' << '=';
        break;
    default:
        break;
    }
    std::cout << " 0\n";
}

void calcola(float a, float b, float c, int verso) {
    const Risultato risultato = risolvi(a, b, c, verso);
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
    // The excluded value closes one interval and opens the next, both round: x = 1 gives (-oo ; 1)
    // U (1 ; +oo).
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
    // Tested before streaming, so the sign bit of the not-a-number has no effect on the text.
    if (std::isnan(numero.valore)) {
        return out << "-nan";
    }
    return out << numero.valore;
}
