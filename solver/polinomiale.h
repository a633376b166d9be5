// A typed inequality solved exactly, from its reduced polynomial
// P = left − right and the relation P (verso) 0: the values a class writes
// on the board, nothing written. scrittura/ writes the working from them.
//
// Degree 0, 1 and 2 are the quadratic of esatto.h with integer coefficients;
// above 2 the polynomial is factored over the rationals as far as that is
// cheap, the real roots of each factor isolated exactly and named, and the
// sign chart built factor by factor: every polynomial is solved.
#pragma once

#include "esatto.h"
#include "fattorizzazione.h"
#include "polinomio.h"
#include "radici.h"
#include "reale.h"
#include "verso.h"

#include <vector>

namespace polinomiale {

// One row of the sign chart: a factor raised to its exponent.
struct RigaSchema {
    algebra::Fattore fattore;
    // The factor's own distinct real roots, increasing, and its sign on
    // each stretch between them: radici.size() + 1 entries, left to right.
    std::vector<algebra::Reale> radici;
    std::vector<esatto::Segno> segnipropri;
    // Degree 1 or 2: the factor's own study (coefficients as integers): its
    // roots, its discriminant, where it is positive.
    esatto::Soluzione studio;
    // Degree 3 or more: how its real roots were found and named.
    algebra::Radicireali ricerca;
    // The sign of fattore^esponente (even powers are never negative): 2n + 1
    // entries for the n roots of the chart, the stretch before root 0, root
    // 0, the stretch before root 1, …, the stretch after the last root.
    std::vector<esatto::Segno> segni;
};

struct Schema {
    // The distinct real roots of every factor, in increasing order.
    std::vector<algebra::Reale> radici;
    std::vector<RigaSchema> righe;
    // The constant factor, whose sign is folded into the product's.
    algebra::Razionale costante = 1;
    // The polynomial's sign, the constant's sign folded in: 2n + 1 entries as
    // in RigaSchema.
    std::vector<esatto::Segno> prodotto;
    std::vector<esatto::Intervallo> insieme;
};

struct Risoluzione {
    // P as reduced and the relation.
    algebra::Polinomio polinomio;
    algebra::Verso verso = algebra::MAGGIORE;
    int grado = -1; // of P; -1 for the zero polynomial
    // The positive least common denominator of P's coefficients, and
    // denominatore · P, with integer coefficients: the same signs.
    algebra::Intero denominatore = 1;
    algebra::Polinomio intero;
    // grado ≤ 2: the quadratic (or linear, or constant) solved from intero's
    // coefficients.
    esatto::Soluzione quadratica;
    // grado ≥ 3: intero factored, and its chart. grado 2 without the
    // constant term: the trinomial as solved (a > 0, quadratica's a, b, c)
    // with x collected, x the first factor, and its chart, whose set is the
    // same.
    algebra::Fattorizzazione fattorizzazione;
    Schema schema;
    // The solution set.
    std::vector<esatto::Intervallo> insieme;
};

// P (verso) 0. The typed factors, when P is their product times a constant
// (what stands on one side of `prodotto (verso) 0`), are factored one by one,
// as a class factors each of them, rather than P from scratch.
Risoluzione risolvipolinomio(const algebra::Polinomio &polinomio, algebra::Verso verso,
                             const std::vector<algebra::Fattore> &tipati = {});

// A polynomial factored, from its typed factors when they are given (see
// risolvipolinomio).
algebra::Fattorizzazione scomponi(const algebra::Polinomio &p,
                                  const std::vector<algebra::Fattore> &tipati = {});

// The chart of costante · the product of `fattori`: its columns the
// factors' real roots and the points `altri`; its set left empty.
Schema schemadelprodotto(const std::vector<algebra::Fattore> &fattori,
                         const algebra::Razionale &costante,
                         const std::vector<algebra::Reale> &altri = {});

} // namespace polinomiale
