// A typed inequality solved exactly, from its reduced polynomial
// P = left − right and the relation P (verso) 0: the values a class writes
// on the board, nothing written. scrittura/ writes the working from them.
//
// Degree 0, 1 and 2 are the quadratic of esatto.h with integer coefficients;
// above 2 the polynomial is factored over the rationals and the sign chart
// built factor by factor.
#pragma once

#include "esatto.h"
#include "fattorizzazione.h"
#include "polinomio.h"
#include "reale.h"
#include "verso.h"

#include <vector>

namespace polinomiale {

// One row of the sign chart: a factor raised to its exponent.
struct RigaSchema {
    algebra::Fattore fattore;
    // The factor's own study (degree 1 or 2, coefficients as integers): its
    // roots, its discriminant, where it is positive.
    esatto::Soluzione studio;
    // The sign of fattore^esponente (even powers are never negative): 2n + 1
    // entries for the n roots of the chart, the stretch before root 0, root
    // 0, the stretch before root 1, …, the stretch after the last root.
    std::vector<esatto::Segno> segni;
};

struct Schema {
    // The distinct real roots of every factor, in increasing order.
    std::vector<algebra::Reale> radici;
    std::vector<RigaSchema> righe;
    // The polynomial's sign, the constant's sign folded in: 2n + 1 entries as
    // in RigaSchema.
    std::vector<esatto::Segno> prodotto;
    std::vector<esatto::Intervallo> insieme;
};

enum class Esito {
    risolta,
    nonscomposto,          // a factor of degree 3 or more without rational factors of degree ≤ 2
    gradoeccessivo,        // beyond algebra::gradomassimofattorizzabile
    coefficientieccessivi, // coefficients too large to look for their divisors
    ricercaeccessiva,      // too many candidate roots or factors to try
};

struct Risoluzione {
    Esito esito = Esito::risolta;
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
    // grado ≥ 3: intero factored, and its chart.
    algebra::Fattorizzazione fattorizzazione;
    Schema schema;
    // Esito::nonscomposto: the factor that does not break.
    algebra::Fattore nonscomposto;
    // The solution set when esito is risolta.
    std::vector<esatto::Intervallo> insieme;
};

Risoluzione risolvipolinomio(const algebra::Polinomio &polinomio, algebra::Verso verso);

// A polynomial with integer coefficients factored into factors of degree
// ≤ 2 (esito risolta), or why it was not.
struct Scomposta {
    Esito esito = Esito::risolta;
    algebra::Fattorizzazione fattorizzazione;
    algebra::Fattore nonscomposto; // Esito::nonscomposto: the factor that does not break
};
Scomposta scomponi(const algebra::Polinomio &intero);

// The chart of costante · the product of `fattori` (each of degree 1 or 2):
// its columns the factors' roots and the points `altri`; its set left empty.
Schema schemadelprodotto(const std::vector<algebra::Fattore> &fattori,
                         const algebra::Razionale &costante,
                         const std::vector<algebra::Reale> &altri = {});

} // namespace polinomiale
