// The reduction of a typed polynomial inequality as a class does it on the
// board, step by step, as values for the writers: the numeric denominators
// cleared first by their least common multiple, each product and power of
// brackets expanded (the notable ones named), the brackets removed with the
// sign or the coefficient in front, every term carried to the left. The
// like terms are then summed: that is riduzione.h's polynomial.
#pragma once

#include "alberi.h"
#include "numeri.h"
#include "polinomio.h"

#include <optional>
#include <vector>

namespace riscritture {

enum class Notevole {
    NESSUNO,
    QUADRATOBINOMIO,    // (A + B)²
    QUADRATOTRINOMIO,   // (A + B + C)²
    CUBOBINOMIO,        // (A + B)³
    SOMMAPERDIFFERENZA, // (A + B)(A − B)
    SOMMACUBI,          // (A + B)(A² − AB + B²) = A³ + B³
    DIFFERENZACUBI      // (A − B)(A² + AB + B²) = A³ − B³
};

// A product or a power of brackets, as typed, and what it expands to. When
// it is two brackets multiplied term by term and like terms come out, the
// products before they are summed (one monomial each, in the order a class
// writes them); empty otherwise.
struct Prodotto {
    Espressione tipato;
    algebra::Polinomio sviluppo;
    Notevole notevole = Notevole::NESSUNO;
    std::vector<algebra::Polinomio> parziali;
};

// A term of a side, its sign apart: as typed, or, when it holds a product
// to expand, the monomial in front of it (as typed, absent for 1) and that
// product's index in `prodotti`.
struct Termine {
    bool meno = false;
    Espressione tipato;
    std::optional<Espressione> coefficiente;
    std::optional<std::size_t> prodotto;
};

struct Sviluppo {
    // Greater than 1 when the typed inequality is first multiplied by it, the
    // least common multiple of its numeric denominators, into `moltiplicata`:
    // the same terms with no fraction left.
    algebra::Intero mcm = 1;
    Disequazione moltiplicata;
    // The products to expand, and each side's terms with them.
    std::vector<Prodotto> prodotti;
    std::vector<Termine> sinistra, destra;
    // Every term once the brackets are removed: one monomial each, with its
    // sign, in the order written.
    std::vector<algebra::Polinomio> monomisinistra, monomidestra;
};

// The steps of a polynomial inequality; nothing when a side does not reduce
// to a polynomial (the unknown in a denominator).
std::optional<Sviluppo> sviluppa(const Disequazione &disequazione);

} // namespace riscritture
