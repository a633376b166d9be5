// The working written on the console (--spiega).
#pragma once

#include "esatto.h"

// Writes the working of the solution, in the console's width and signs.
void spiega(const esatto::Soluzione &soluzione);
