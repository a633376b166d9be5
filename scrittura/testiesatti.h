// Texts of the exact values, in the program's notation. With `unicode` the
// signs are −, √, ∞, ∪, ∅ (UTF-8); otherwise plain ASCII that a computer
// algebra system reads as written: -2, 5/2, (-1-sqrt(5))/2, sqrt(2),
// -sqrt(2), 3*sqrt(2)/2.
#pragma once

#include "decimale.h"
#include "esatto.h"
#include "reale.h"

#include <cstddef>
#include <string>
#include <vector>

std::string testodecimale(const algebra::Decimale &x, bool unicode);
std::string testoreale(const algebra::Reale &x, bool unicode);

// "S = ..." with ( ) [ ] and " ; " between the ends, -oo / +oo, " U "
// (∪) between stretches, {x} for a single point, ∅ ({} in ASCII) for the
// empty set, (-oo ; +oo) for every real number.
std::string testoinsieme(const std::vector<esatto::Intervallo> &insieme, bool unicode);

// The name of the set of a system's inequality number `numero` (from 1):
// S₁, S₂… (S1, S2… in ASCII).
std::string nomeinsieme(std::size_t numero, bool unicode);
