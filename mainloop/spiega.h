// The working of a calculation, as a teacher writes it on the board: the
// associated equation, the discriminant, the exact roots, a picture of the
// solution on a number line and the exact solution set.
#pragma once

#include "esatto.h"

#include <string>
#include <vector>

// The picture on a number line, not to scale, in at most `colonne` columns
// (at least 31): the labels of the roots (on two rows when they would touch;
// x1 and x2 when one is longer than the line), the sign of the trinomial on
// each stretch with 0 at each root, and the line, drawn heavy where x
// belongs to the set, with each root marked as it belongs to it or not.
// Lines in UTF-8 (plain ASCII without `unicode`), without trailing blanks.
std::vector<std::string> disegno(const esatto::Soluzione &soluzione, int colonne, bool unicode);

// The whole working, line by line (an empty string for a blank line), from
// the heading to the solution set; the picture in `colonne` columns.
std::vector<std::string> svolgimento(const esatto::Soluzione &soluzione, int colonne, bool unicode);

// Writes the working for the coefficients as typed and the relation chosen
// (before any change of sign), in the console's width and signs.
void spiega(const char *ta, const char *tb, const char *tc, int verso);
