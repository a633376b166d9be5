// The working of an inequality whose coefficients hold a square root, as a
// class writes it: the normal form with its coefficients p + q√d, a made
// positive, Δ and the roots by the formula, the sign of the trinomial (or
// of the binomial), the chart and the set.
#pragma once

#include "irrazionale.h"
#include "linguaggio.h"

#include <string>
#include <vector>

// Line by line (an empty string for a blank line); text wrapped and chart
// drawn in `colonne` columns; UTF-8 with `unicode`, else plain ASCII.
std::vector<std::string> svolgimentoirrazionale(const linguaggio::Disequazione &disequazione,
                                                const irrazionale::Risoluzione &risoluzione,
                                                int colonne, bool unicode);

// p + q√d as a class writes it: 3, −2√3, 1 + √2, √3/2, 1/2 − 3√2/4.
std::string testoquadratico(const algebra::Quadratico &x, const algebra::Intero &d);

// P over p + q√d: x² − 2√3x + 3, x² − (1 + √2)x + √2, (√3/2)x − 1.
std::string testopolinomioquadratico(const algebra::PolinomioQuadratico &p,
                                     const algebra::Intero &d);
