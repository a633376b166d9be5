// Typed inequalities, read into trees, reduced and solved to their sets:
// the one path from a tree to a value, for the lines typed and for the
// systems a method builds in their place.
#pragma once

#include "linguaggio.h"
#include "sistema.h"

#include <variant>
#include <vector>

namespace esercizi {

using sistema::Parte;

using Parti = std::variant<std::vector<Parte>, linguaggio::Errore>;

// Each inequality reduced (a side shared by two, as in a double inequality,
// once) and solved, as a polynomial or, with the unknown in a denominator,
// as a fraction; or the first refusal of the reduction.
Parti risolvidisequazioni(const std::vector<linguaggio::Disequazione> &disequazioni);

} // namespace esercizi
