// The real roots of a polynomial with integer coefficients, isolated
// exactly: each in an interval with rational ends that holds it alone, found
// by Descartes' rule of signs and bisection (the Vincent–Collins–Akritas
// method), then narrowed by bisection as far as it is needed. Every step is
// integer arithmetic, and every answer exact: no root is ever guessed from a
// floating-point value.
#pragma once

#include "polinomiinteri.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace algebra {

// The most work one isolation may take, in additions of one 64-bit limb:
// about a thirtieth of a second here. Roots that agree to hundreds of digits
// (x^20 - 2(10^29 x - 1)^2 has two) would take longer; they are refused.
constexpr std::uint64_t LAVOROMASSIMO = 12000000;

// Thrown by isolaradici past LAVOROMASSIMO, by a comparison of two roots
// that agree beyond what a line may compute (radice.h), and by the writers
// when two roots would show the same digits.
struct Radicitroppovicine : std::runtime_error {
    Radicitroppovicine() : std::runtime_error("radici troppo vicine") {}
};

// A real root of p alone in the open interval (sinistra, destra): p has no
// other root there and is not 0 at either end. sinistra == destra: the root
// itself, a rational.
struct Isolante {
    Razionale sinistra;
    Razionale destra;
    // The refinement's speed (restringi): log2 of the cells of its next step,
    // carried with the interval so that narrowing it again goes on at the
    // speed it had reached.
    unsigned celle = 2;
};

// The real roots of p, square-free and of degree 1 or more, in increasing
// order, each in its own interval; the intervals do not overlap. Throws
// Radicitroppovicine when separating them would take too long.
std::vector<Isolante> isolaradici(const PolinomioIntero &p);

// The root's interval narrowed until it is at most `ampiezza` wide, or the
// root found on a cut. The work counts against the line's budget
// (lavoro.h).
void restringi(const PolinomioIntero &p, Isolante &radice, const Razionale &ampiezza);

// The root of p (primitive) in the interval when it is rational: narrowed
// until at most one rational with a denominator dividing p's leading
// coefficient can lie in it, that rational found and checked exactly, and
// the simplest rational of the interval tried on the way, so that a root
// with a small denominator is found early. The interval is left narrowed.
std::optional<Razionale> radicerazionale(const PolinomioIntero &p, Isolante &radice);

// Whether p, primitive and of degree 2 or more, surely has no rational
// root: for some prime that does not divide its leading coefficient, p has
// no root modulo the prime, where a rational root would give one. Tried
// only for a leading coefficient of 64 bits or more, where the intervals
// are costly to narrow. false says nothing.
bool senzaradicirazionali(const PolinomioIntero &p);

// Whether p, primitive and of degree 3 or more, surely has no factor of
// degree 1 or 2 over the rationals: modulo some prime that does not divide
// its leading coefficient, p has no root in the field of p^2 elements,
// where such a factor would give one. false says nothing.
bool senzafattoribassi(const PolinomioIntero &p);

// The rational with the smallest denominator strictly between a and b,
// for a < b (the smallest in size among those).
Razionale piusemplice(const Razionale &a, const Razionale &b);

} // namespace algebra
