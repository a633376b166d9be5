// The picture of a solution on a number line.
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
