// Factoring a polynomial over the rationals as a class does it, as far as
// it is cheap: the common factor, the repeated factors (square-free
// decomposition), a trinomial in xⁿ through t = xⁿ, the rational roots
// (found from their isolating intervals, never by trying the divisors of
// a large constant), the quadratic factors with real roots (from pairs of
// real roots), and, where the numbers are small, those without. What is
// left stays whole: the solver needs no factor to find the real roots.
// Every factor found is checked by exact division.
#pragma once

#include "polinomio.h"
#include "radicireali.h"

#include <optional>
#include <vector>

namespace algebra {

struct Fattore {
    // Primitive: coprime integer coefficients, positive leading coefficient;
    // square-free and of degree at least 1.
    Polinomio polinomio;
    unsigned esponente = 1;
    // Of degree 3 or more, when factoring isolated them already: its real
    // roots, each alone in its interval.
    std::optional<std::vector<Isolante>> radici{};
};

// p = costante * product of polinomio^esponente over the factors. No two
// factors are equal, and they are ordered x first, then by degree, the linear
// ones by their root, the others by their coefficients from the highest. A linear or
// quadratic factor is irreducible over the rationals; a factor of degree 3
// or more has no rational root and no quadratic factor with real roots, and
// may still be a product of factors without real roots or of degree 3 or
// more. The zero polynomial is costante 0 and no factor.
struct Fattorizzazione {
    Razionale costante;
    std::vector<Fattore> fattori;
};

Fattorizzazione fattorizza(const Polinomio &p);

// p factored from the factors it was typed as: p is a constant times the
// product of each tipato's polinomio (any polynomial) raised to its
// esponente. Each is factored on its own, as a class factors each bracket,
// and the factors they share gathered; when the product is not p times a
// constant, p is factored whole.
Fattorizzazione fattorizzaprodotto(const Polinomio &p, const std::vector<Fattore> &tipati);

} // namespace algebra
