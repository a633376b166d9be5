// A fraction N(x)/D(x) (relation) 0 solved exactly: the conditions of
// existence, N and D factored, the sign chart with a row for each factor of
// N and of D, and the set, from which every value that makes a typed
// denominator 0 is left out. Nothing written.
#pragma once

#include "esatto.h"
#include "fattorizzazione.h"
#include "polinomiale.h"
#include "polinomio.h"
#include "reale.h"
#include "verso.h"

#include <vector>

namespace fratta {

struct Risoluzione {
    algebra::Verso verso = algebra::MAGGIORE;
    // The typed divisors as positive multiples with integer coefficients,
    // each once, in the order typed.
    std::vector<algebra::Polinomio> condizioni;
    // Their real zeros, in increasing order: the values left out.
    std::vector<algebra::Reale> esclusi;
    // N and D as positive multiples with integer coefficients (D = 1 when
    // the denominators cancel), and factored.
    algebra::Polinomio numeratore;
    algebra::Polinomio denominatore;
    algebra::Fattorizzazione fattorinumeratore;
    algebra::Fattorizzazione fattoridenominatore;
    // Rows: N's factors, then D's; prodotto: the fraction's sign, where it
    // exists; its columns every root of N and D and every value left out.
    polinomiale::Schema schema;
    // For each column of the chart: a value left out.
    std::vector<bool> escluso;
    std::vector<esatto::Intervallo> insieme;
};

// N/D (verso) 0, N/D in lowest terms, with the typed divisors' polynomials.
Risoluzione risolvifratta(const algebra::Polinomio &numeratore,
                          const algebra::Polinomio &denominatore,
                          const std::vector<algebra::Polinomio> &divisori, algebra::Verso verso);

} // namespace fratta
