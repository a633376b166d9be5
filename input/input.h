// Reading the three coefficients and choosing the relation.
#pragma once

#include <streambuf>

// Room for the typed text of one coefficient and its terminating zero.
constexpr int RIGA_MAX = 50;

// Asks for the coefficient named by `lettera` until the typed line holds only
// digits, minus signs and points, and returns its value.
float coefficiente(char lettera);
// The same, keeping the accepted line in `testo`: the number as typed, for
// the working, which reads it exactly rather than as a float.
float coefficiente(char lettera, char (&testo)[RIGA_MAX]);

// 0 when every character of `testo` may be part of a number, else 1 (and the
// message has been written).
int controllonumeri(const char *testo);

// Reads one line from `in` into `testo`, without its line end (LF or CR LF).
// A line of more than RIGA_MAX - 1 characters is dropped whole, up to and
// including its line end, and false is returned. At the end of input the text
// is what came before it, possibly nothing.
bool leggiriga(std::streambuf &in, char (&testo)[RIGA_MAX]);

// Shows the menu of relations and returns the code of the chosen one, 1 to 4;
// 0 when no key can come any more.
int sceltasegno();
