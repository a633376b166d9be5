// Real numbers of the form (p + q sqrt(r)) / d: the roots of a quadratic
// with rational coefficients, exact, with exact comparison and rounding.
#pragma once

#include "numeri.h"

namespace algebra {

// (p + q sqrt(r)) / d, in lowest terms:
//   - d > 0;
//   - q == 0 (a rational p/d, gcd(p, d) == 1, and r == 0), or q != 0
//     and r > 1 free of square factors (as far as quadratolibero finds
//     them), with gcd(p, |q|, d) == 1.
// The smaller of two conjugate roots has q < 0.
struct Reale {
    Intero p;
    Intero q;
    Intero r;
    Intero d = 1;
};

// The fraction x as a Reale.
Reale razionale(const Razionale &x);

// (p + q sqrt(r)) / d in lowest terms, for d > 0, q != 0 and r > 1 free of
// square factors.
Reale irrazionale(const Intero &p, const Intero &q, const Intero &r, const Intero &d);

// Whether x is a fraction (no root in it).
bool erazionale(const Reale &x);

// -1, 0 or 1 as x is below, equal to or above y; exact.
int confronta(const Reale &x, const Reale &y);

// x to double precision, without the cancellation of p - q sqrt(r): the
// same bits on every platform. Worked out on integers alone: the nearest
// double, unless x is within a relative 2^-80 of halfway between two.
double approssima(const Reale &x);

} // namespace algebra
