// From a syntax tree to exact polynomials: the one part of the language
// that computes, and so the one that needs the exact numbers. The reader
// and the tree (linguaggio.h) keep numbers as the digits typed.
#pragma once

#include "alberi.h"
#include "fattorizzazione.h"
#include "numeri.h"
#include "polinomio.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace riscritture {

// A fraction of two polynomials, in lowest terms, its denominator monic (1
// for a polynomial), and the typed divisors that hold the unknown, each
// reduced to the polynomial whose zeros make it 0: the values where the
// typed text has no meaning, also those whose factor cancels (and the bases
// raised to 0, as 0 to the 0 has no value).
struct Fratta {
    algebra::Polinomio numeratore;
    algebra::Polinomio denominatore;
    std::vector<algebra::Polinomio> divisori;
    // A polynomial typed as a product on one side, 0 on the other: its
    // factors as typed (each bracket, x, each power's base), whose product
    // is the numerator times a constant. Empty otherwise.
    std::vector<algebra::Fattore> fattori;
};

using Riduzione = std::variant<algebra::Polinomio, Errore>;
using RiduzioneFratta = std::variant<Fratta, Errore>;

// The exact polynomial of an expression; refused: a division by zero, the
// unknown in a denominator or in a base raised to 0, a degree or a number
// beyond the limits.
Riduzione riduci(const Espressione &espressione);

// The same, nothing when refused: for the steps of the working, which take
// a typed polynomial apart term by term.
std::optional<algebra::Polinomio> polinomiodi(const Espressione &espressione);

// sinistra − destra: the inequality is that polynomial `verso` 0.
Riduzione riduci(const Disequazione &disequazione);

// sinistra − destra as one fraction: the inequality is that fraction
// `verso` 0. Refused: a division by zero (also by an expression that is 0 for
// every x), a degree or a number beyond the limits.
RiduzioneFratta riducifratta(const Disequazione &disequazione);

// The same for each inequality of a line: a side that is the side of the
// inequality before (the middle of a double inequality) is reduced once.
std::vector<RiduzioneFratta> riducifratte(const std::vector<Disequazione> &disequazioni);

} // namespace riscritture
