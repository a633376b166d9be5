// A student's set against the exercise's, exactly: what the answer holds
// that is no solution, what it misses, and the one point of those a class
// would check by hand. Nothing written.
#pragma once

#include "esatto.h"
#include "numeri.h"
#include "reale.h"

#include <optional>
#include <vector>

namespace confrontoinsiemi {

// The union of pieces that may overlap and come in any order, as a set:
// left to right, disjoint, joined where they touch.
std::vector<esatto::Intervallo> unione(const std::vector<esatto::Intervallo> &pezzi);

// The simplest rational strictly between a and b (nullptr: an infinity),
// for a < b: an integer if there is one, the one nearest 0; else the
// fraction with the smallest denominator.
algebra::Razionale semplice(const algebra::Reale *a, const algebra::Reale *b);

// The point to check by hand.
struct Punto {
    enum Tipo { INTERO, FRAZIONE, ESTREMO };
    // INTERO, FRAZIONE: the point.
    algebra::Razionale x;
    // ESTREMO: an irrational end where only the end differs: the point
    // itself (the answer has it alone, or lacks it alone), or an end of the
    // exercise's set that the answer puts at `altro`.
    algebra::Reale estremo;
    algebra::Reale altro;
    Tipo tipo = INTERO;
    bool conaltro = false;
    // Whether the answer holds the point (it is then no solution) or
    // misses it (a solution).
    bool nellarisposta = false;
};

struct Confronto {
    std::vector<esatto::Intervallo> inpiu;   // in the answer, not solutions
    std::vector<esatto::Intervallo> mancano; // solutions not in the answer
    std::optional<Punto> punto;              // nothing when the sets are equal
};

Confronto confronta(const std::vector<esatto::Intervallo> &esercizio,
                    const std::vector<esatto::Intervallo> &risposta);

// Whether x lies in the set.
bool appartiene(const std::vector<esatto::Intervallo> &insieme, const algebra::Reale &x);

} // namespace confrontoinsiemi
