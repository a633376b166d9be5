// The working of a calculation, as a teacher writes it on the board: the
// associated equation, the discriminant, the exact roots with every
// simplification, the rule of the trinomial's sign and the answer, the
// picture of the solution on a number line and the exact solution set.
#pragma once

#include "esatto.h"
#include "testiesatti.h"

#include <string>
#include <vector>

// What the working says of the program's own six-digit answer above it.
enum Avviso {
    NESSUNAVVISO,    // the same set, or none shown
    RISPOSTADIVERSA, // a different set
    AZEROSOPRA,      // a read as 0 above, while it is not
};

// The whole working, line by line (an empty string for a blank line), from
// the heading to the solution set; the text wrapped and the picture drawn
// in `colonne` columns. UTF-8 with `unicode`, else plain ASCII.
std::vector<std::string> svolgimento(const esatto::Soluzione &soluzione, int colonne, bool unicode,
                                     Avviso avviso = NESSUNAVVISO);

// The set as inequalities, in UTF-8, after "per": "per x < −2 ∨ x > 2",
// "per −1 ≤ x ≤ 5/2", "per x ≠ 5/4", "per ogni x reale", "per nessun x
// reale". The α are named as in `alfa`.
std::string insiemeindisequazioni(const std::vector<esatto::Intervallo> &insieme,
                                  const Alfa &alfa = {});
