// Texts of polynomials and factors as a class writes them: highest power
// first, no term with 0, no 1 before x, a fraction's denominator after the
// power, the powers as superscripts (x³ − 2x + 1/2, −x²/3 + 3x/2, (x + 2)²,
// x − 1), or in ASCII as the typed language reads them (x^3 - 2x + 1/2,
// -x^2/3 + 3x/2, (x + 2)^2).
#pragma once

#include "fattorizzazione.h"
#include "polinomio.h"

#include <string>

std::string testopolinomio(const algebra::Polinomio &p, bool unicode);

// How many terms p has: its coefficients that are not 0.
int termini(const algebra::Polinomio &p);

// The factor raised to its exponent: in brackets when it has two terms or
// more and is raised, or when `prodotto` (it stands beside others).
std::string testofattore(const algebra::Fattore &fattore, bool unicode, bool prodotto);
