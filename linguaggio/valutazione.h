// A typed inequality at one rational value of x, exactly, on its syntax
// tree: what a class does by hand to check a value, and the text it writes
// to show it (x replaced by the value).
#pragma once

#include "linguaggio.h"
#include "numeri.h"

#include <optional>

namespace linguaggio {

// The value of the expression at x; nothing where a divisor is 0 or 0 is
// raised to 0.
std::optional<algebra::Razionale> valore(const Espressione &espressione,
                                         const algebra::Razionale &x);

enum class Esito { VERA, FALSA, SENZAVALORE };

// Whether the inequality holds at x.
Esito vale(const Disequazione &disequazione, const algebra::Razionale &x);

// The tree with every x replaced by the number, as a class writes it in a
// check: a negative number or a fraction between round brackets where an
// operator binds to it ((−1)², 2·(1/2)), the juxtaposed products that the
// number joins written with '·' (x(x − 2) becomes 3·(3 − 2), not 3(3 − 2)).
Espressione conx(const Espressione &espressione, const algebra::Razionale &x);
Disequazione conx(const Disequazione &disequazione, const algebra::Razionale &x);

} // namespace linguaggio
