// The main loop and the screens that frame every calculation.
#pragma once

#include "verso.h"

// Runs one calculation after another, on the console set up by
// consolestart(), until the user declines another; ends with the end screen
// and gives the exit status: 0, or 1 when the input ended before a relation
// was chosen. With `svolgimento`, each calculation is followed by its
// working (--spiega).
int calcoli(bool svolgimento = false);

// Solves a x^2 + b x + c (verso) 0 for a >= 0 and writes its solution set,
// or the message that a is 0.
void calcola(float a, float b, float c, algebra::Verso verso);

// Clears the screen and writes the coloured header.
void primariga();

// Clears the screen, writes the closing words and leaves them up for 2.5 s;
// then gives the console back with its own colours, the cursor on a new line.
void ultimariga();
