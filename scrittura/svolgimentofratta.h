// The working of a typed fraction, as a class writes it: the inequality as
// read, the conditions of existence, a sum of fractions brought to the
// least common denominator step by step (stessodenominatore.h), N/D
// (relation) 0, where each factor of N and of D is positive, the sign chart
// with the values left out marked and named, and the solution set last.
#pragma once

#include "fratta.h"
#include "linguaggio.h"
#include "testiesatti.h"

#include <string>
#include <vector>

// Line by line (an empty string for a blank line); the text wrapped and the
// chart drawn in `colonne` columns. UTF-8 with `unicode`, else plain ASCII.
// The α are named as in `alfa`, by default as among the chart's roots.
std::vector<std::string> svolgimentofratta(const linguaggio::Disequazione &disequazione,
                                           const fratta::Risoluzione &risoluzione, int colonne,
                                           bool unicode);
std::vector<std::string> svolgimentofratta(const linguaggio::Disequazione &disequazione,
                                           const fratta::Risoluzione &risoluzione, int colonne,
                                           bool unicode, const Alfa &alfa);
