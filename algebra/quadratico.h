// Numbers p + q√d with p, q rational and one square root √d for a whole
// line: the coefficients of an inequality such as x² − 2√3x + 3 > 0. The
// field is closed under + − · and division, and the sign of each number is
// exact; a polynomial over it has a companion over the rationals, P·P̄,
// whose real roots hold P's.
#pragma once

#include "numeri.h"
#include "polinomio.h"
#include "reale.h"

#include <optional>
#include <vector>

namespace algebra {

// p + q√d; d is the line's, kept beside the numbers (d > 1 free of square
// factors as far as quadratolibero finds them; with q == 0 it is unused).
struct Quadratico {
    Razionale p;
    Razionale q;
};

Quadratico operator+(const Quadratico &x, const Quadratico &y);
Quadratico operator-(const Quadratico &x, const Quadratico &y);
Quadratico operator-(const Quadratico &x);
Quadratico per(const Quadratico &x, const Quadratico &y, const Intero &d);
// x / y for y != 0: multiplied by y's conjugate above and below.
Quadratico diviso(const Quadratico &x, const Quadratico &y, const Intero &d);

bool nullo(const Quadratico &x);

// -1, 0 or 1, exactly.
int segno(const Quadratico &x, const Intero &d);

// The number as a Reale, (P + Q√d)/D in lowest terms.
Reale comereale(const Quadratico &x, const Intero &d);

// √x inside the field, for x ≥ 0, where it is there: √(3 − 2√2) = √2 − 1,
// √12 = 2√3 with d = 3; nothing where it is not (√2 with d = 3).
std::optional<Quadratico> radicequadrata(const Quadratico &x, const Intero &d);

// A polynomial over the field, coefficients from x⁰ up.
using PolinomioQuadratico = std::vector<Quadratico>;

// −P.
PolinomioQuadratico opposto(PolinomioQuadratico p);

// P at a rational x, exactly.
Quadratico valuta(const PolinomioQuadratico &p, const Razionale &x, const Intero &d);

// P·P̄ = A² − d·B² for P = A + B√d: a polynomial over the rationals whose
// roots are P's and its conjugate's.
Polinomio coniugato(const PolinomioQuadratico &p, const Intero &d);

} // namespace algebra
