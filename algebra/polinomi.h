// Arithmetic on polynomials over the rationals that Boost's polynomial does
// not give safely: the degree of zero, exact division that refuses a zero
// divisor, the gcd, the content and the primitive part, the sign at a point.
//
// Every function takes and returns polynomials in the canonical form of
// polinomio.h (no leading zero coefficient); canonico() checks it.
#pragma once

#include "polinomio.h"

#include <optional>
#include <vector>

namespace algebra {

// Whether p is in canonical form: no leading zero coefficient.
// cpp_rational itself keeps each coefficient in lowest terms with a
// positive denominator.
bool canonico(const Polinomio &p);

// The degree, -1 for the zero polynomial.
int grado(const Polinomio &p);

// The leading coefficient, 0 for the zero polynomial.
Razionale dominante(const Polinomio &p);

// p(x).
Razionale valuta(const Polinomio &p, const Razionale &x);

// a b, multiplied as integer polynomials over a common denominator: each
// coefficient reduced once, not at every product of the schoolbook method.
Polinomio per(const Polinomio &a, const Polinomio &b);

// The sign of p(x): -1, 0 or 1.
int segno(const Polinomio &p, const Razionale &x);

struct Divisione {
    Polinomio quoziente;
    Polinomio resto; // grado(resto) < grado(divisore)
};

// dividendo = quoziente * divisore + resto. Throws std::domain_error for the
// zero divisor, in every build: Boost only asserts it.
Divisione dividi(const Polinomio &dividendo, const Polinomio &divisore);

// Whether divisore divides p with no remainder. Throws for the zero divisor.
bool divide(const Polinomio &divisore, const Polinomio &p);

// p / divisore when the division leaves no remainder, otherwise nothing.
// Throws for the zero divisor.
std::optional<Polinomio> dividesenzaresto(const Polinomio &p, const Polinomio &divisore);

// p divided by its leading coefficient; the zero polynomial stays zero.
Polinomio monico(const Polinomio &p);

// The monic greatest common divisor; zero only when both are zero. Worked
// out over the integers (polinomiinteri.h), where coefficients stay small.
Polinomio mcd(const Polinomio &a, const Polinomio &b);

// The content: the rational c with p = c * primitivo(p), where primitivo(p)
// has coprime integer coefficients and a positive leading coefficient. Its
// sign is the leading coefficient's; 0 for the zero polynomial.
Razionale contenuto(const Polinomio &p);

// p / contenuto(p); the zero polynomial stays zero.
Polinomio primitivo(const Polinomio &p);

// p / |contenuto(p)|: the positive multiple of p with coprime integer
// coefficients, of the same sign as p everywhere; zero stays zero.
Polinomio multiplointero(const Polinomio &p);

// The coefficients as integers, index i holding the coefficient of x^i.
// Throws std::invalid_argument if one of them is not an integer.
std::vector<Intero> coefficientiinteri(const Polinomio &p);

// The polynomial with these integer coefficients (index i for x^i).
Polinomio dainteri(const std::vector<Intero> &coefficienti);

} // namespace algebra
