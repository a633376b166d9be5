// The working of a typed inequality, as a class writes it: the inequality as
// read, its normal form P(x) (relation) 0, cleared of fractions, then the
// quadratic's working (without Δ when b or c is 0: svolgimentoincompleta.h),
// or the factors, each one's sign and the sign chart; the solution set last.
#pragma once

#include "linguaggio.h"
#include "polinomiale.h"
#include "testiesatti.h"

#include <string>
#include <vector>

// Line by line (an empty string for a blank line); the chart in `colonne`
// columns. The α are named as in `alfa`, by default as among the chart's
// roots.
std::vector<std::string> svolgimentotipato(const linguaggio::Disequazione &disequazione,
                                           const polinomiale::Risoluzione &risoluzione, int colonne,
                                           bool unicode);
std::vector<std::string> svolgimentotipato(const linguaggio::Disequazione &disequazione,
                                           const polinomiale::Risoluzione &risoluzione, int colonne,
                                           bool unicode, const Alfa &alfa);
