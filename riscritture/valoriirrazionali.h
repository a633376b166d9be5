// Inside the room: the value of a tree at a rational x where square and cube
// roots of numbers that are neither squares nor cubes make it irrational.
// Each node is an interval of rationals that holds its value, the roots
// narrowed to 2^-precisione on integers; and, where the tree allows it, the
// exact value as q·√r, which tells two equal irrational sides from two
// close ones.
#pragma once

#include "alberi.h"
#include "numeri.h"

#include <optional>

namespace riscritture {

// What an interval of a node says: its value lies in [basso, alto]; the
// node has no value (a divisor, or a radicand of a square root, wholly on
// 0 or below it); or that is not known at this precision (an interval that
// holds 0 where 0 matters).
struct Stima {
    enum Esito { VALE, NONESISTE, INCERTO } esito = VALE;
    algebra::Razionale basso;
    algebra::Razionale alto;
};

Stima stima(const Espressione &espressione, const algebra::Razionale &x, unsigned precisione);

// q·√r, r a positive integer.
struct Monomio {
    algebra::Razionale q;
    algebra::Intero r;
};

// The value as q·√r where every sum adds terms of one r; nothing otherwise,
// or where a divisor is 0.
std::optional<Monomio> monomio(const Espressione &espressione, const algebra::Razionale &x);

// The sign of q₁√r₁ − q₂√r₂.
int confrontamonomi(const Monomio &a, const Monomio &b);

// The root of index `indice` of a rational, when it is rational; nothing
// where it is not, or where it is not real (an even root of a negative).
std::optional<algebra::Razionale> radicerazionale(const algebra::Razionale &sotto, unsigned indice);

} // namespace riscritture
