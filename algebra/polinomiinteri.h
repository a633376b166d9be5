// Polynomials with integer coefficients: where the exact algebra of real
// roots works, because integers stay small where fractions would not (a gcd
// over the rationals makes its coefficients grow exponentially with the
// degree; the subresultant gcd over the integers keeps them bounded).
//
// Index i holds the coefficient of x^i, with no leading zero, as in
// polinomio.h.
#pragma once

#include "polinomio.h"

#include <optional>

namespace algebra {

using PolinomioIntero = boost::math::tools::polynomial<Intero>;

// The positive multiple of p with coprime integer coefficients: the same
// sign as p everywhere (p / |contenuto(p)|); zero stays zero.
PolinomioIntero interodi(const Polinomio &p);

// The same polynomial over the rationals.
Polinomio razionaledi(const PolinomioIntero &p);

// p divided by the gcd of its coefficients, made to lead with a positive
// coefficient; zero stays zero.
PolinomioIntero primitivointero(PolinomioIntero p);

// The gcd, primitive with a positive leading coefficient (1 when coprime);
// zero only when both are zero.
PolinomioIntero mcdintero(const PolinomioIntero &a, const PolinomioIntero &b);

// p / divisore when it divides p over the integers, otherwise nothing.
// Throws std::domain_error for the zero divisor.
std::optional<PolinomioIntero> quozienteintero(const PolinomioIntero &p,
                                               const PolinomioIntero &divisore);

// v^n p(u / v) for v > 0 and n the degree of p: an integer of p(u / v)'s
// sign.
Intero valutaomogenea(const PolinomioIntero &p, const Intero &u, const Intero &v);

// The sign of p(x): -1, 0 or 1.
int segnoin(const PolinomioIntero &p, const Razionale &x);

// The degree, -1 for the zero polynomial.
int gradointero(const PolinomioIntero &p);

} // namespace algebra
