// The working of a system, as a class writes it: each inequality solved in
// turn with its own working and its set named S₁, S₂…, then a chart with one
// row per set and the intersection on the last, and the solution set last.
#pragma once

#include "linguaggio.h"
#include "sistema.h"
#include "testiesatti.h"

#include <string>
#include <vector>

// The working of one inequality, solved as a polynomial or as a fraction:
// its heading first and its set last. The α are named as among the chart's
// roots, or as in `alfa`.
std::vector<std::string> svolgimentodi(const linguaggio::Disequazione &disequazione,
                                       const sistema::Parte &parte, int colonne, bool unicode);
std::vector<std::string> svolgimentodi(const linguaggio::Disequazione &disequazione,
                                       const sistema::Parte &parte, int colonne, bool unicode,
                                       const Alfa &alfa);

// Line by line (an empty string for a blank line), for a system of two or
// more inequalities each solved (esito risolta), in the order of
// sistema.parti; the text wrapped and the chart drawn in `colonne` columns.
// UTF-8 with `unicode`, else plain ASCII.
std::vector<std::string> svolgimentosistema(const linguaggio::Sistema &sistema,
                                            const std::vector<sistema::Parte> &parti,
                                            const sistema::Risoluzione &risoluzione, int colonne,
                                            bool unicode);
