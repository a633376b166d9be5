// The working of an inequality with absolute values, as a class writes it:
// by the rule, |A| < k as −k < A < k and |A| > k as A < −k ∨ A > k, the
// special cases of k ≤ 0 said plainly; in general the sign of each
// argument and its chart, then each case named and solved as a system with
// its own working, and the union of the cases' sets with a chart.
#pragma once

#include "assoluti.h"
#include "linguaggio.h"

#include <string>
#include <vector>

// Line by line (an empty string for a blank line), the solution set last;
// the text wrapped and the charts drawn in `colonne` columns; UTF-8 with
// `unicode`, else plain ASCII. `segni` is read in the general case only.
std::vector<std::string> svolgimentoassoluti(const linguaggio::Disequazione &disequazione,
                                             const esercizi::Assoluti &assoluti,
                                             const esercizi::Segni &segni, int colonne,
                                             bool unicode);
