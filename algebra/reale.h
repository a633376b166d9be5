// Real numbers of the form (p + q sqrt(r)) / d: the roots of a quadratic
// with rational coefficients, exact, with exact comparison and rounding;
// and, through radice.h, the real roots of polynomials of higher degree.
#pragma once

#include "numeri.h"

#include <memory>
#include <vector>

namespace algebra {

struct Radice;

// (p + q sqrt(r)) / d, in lowest terms:
//   - d > 0;
//   - q == 0 (a rational p/d, gcd(p, d) == 1, and r == 0), or q != 0
//     and r > 1 free of square factors (as far as quadratolibero finds
//     them), with gcd(p, |q|, d) == 1.
// The smaller of two conjugate roots has q < 0.
// With `radice` set, the number is that root of a polynomial of degree 3 or
// more (radice.h), and p, q, r, d mean nothing.
struct Reale {
    Intero p;
    Intero q;
    Intero r;
    Intero d = 1;
    std::shared_ptr<const Radice> radice{};
};

// The fraction x as a Reale.
Reale razionale(const Razionale &x);

// (p + q sqrt(r)) / d in lowest terms, for d > 0, q != 0 and r > 1 free of
// square factors.
Reale irrazionale(const Intero &p, const Intero &q, const Intero &r, const Intero &d);

// Whether x is a fraction (no root in it).
bool erazionale(const Reale &x);

// The distinct real roots of a x^2 + b x + c, a != 0, in increasing order.
std::vector<Reale> radiciquadratica(const Intero &a, const Intero &b, const Intero &c);

// -1, 0 or 1 as x is below, equal to or above y; exact.
int confronta(const Reale &x, const Reale &y);

// x to double precision, without the cancellation of p - q sqrt(r): the
// same bits on every platform. Worked out on integers alone: the nearest
// double, unless x is within a relative 2^-80 of halfway between two. A
// root of higher degree: within a relative 2^-64.
double approssima(const Reale &x);

// e with 10^e <= |m| < 10^(e + 1), for m != 0, exactly: from the double when
// it is in range, else by exact comparisons, whatever the size (a typed
// number of a thousand digits takes a double to infinity).
int esponentedieci(const Reale &m);

// n / d rounded to the nearest double, ties to even, for n >= 0 and d > 0
// whose quotient lies well within the double's range.
double quoziente(const Intero &n, const Intero &d);

} // namespace algebra
