// From a syntax tree to exact polynomials: the one part of the language
// that computes, and so the one that needs the exact numbers. The reader
// and the tree (linguaggio.h) keep numbers as the digits typed.
#pragma once

#include "linguaggio.h"
#include "numeri.h"
#include "polinomio.h"

#include <variant>
#include <vector>

namespace linguaggio {

// A fraction of two polynomials, in lowest terms, its denominator monic (1
// for a polynomial), and the typed divisors that hold the unknown, each
// reduced to the polynomial whose zeros make it 0: the values where the
// typed text has no meaning, also those whose factor cancels.
struct Fratta {
    algebra::Polinomio numeratore;
    algebra::Polinomio denominatore;
    std::vector<algebra::Polinomio> divisori;
};

using Riduzione = std::variant<algebra::Polinomio, Errore>;
using RiduzioneFratta = std::variant<Fratta, Errore>;

// The exact polynomial of an expression; refused: a division by zero, the
// unknown in a denominator, a degree or a number beyond the limits.
Riduzione riduci(const Espressione &espressione);

// sinistra − destra: the inequality is that polynomial `verso` 0.
Riduzione riduci(const Disequazione &disequazione);

// sinistra − destra as one fraction: the inequality is that fraction
// `verso` 0. Refused: a division by zero (also by an expression that is 0 for
// every x), a degree or a number beyond the limits.
RiduzioneFratta riducifratta(const Disequazione &disequazione);

} // namespace linguaggio
