// The program's own lines: the inequality and its solution set, as the
// program always has written them.
#pragma once

#include "solver.h"
#include "verso.h"

#include <ostream>

// Writes the inequality as it stands, on a line of its own.
void visualizzadisequazione(float a, float b, float c, algebra::Verso verso);

// Writes the solution set the single-precision path found, or the message
// that a is 0.
void scriviinsieme(const Risultato &risultato);

// A number as the program writes it: as the stream's default formatting
// writes a float, except that every not-a-number is written -nan. All of
// them come from invalid operations, whose result x86 gives with the sign
// bit set and glibc writes -nan; other processors and C libraries would
// write nan.
struct Numero {
    float valore;
};
std::ostream &operator<<(std::ostream &out, Numero numero);
