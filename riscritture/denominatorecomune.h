// A sum of fractions brought to one denominator as a class does it, from
// the typed tree: each denominator factored, their least common multiple
// built factor by factor, each numerator multiplied by what its own
// denominator lacks, the products added up. Exact values; nothing written.
#pragma once

#include "alberi.h"
#include "fattorizzazione.h"
#include "polinomio.h"

#include <optional>
#include <vector>

namespace riscritture {

// One term of sinistra − destra, as typed, over the common denominator:
// it equals ± numeratore · mancante / comune, the sign that of sottratto.
struct Addendo {
    // The term as typed, the brackets around it dropped, and whether it is
    // subtracted once everything stands on the left.
    Espressione tipato;
    bool meno = false;
    // Typed as a fraction (A/B, or a factor times A/B): its numerator is
    // written even when it is 1.
    bool fratto = false;
    // Integer coefficients; a single term is never negative, its sign gone
    // into sottratto with that of the denominator.
    algebra::Polinomio numeratore;
    bool sottratto = false;
    // comune over the term's own denominator: a positive constant and the
    // factors of comune that its denominator lacks, in comune's order.
    algebra::Fattorizzazione mancante;
    // ± numeratore · mancante multiplied out.
    algebra::Polinomio prodotto;
};

// A typed denominator with the unknown and its factors, in the order of the
// common denominator's.
struct Scomposto {
    algebra::Polinomio polinomio;
    algebra::Fattorizzazione fattori;
};

struct DenominatoreComune {
    std::vector<Addendo> addendi;
    // Whether the right side is 0 and so nothing is carried to the left.
    bool destrazero = false;
    // The distinct typed denominators with the unknown, in the order typed.
    std::vector<Scomposto> denominatori;
    // The least common multiple of the denominators: the least common
    // multiple of their numeric factors, then each factor to its highest
    // power, in the order they first appear.
    algebra::Fattorizzazione comune;
    algebra::Polinomio denominatore; // comune multiplied out
    // The sum of the products: sinistra − destra = numeratore / comune.
    algebra::Polinomio numeratore;
};

// The steps for an inequality whose sides are sums and differences of terms,
// each a polynomial, a quotient of two polynomials or a polynomial times
// one, at least two of them on the whole and a denominator with the
// unknown among them; nothing for any other text (a fraction of fractions,
// a product or a power of fractions, a single fraction), or when a
// numerator or a denominator typed has coefficients that are not integers.
std::optional<DenominatoreComune> denominatorecomune(const Disequazione &disequazione);

} // namespace riscritture
