// Factoring a polynomial over the rationals as a class does it: the common
// factor, the repeated factors (square-free decomposition), the rational
// roots by Ruffini's rule, then the quadratic factors with rational
// coefficients. Every factor found is checked by exact division.
#pragma once

#include "polinomio.h"

#include <vector>

namespace algebra {

struct Fattore {
    // Primitive: coprime integer coefficients, positive leading coefficient;
    // square-free and of degree at least 1.
    Polinomio polinomio;
    unsigned esponente = 1;
};

// p = costante * product of polinomio^esponente over the factors. No two
// factors are equal, and they are ordered by degree, the linear ones by their
// root, the others by their coefficients from the highest. A linear or
// quadratic factor is irreducible over the rationals; a factor of degree 3
// or more has no rational factor of degree 1 or 2 (see nonscomposto).
// The zero polynomial is costante 0 and no factor.
struct Fattorizzazione {
    Razionale costante;
    std::vector<Fattore> fattori;
};

enum class Esitofattorizzazione {
    fatto,
    gradoeccessivo,        // degree over gradomassimofattorizzabile
    coefficientieccessivi, // a coefficient too large to find its divisors
    ricercaeccessiva,      // too many candidate roots or quadratic factors
};

struct Scomposizione {
    Esitofattorizzazione esito;
    Fattorizzazione fattorizzazione; // meaningful only when esito is fatto
};

// The highest degree factored; above it the answer is gradoeccessivo.
constexpr int gradomassimofattorizzabile = 20;

// The factorisation of p, or why it was not attempted or given up: every
// search is bounded, so the answer comes in bounded time.
Scomposizione fattorizza(const Polinomio &p);

// Whether the factor is of degree 3 or more, so that it does not break into
// rational factors of degree 1 or 2. Of degree 3, 4 or 5 it is then
// irreducible over the rationals; of degree 6 or more it may still be a
// product of factors of degree 3 or more, such as (x^3 - 2)(x^3 - 3).
bool nonscomposto(const Fattore &fattore);

} // namespace algebra
