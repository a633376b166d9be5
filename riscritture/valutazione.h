// A typed inequality at one rational value of x, exactly, on its syntax
// tree: what a class does by hand to check a value, and the text it writes
// to show it (x replaced by the value).
#pragma once

#include "alberi.h"
#include "numeri.h"

#include <optional>

namespace riscritture {

// The value of the expression at x, when it is rational; nothing where a
// divisor is 0, 0 is raised to 0, a square root is of a negative number, or
// a root is irrational.
std::optional<algebra::Razionale> valore(const Espressione &espressione,
                                         const algebra::Razionale &x);

enum class Esito { VERA, FALSA, SENZAVALORE };

// Whether the inequality holds at x, decided exactly, also where square and
// cube roots of numbers that are neither squares nor cubes make its sides
// irrational (√3 > −3 holds): the sides narrowed in intervals and, where
// they may be equal, compared as q·√r. Nothing where neither decides: two
// equal irrational sides of no such form.
std::optional<Esito> vale(const Disequazione &disequazione, const algebra::Razionale &x);

// Why an inequality has no value at x, at the first node in the order typed
// that has none: a divisor that is 0, the radicand of a square root below 0
// (its value, when it is rational), 0 raised to 0 (the base). A cube root
// always has a value.
struct Senzavalore {
    enum Tipo { DENOMINATORE, RADICANDO, ZEROALLAZERO } tipo = DENOMINATORE;
    const Espressione *dove = nullptr;
    std::optional<algebra::Razionale> valore;
};
std::optional<Senzavalore> senzavalore(const Disequazione &disequazione,
                                       const algebra::Razionale &x);

// The tree with every x replaced by the number, as a class writes it in a
// check: a negative number or a fraction between round brackets where an
// operator binds to it ((−1)², 2·(1/2)), the juxtaposed products that the
// number joins written with '·' (x(x − 2) becomes 3·(3 − 2), not 3(3 − 2)).
Espressione conx(const Espressione &espressione, const algebra::Razionale &x);
Disequazione conx(const Disequazione &disequazione, const algebra::Razionale &x);

} // namespace riscritture
