// Making the leading coefficient positive, writing the inequality, and
// writing its solution set.
#pragma once

// Multiplies the inequality by -1: flips the sign of the three coefficients
// and mirrors the relation (1 <-> 2, 3 <-> 4).
void invertisegni(float &a, float &b, float &c, int &verso);

// Writes the inequality as it stands, on a line of its own.
void visualizzadisequazione(float a, float b, float c, int verso);

// The discriminant b^2 - 4ac: b^2 rounded to single precision, the product
// 4ac kept exact, the difference rounded to single precision.
float discriminante(float a, float b, float c);

// Writes the solution set of a x^2 + b x + c (verso) 0 for a >= 0, or the
// message that a is 0.
void calcola(float a, float b, float c, int verso);
