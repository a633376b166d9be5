// The working of an irrational inequality, as a class writes it: the
// radical isolated, the conditions of existence solved, the systems that
// replace the inequality named and each solved with the working of a
// system, their union with a chart, and the solution set last.
#pragma once

#include "linguaggio.h"
#include "radicalerisolto.h"
#include "sistema.h"

#include <string>
#include <vector>

// Line by line (an empty string for a blank line), for the typed
// inequality `tipata` and its systems; the text wrapped and the charts
// drawn in `colonne` columns. UTF-8 with `unicode`, else plain ASCII.
std::vector<std::string> svolgimentoradicali(const linguaggio::Disequazione &tipata,
                                             const riscritture::Radicale &radicale,
                                             const esercizi::RadicaleRisolto &risolto, int colonne,
                                             bool unicode);
