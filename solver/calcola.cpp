#include "solver.h"

#include "console.h"

#include "esteso.h"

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
    default:
        break;
    }
    std::cout << std::endl;
}

} // namespace

void calcola(float a, float b, float c, int verso) {
    if (a == 0) {
        std::cout << "\n\nLequazione non puo' effere svolta perche' il coefficiente a e' uguale "
                     "a 0.";
        return;
    }
    const float delta = discriminante(a, b, c);
    if (delta < 0) {
        if (verso == 1 || verso == 3) {
            scrivitutti();
        } else {
            scriviinsiemevuoto();
        }
    } else if (delta == 0) {
        const float x = radicedoppia(a, b);
        switch (verso) {
        case 1:
            std::cout << "\n\n\tS = (-oo ; " << Numero{x} << ") U (" << Numero{x} << " ; +oo)"
                      << std::endl;
            break;
        case 2:
            scriviinsiemevuoto();
            break;
        case 3:
            scrivitutti();
            break;
        case 4:
            std::cout << "\n\n\tRisultato : x = " << Numero{x} << std::endl;
            break;
        default:
            break;
        }
    } else if (delta > 0) {
        const double radicedelta = std::sqrt(static_cast<double>(delta));
        const float x1 = radice(a, b, radicedelta);
        const float x2 = radice(a, b, -radicedelta);
        if (x1 > x2) {
            scriviradici(x2, x1, verso);
        } else {
            scriviradici(x1, x2, verso);
        }
    }
    // A discriminant that is not a number meets none of the tests: nothing is
    // written.
}
