// The working of a calculation, as a teacher writes it on the board: the
// associated equation, the discriminant, the exact roots, the picture of the
// solution on a number line and the exact solution set.
#pragma once

#include "esatto.h"

#include <string>
#include <vector>

// The whole working, line by line (an empty string for a blank line), from
// the heading to the solution set; the picture in `colonne` columns.
std::vector<std::string> svolgimento(const esatto::Soluzione &soluzione, int colonne, bool unicode);
