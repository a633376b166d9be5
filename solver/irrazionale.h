// An inequality of degree at most 2 whose coefficients hold one square root,
// P(x) (relation) 0 with P over the numbers p + q√d, solved exactly as a
// class solves it: a and the relation made positive, Δ, the roots by the
// formula, the sign of the trinomial. Nothing written.
//
// Where √Δ is not in the line's numbers, (−√2 ± √6)/2, the roots are found
// among the real roots of P·P̄, a polynomial over the rationals, and named
// as the program names those (√(2 − √3)): P changes sign at its own.
#pragma once

#include "esatto.h"
#include "quadratico.h"
#include "reale.h"
#include "verso.h"

#include <optional>
#include <vector>

namespace irrazionale {

struct Risoluzione {
    algebra::Intero d;
    // P as solved: multiplied by −1 (invertita) where its leading
    // coefficient was negative.
    algebra::PolinomioQuadratico polinomio;
    // grado 2: b², 4ac and Δ = b² − 4ac, and √Δ where it is a number of the
    // line's kind.
    algebra::Quadratico b2, quattroac, delta;
    std::optional<algebra::Quadratico> radicedelta;
    // P's distinct real roots, increasing, and its sign on each stretch
    // between them: radici.size() + 1 entries, left to right.
    std::vector<algebra::Reale> radici;
    std::vector<esatto::Segno> segni;
    std::vector<esatto::Intervallo> insieme;
    // The relation as solved, the degree of P (-1 for the zero polynomial),
    // the sign of Δ.
    algebra::Verso verso = algebra::MAGGIORE;
    int grado = -1;
    int segnodelta = 0;
    bool invertita = false;
};

// P (verso) 0, P of degree at most 2 over p + q√d.
Risoluzione risolviirrazionale(const algebra::Intero &d, const algebra::PolinomioQuadratico &p,
                               algebra::Verso verso);

} // namespace irrazionale
