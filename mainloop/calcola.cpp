/*
 * Solves one inequality from float coefficients and writes its solution set.
 */
#include "mainloop.h"

#include "risposta.h"
#include "solver.h"

void calcola(float a, float b, float c, algebra::Verso verso) {
    scriviinsieme(risolvi(a, b, c, verso));
}
