// Texts of the exact values, in the program's notation. With `unicode` the
// signs are −, √, ∛, ∞, ∪, ∅, α (UTF-8); otherwise plain ASCII that a
// computer algebra system reads as written: -2, 5/2, (-1-sqrt(5))/2,
// sqrt(2), -sqrt(2), 3*sqrt(2)/2, 2^(1/3), sqrt((-1+sqrt(5))/2), alfa.
#pragma once

#include "decimale.h"
#include "esatto.h"
#include "reale.h"

#include <cstddef>
#include <string>
#include <vector>

// The most significant digits an α is written with.
constexpr int MASSIMECIFREALFA = 30;

// The roots an answer names α₁, α₂… (α when there is one): the roots of
// higher degree with no other name, distinct, in increasing order, and the
// digits that tell them apart (seven significant ones, up to
// MASSIMECIFREALFA where two are close).
struct Alfa {
    std::vector<algebra::Reale> radici;
    int cifre = 7;
};

// The α among these numbers added to `alfa`, which stays distinct and
// increasing, and its digits worked out again; throws
// algebra::Radicitroppovicine when two agree to MASSIMECIFREALFA digits.
void aggiungialfa(Alfa &alfa, const std::vector<algebra::Reale> &numeri);

// The α among the ends of a set.
Alfa alfadi(const std::vector<esatto::Intervallo> &insieme);

std::string testodecimale(const algebra::Decimale &x, bool unicode);

// An α is named by its place in `alfa` (α alone when it is not there).
std::string testoreale(const algebra::Reale &x, bool unicode, const Alfa &alfa = {});

// x to the digits that tell every α of `alfa` apart, at least seven
// significant ones, correctly rounded: 1.324718.
std::string decimalialfa(const algebra::Reale &x, const Alfa &alfa);

// The interval of those digits that holds x: "1.324717 e 1.324718".
std::string intervalloalfa(const algebra::Reale &x, const Alfa &alfa);

// "S = ..." with ( ) [ ] and " ; " between the ends, -oo / +oo, " U "
// (∪) between stretches, {x} for a single point, ∅ ({} in ASCII) for the
// empty set, (-oo ; +oo) for every real number; after it, each α among the
// ends with its value and its polynomial: ", α ≈ 1.324718 radice di
// x³ − x − 1". The α are numbered as in `alfa`, by default by the set's own.
std::string testoinsieme(const std::vector<esatto::Intervallo> &insieme, bool unicode);
std::string testoinsieme(const std::vector<esatto::Intervallo> &insieme, bool unicode,
                         const Alfa &alfa);

// An integer in UTF-8, with its minus sign: −12.
std::string testointero(const algebra::Intero &x);

// A rational in UTF-8, as a fraction: −3/4, 2.
std::string testorazionale(const algebra::Razionale &x);

// The name of the set of a system's inequality number `numero` (from 1):
// S₁, S₂… (S1, S2… in ASCII).
std::string nomeinsieme(std::size_t numero, bool unicode);

// The name of root number `numero` (from 1) of a chart: x₁, x₂… (x1, x2…
// in ASCII).
std::string nomeradice(std::size_t numero, bool unicode);
