// Making the leading coefficient positive and finding the solution set, as
// values: nothing here writes; mainloop/ writes the lines from them.
#pragma once

#include "verso.h"

// Multiplies the inequality by -1: flips the sign of the three coefficients
// and mirrors the relation.
void invertisegni(float &a, float &b, float &c, algebra::Verso &verso);

// What the single-precision path finds for a x^2 + b x + c (verso) 0.
enum Verdetto {
    COEFFICIENTEAZERO, // a is 0: not a second-degree inequality
    NESSUNVERDETTO,    // no test holds (a not-a-number, or no relation)
    INSIEMEVUOTO,
    TUTTIIREALI,
    TUTTITRANNE, // every x but `x` (discriminant 0, >)
    SOLOUNPUNTO, // `x` alone (discriminant 0, <=)
    DUERADICI,   // two roots: outside or between `lo` and `hi`, by `verso`
};

struct Risultato {
    Verdetto verdetto = NESSUNVERDETTO;
    // The discriminant, as rounded; 0 when a is 0.
    float delta = 0;
    // TUTTITRANNE, SOLOUNPUNTO: the repeated root.
    float x = 0;
    // DUERADICI: the smaller root first, unless one is not a number, when
    // they stay in the order they were found.
    float lo = 0;
    float hi = 0;
    algebra::Verso verso = algebra::MAGGIORE;
};

// The solution set of a x^2 + b x + c (verso) 0 for a >= 0.
Risultato risolvi(float a, float b, float c, algebra::Verso verso);
