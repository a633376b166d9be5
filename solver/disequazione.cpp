#include "solver.h"

#include "console.h"

#include <cmath>
#include <iostream>

void invertisegni(float &a, float &b, float &c, int &verso) {
    a = -a;
    b = -b;
    c = -c;
    switch (verso) {
    case 1:
        verso = 2;
        break;
    case 2:
        verso = 1;
        break;
    case 3:
        verso = 4;
        break;
    case 4:
        verso = 3;
        break;
    default:
        break;
    }
}

void visualizzadisequazione(float a, float b, float c, int verso) {
    consolecolour(hConsole, COLOUR_LIGHT_GREY);
    std::cout << "\n\tDisequazione = " << Numero{a} << "x^2 ";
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

std::ostream &operator<<(std::ostream &out, Numero numero) {
    if (std::isnan(numero.valore)) {
        return out << "-nan";
    }
    return out << numero.valore;
}
