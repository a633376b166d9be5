// The working of an irrational inequality, as a class writes it: the
// radical isolated, the conditions of existence solved, the systems that
// replace the inequality named and each solved with the working of a
// system, their union with a chart, and the solution set last.
#pragma once

#include "linguaggio.h"
#include "radicali.h"
#include "sistema.h"

#include <string>
#include <vector>

// What was solved for the working: each condition of existence and their
// intersection, each system's inequalities and the union of the systems.
struct RadicaleRisolto {
    std::vector<sistema::Parte> esistenza;
    sistema::Risoluzione condizioni;
    std::vector<std::vector<sistema::Parte>> sistemi;
    sistema::Unione unione;
};

// Line by line (an empty string for a blank line), for the typed
// inequality `tipata` and its systems; the text wrapped and the charts
// drawn in `colonne` columns. UTF-8 with `unicode`, else plain ASCII.
std::vector<std::string> svolgimentoradicali(const linguaggio::Disequazione &tipata,
                                             const riscritture::Radicale &radicale,
                                             const RadicaleRisolto &risolto, int colonne,
                                             bool unicode);
