// The lines of a working about factors: a factorisation written out, how
// each factor's roots are found, and where it is positive.
#pragma once

#include "fattorizzazione.h"
#include "polinomiale.h"
#include "testiesatti.h"

#include <string>
#include <vector>

// costante · the product of the factors, as written after "P(x) =".
std::string testoprodotto(const algebra::Fattorizzazione &f, bool unicode);

// "Il fattore numerico −2 è negativo: cambia il segno", for a factorisation
// whose constant is negative (the caller says of what). UTF-8 with `unicode`.
std::string costantenegativa(const algebra::Fattorizzazione &f, bool unicode);

// A factor's study, in UTF-8: of degree 3 or more, how its real roots are
// found (xⁿ = k, the substitution t = xⁿ, bisection for α) or that it has
// none; then where the factor raised to its power is positive:
// "x² − 3 > 0  per x < −√3 ∨ x > √3  (Δ = 12)". The α are named as in `alfa`.
std::vector<std::string> studiofattore(const polinomiale::RigaSchema &riga, const Alfa &alfa);
