// Ruffini's table as a class draws it: the dividend's coefficients on the
// top row, the root on the left of the second with the products under the
// coefficients, a rule, then the quotient's coefficients and the remainder
// 0; a vertical rule after the root's column and one before the last.
#pragma once

#include "scomposizione.h"

#include <string>
#include <vector>

// The table's four lines, each whole (never wrapped) and within `colonne`
// columns: two blanks before each number, one where the table is too
// wide for two; nothing when it does not fit even so. UTF-8 (│ ─ ┼) with
// `unicode`, else ASCII (| - +).
std::vector<std::string> tabellaruffini(const algebra::TabellaRuffini &tabella, int colonne,
                                        bool unicode);
