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
struct Radice {
    PolinomioIntero polinomio;
    Razionale sinistra;
    Razionale destra;
    Nome nome;
};

// The number as a Reale.
Reale comereale(Radice radice);

// -1, 0 or 1 as the root is below, equal to or above y; exact, whatever y
// is (a rational, a surd, another root).
int confrontaradice(const Radice &x, const Reale &y);

// The root's interval narrowed until it is at most `ampiezza` wide.
Radice ristretta(Radice x, const Razionale &ampiezza);

// The largest integer not above x · scala, for scala > 0.
Intero pavimentoradice(const Radice &x, const Razionale &scala);

// x to double precision: the midpoint of an interval narrower than a
// 2^-64 part of x.
double approssimaradice(const Radice &x);

// The sign of p at the surd x (no Radice), exactly.
int segnoinreale(const PolinomioIntero &p, const Reale &x);

} // namespace algebra
