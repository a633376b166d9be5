// The lines of a working about factors: a factorisation written out, and
// where each factor is positive.
#pragma once

#include "fattorizzazione.h"
#include "polinomiale.h"

#include <string>

// costante · the product of the factors, as written after "P(x) =".
std::string testoprodotto(const algebra::Fattorizzazione &f, bool unicode);

// "Il fattore numerico −2 è negativo: cambia il segno", for a factorisation
// whose constant is negative (the caller says of what). UTF-8 with `unicode`.
std::string costantenegativa(const algebra::Fattorizzazione &f, bool unicode);

// Where a factor raised to its power is positive, from its own study:
// "x² − 3 > 0  per x < −√3 ∨ x > √3  (Δ = 12)". UTF-8 with `unicode`.
std::string dovepositivo(const polinomiale::RigaSchema &riga, bool unicode);
