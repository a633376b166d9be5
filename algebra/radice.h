// A real root of a polynomial of degree 3 or more, exactly: the polynomial,
// an interval that holds this root alone, and the name a class gives it:
// a root of a binomial (∛2, −2∛3, ∜5), a root of a trinomial in x^n through
// t = x^n (√((−1+√5)/2), √3+√2), or, when it has none, a named number α
// known by its polynomial and its interval.
#pragma once

#include "polinomiinteri.h"
#include "reale.h"

#include <variant>

namespace algebra {

// coefficiente · the indice-th root of radicando: indice >= 3, radicando
// >= 2 with no indice-th power but 1 dividing it, and no smaller index
// giving the same number (⁴√4 is √2, never written so).
struct Radicale {
    Razionale coefficiente;
    unsigned indice = 3;
    Intero radicando;
};

// segno · the indice-th root of sotto, an irrational quadratic surd > 0.
// With indice 2 it may denest: √sotto = primo + secondo, each a rational
// multiple of a square root (√(5+2√6) = √3 + √2).
struct Annidato {
    int segno = 1;
    unsigned indice = 2;
    Reale sotto;
    bool denestato = false;
    Reale primo;
    Reale secondo;
};

// No name but its polynomial: α.
struct Alfa {};

using Nome = std::variant<Alfa, Radicale, Annidato>;

// The root of `polinomio` (primitive, square-free, of degree 3 or more,
// without rational roots) in the open interval (sinistra, destra): no other
// root of it there, and it is not 0 at either end.
//
// The interval is the narrowest known so far. Whatever asks the root for
// more (a comparison, its digits, its double) narrows it as far as it needs
// and no further, and keeps what it learned: the copies of a root share it
// through Reale, so the roots of a line are narrowed once, not once for each
// question asked of them.
struct Radice {
    PolinomioIntero polinomio;
    mutable Razionale sinistra;
    mutable Razionale destra;
    Nome nome;
    // log2 of the cells the next step of the refinement cuts the interval
    // into (radicireali.h): it grows as the steps succeed, so that narrowing
    // the root again goes on at the speed it had reached.
    mutable unsigned celle = 2;
};

// Relative precision, in bits, past which two roots of higher degree that
// differ are not told apart: about 1200 digits, as the numbers of a line.
// Beyond it, or past the line's budget while separating them, the line is
// refused with Radicitroppovicine.
constexpr unsigned BITMASSIMI = 4000;

// The number as a Reale.
Reale comereale(Radice radice);

// -1, 0 or 1 as the root is below, equal to or above y; exact, whatever y
// is (a rational, a surd, another root).
int confrontaradice(const Radice &x, const Reale &y);

// The largest integer not above x · scala, for scala > 0.
Intero pavimentoradice(const Radice &x, const Razionale &scala);

// e with 10^e <= |x| < 10^(e + 1), exactly.
int esponenteradice(const Radice &x);

// x to double precision: the midpoint of an interval narrower than a
// 2^-64 part of x.
double approssimaradice(const Radice &x);

// The sign of p at the surd x (no Radice), exactly.
int segnoinreale(const PolinomioIntero &p, const Reale &x);

} // namespace algebra
