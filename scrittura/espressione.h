// An inequality of the typed language written back as text: the brackets
// as typed, products by juxtaposition where they were, spaces around + − and
// the relation (3x² − 2 > x(x − 1)). Reading the text again gives the same
// tree.
#pragma once

#include "linguaggio.h"

#include <string>

namespace scrittura {

// With `unicode` in UTF-8 (−, ·, ², ≥), else in ASCII (-, *, ^2, >=).
std::string testoespressione(const linguaggio::Espressione &espressione, bool unicode);
std::string testodisequazione(const linguaggio::Disequazione &disequazione, bool unicode);

// How a line that may surprise was read, in UTF-8: "1/2x letto come
// (1/2)·x: per 1/(2x) servono le parentesi", "|3|x| − 5| letto come
// |3·|x| − 5|: per |3|·x·| − 5| servono i segni ·".
std::string testoletturadubbia(const linguaggio::LetturaDubbia &lettura);

} // namespace scrittura
