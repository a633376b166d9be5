// The factoring of a polynomial written as a class writes it on the board:
// "Si scompone in fattori:", each step on its own line with its method
// named (Ruffini's table drawn whole), and last the polynomial equal to
// the product of its factors.
#pragma once

#include "fattorizzazione.h"
#include "polinomio.h"
#include "scomposizione.h"

#include <string>
#include <vector>

// The lines, laid out in `colonne` columns: the text wrapped, the tables
// never. UTF-8 with `unicode`, else ASCII. A single step that writes the
// last line itself names its method in the heading instead: "Si scompone
// in fattori (raccoglimento totale):".
std::vector<std::string> testoscomposizione(const algebra::Polinomio &p,
                                            const std::vector<algebra::Passo> &passi,
                                            const algebra::Fattorizzazione &f, int colonne,
                                            bool unicode);

// The method's name, as written in the middle of a sentence.
std::string nomemetodo(const algebra::Passo &passo);
