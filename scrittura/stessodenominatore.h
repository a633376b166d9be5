// The lines of a working that bring a sum of fractions to one denominator:
// everything carried to the left, each denominator factored, the common
// denominator, each numerator times what its denominator lacks, the
// numerator multiplied out and reduced.
#pragma once

#include "denominatorecomune.h"
#include "verso.h"

#include <string>
#include <vector>

// In UTF-8, one step a line, each inequality with 0 on the right; the last
// is the numerator reduced over the common denominator.
std::vector<std::string> stessodenominatore(const riscritture::DenominatoreComune &d,
                                            algebra::Verso verso);
