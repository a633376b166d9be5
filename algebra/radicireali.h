// The real roots of a polynomial with integer coefficients, isolated
// exactly: each in an interval with rational ends that holds it alone, found
// by Descartes' rule of signs and bisection (the Vincent–Collins–Akritas
// method), then narrowed by bisection as far as it is needed. Every step is
// integer arithmetic, and every answer exact: no root is ever guessed from a
// floating-point value.
#pragma once

#include "polinomiinteri.h"

#include <optional>
#include <vector>

namespace algebra {

// A real root of p alone in the open interval (sinistra, destra): p has no
// other root there and is not 0 at either end. sinistra == destra: the root
// itself, a rational.
struct Isolante {
    Razionale sinistra;
    Razionale destra;
};

// The real roots of p, square-free and of degree 1 or more, in increasing
// order, each in its own interval; the intervals do not overlap.
std::vector<Isolante> isolaradici(const PolinomioIntero &p);

// The root's interval halved until it is at most `ampiezza` wide, or the
// root found on a midpoint.
void restringi(const PolinomioIntero &p, Isolante &radice, const Razionale &ampiezza);

// The root of p (primitive) in the interval when it is rational: narrowed
// until at most one rational with a denominator dividing p's leading
// coefficient can lie in it, that rational found and checked exactly, and
// the simplest rational of the interval tried on the way, so that a root
// with a small denominator is found early. The interval is left narrowed.
std::optional<Razionale> radicerazionale(const PolinomioIntero &p, Isolante &radice);

// Whether p, primitive and of degree 2 or more, surely has no rational
// root: for some small prime that does not divide its leading coefficient,
// p has no root modulo the prime, where a rational root would give one.
// false says nothing.
bool senzaradicirazionali(const PolinomioIntero &p);

// The rational with the smallest denominator strictly between a and b,
// for a < b (the smallest in size among those).
Razionale piusemplice(const Razionale &a, const Razionale &b);

} // namespace algebra
