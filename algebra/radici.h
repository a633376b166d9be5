// The real roots of a factor of degree 3 or more, each isolated exactly and
// named as a class names it: a binomial a·xⁿ + b by its n-th roots, a
// trinomial a·x²ⁿ + b·xⁿ + c through t = xⁿ, any other root as α.
#pragma once

#include "fattorizzazione.h"
#include "polinomio.h"
#include "radice.h"
#include "reale.h"

#include <vector>

namespace algebra {

enum class Metodo {
    binomio,   // a·xⁿ + b = 0: xⁿ = −b/a
    trinomio,  // a·x²ⁿ + b·xⁿ + c = 0: a·t² + b·t + c = 0 with t = xⁿ
    bisezione, // isolated by Descartes' rule and bisection: α
};

struct Radicireali {
    Metodo metodo = Metodo::bisezione;
    // The distinct real roots, increasing; each holds its Radice (a surd
    // only where a binomial's root is one, as ⁴√9 is √3).
    std::vector<Reale> radici;
    // Metodo::trinomio: n, the coefficients a, b, c of the equation in t,
    // its distinct real roots, increasing, and for each the real roots of
    // xⁿ = t, increasing.
    unsigned indice = 0;
    Intero a, b, c;
    std::vector<Reale> t;
    std::vector<std::vector<Reale>> dallat;
};

// The real roots of `fattore`: primitive, square-free, of degree 3 or more,
// without a rational root (isolated here unless factoring did).
Radicireali radicireali(const Fattore &fattore);

} // namespace algebra
