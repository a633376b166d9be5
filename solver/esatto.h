// The inequality solved exactly, from the coefficients as they were typed:
// what a class writes on the board, as values. Nothing here writes to a
// stream; scrittura/ writes the working from these values.
//
// A typed coefficient is an exact decimal, so every quantity of the working
// is exact: the discriminant is a decimal, and each root is an integer, a
// fraction or (p + q sqrt(r)) / d.
#pragma once

#include "decimale.h"
#include "reale.h"
#include "verso.h"

#include <vector>

namespace esatto {

// The sign of the left-hand side on a stretch of the line.
enum Segno { NEGATIVO = -1, NULLO = 0, POSITIVO = 1 };

// One end of a stretch of the solution set: -oo / +oo, or a root, closed
// when the root belongs to the set.
struct Estremo {
    bool infinito = true;
    algebra::Reale valore;
    bool chiuso = false;
};

// A stretch of the solution set; a single point has both ends closed on
// the same root.
struct Intervallo {
    Estremo inizio;
    Estremo fine;
};

struct Soluzione {
    // The coefficients and relation as typed.
    algebra::Decimale a0, b0, c0;
    algebra::Verso verso0 = algebra::MAGGIORE;
    // Multiplied by -1 because a0 < 0; a, b, c, verso as solved.
    bool invertita = false;
    algebra::Decimale a, b, c;
    algebra::Verso verso = algebra::MAGGIORE;
    // 2, 1 (a == 0, b != 0) or 0 (a == b == 0).
    int grado = 2;
    // Degree 2: b^2, 4ac and delta = b^2 - 4ac, exact; radicedelta is
    // sqrt(delta) in lowest terms when delta >= 0.
    algebra::Decimale b2, quattroac, delta;
    algebra::Reale radicedelta;
    // The distinct real roots in increasing order (none, one or two).
    std::vector<algebra::Reale> radici;
    // The sign of the left-hand side on each stretch between the roots:
    // radici.size() + 1 entries, left to right.
    std::vector<Segno> segni;
    // The solution set, stretches left to right; empty for the empty set.
    std::vector<Intervallo> insieme;
};

// Solves a x^2 + b x + c (verso) 0 for the three coefficient texts.
Soluzione risolviesatta(const char *ta, const char *tb, const char *tc, algebra::Verso verso);

// The same for the coefficients as values (the reduced polynomial of a typed
// inequality, or one of its factors).
Soluzione risolviesatta(const algebra::Decimale &a, const algebra::Decimale &b,
                        const algebra::Decimale &c, algebra::Verso verso);

// The solution set from the distinct roots in increasing order and the sign
// on each stretch between them (radici.size() + 1 entries; zero at every
// root): the stretches and roots that satisfy the relation, joined where
// they touch.
std::vector<Intervallo> componi(const std::vector<algebra::Reale> &radici,
                                const std::vector<Segno> &segni, algebra::Verso verso);

// The same from which of the 2n + 1 places belong to the set: the stretch
// before root 0, root 0, …, the stretch after the last root.
std::vector<Intervallo> componi(const std::vector<algebra::Reale> &radici,
                                const std::vector<bool> &dentro);

// Which of the 2n + 1 places of the n points `radici` (increasing, every
// end of the set among them) belong to the set: the stretch before point 0,
// point 0, …, the stretch after the last point. The converse of componi.
std::vector<bool> posti(const std::vector<algebra::Reale> &radici,
                        const std::vector<Intervallo> &insieme);

} // namespace esatto
