// The sign chart of a solution on a number line: one row per factor (or per
// inequality of a system), and the line with the set drawn.
#pragma once

#include "esatto.h"
#include "fratta.h"
#include "polinomiale.h"
#include "reale.h"
#include "sistema.h"
#include "testiesatti.h"

#include <string>
#include <vector>

// A row of the chart: its name (empty: no label column) and its sign at
// the 2n + 1 places of n roots: the stretch before root 0, root 0, …, the
// stretch after the last root.
struct RigaSegni {
    std::string etichetta;
    std::vector<esatto::Segno> segni;
};

// The chart on a number line, not to scale, in at most `colonne` columns
// (at least 31 beside the labels): the labels of the roots above, never
// touching (on two rows, taking turns, when two would touch; else x₁, x₂…,
// x1, x2… in ASCII, with their values in a legend above), the
// rows' names on the left, each row's sign on each stretch with 0 at its
// own roots and a bar at the others, and the line, drawn heavy where x
// belongs to the set, with each root marked as it belongs to it or not.
// When the names leave too little of the line, the rows but the last are
// named f1, f2… and the chart starts with a legend (f1 = …).
// Lines in UTF-8 (plain ASCII without `unicode`), without trailing blanks.
// The roots marked in `esclusi` (when given) are values where the last
// row does not exist: they show × (# in ASCII) on that row and on the line.
// The α are named as in `alfa`.
std::vector<std::string> disegno(const std::vector<algebra::Reale> &radici,
                                 const std::vector<RigaSegni> &righe,
                                 const std::vector<esatto::Intervallo> &insieme, int colonne,
                                 bool unicode, const std::vector<bool> &esclusi = {},
                                 const Alfa &alfa = {});

// The quadratic's picture: its one row, unnamed, and no legend of x₁ and
// x₂, which its working names.
std::vector<std::string> disegno(const esatto::Soluzione &soluzione, int colonne, bool unicode);

// A product's chart: one row per factor raised to its power, and the
// product's.
std::vector<std::string> disegno(const polinomiale::Schema &schema, int colonne, bool unicode,
                                 const Alfa &alfa = {});

// A fraction's chart: one row per factor of the numerator, then of the
// denominator, and the fraction's, × where it does not exist.
std::vector<std::string> disegno(const fratta::Risoluzione &fratta, int colonne, bool unicode,
                                 const Alfa &alfa = {});

// A system's chart: one row per inequality, S₁, S₂…, with its set drawn
// along it (● and ○ where it starts and ends), and last the line with the
// intersection, S.
std::vector<std::string> disegno(const sistema::Risoluzione &sistema, int colonne, bool unicode,
                                 const Alfa &alfa = {});

// The same with the rows named in `nomi`, the last row's name last: the
// systems of a union, I and II, whose inequalities are S₁, S₂… within each.
std::vector<std::string> disegno(const sistema::Risoluzione &sistema,
                                 const std::vector<std::string> &nomi, int colonne, bool unicode,
                                 const Alfa &alfa = {});
