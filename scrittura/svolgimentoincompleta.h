// The working of a typed inequality of degree 2 without one of its terms,
// as a class solves it, without Δ: without the term in x, x² alone against
// a number (±√k, valori esterni o interni, or a square's sign); without the
// constant term, x collected and each factor's sign on a chart.
#pragma once

#include "polinomiale.h"

#include <string>
#include <vector>

// Whether `risoluzione` is of degree 2 with b = 0 or c = 0.
bool incompleta(const polinomiale::Risoluzione &risoluzione);

// The lines that follow the normal form cleared of fractions (an empty
// string for a blank line): the multiplication by −1 when a < 0, the steps,
// the chart in `colonne` columns and the solution set last. UTF-8 with
// `unicode`, else plain ASCII.
std::vector<std::string> svolgimentoincompleta(const polinomiale::Risoluzione &risoluzione,
                                               int colonne, bool unicode);
