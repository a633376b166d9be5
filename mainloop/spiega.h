// The working written on the console (--spiega).
#pragma once

#include "esatto.h"
#include "svolgimento.h"

// Writes the working of the solution, in the console's width and signs,
// with what it says of the answer above.
void spiega(const esatto::Soluzione &soluzione, Avviso avviso = NESSUNAVVISO);
