// Whether the program's own six-digit answer is the exact solution set.
#pragma once

#include "esatto.h"
#include "solver.h"

// The set the single-precision path shows against the exact one: the same
// stretches, open or closed alike, with ends equal to the exact roots to
// within a unit of their sixth significant digit (fewer digits are not a
// different set). False when a is read as 0 but is not; true when the
// single-precision path shows no set or the message that a is 0 for a
// first-degree inequality.
bool stessoinsieme(const Risultato &risultato, const esatto::Soluzione &soluzione);
