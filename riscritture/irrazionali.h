// An inequality whose coefficients hold one square root, √2·x − 1 ≥ 0 or
// x² − (1 + √2)x + √2 < 0, reduced to left − right over the numbers
// p + q√d (algebra/quadratico.h). Read only where the rational reduction
// refuses an irrational root.
#pragma once

#include "alberi.h"
#include "quadratico.h"

#include <variant>

namespace riscritture {

struct Irrazionale {
    // The one root of the line, √d; the coefficients of left − right from
    // x⁰ up, at most three, with no leading zero.
    algebra::Intero d;
    algebra::PolinomioQuadratico polinomio;
};

using RiduzioneIrrazionale = std::variant<Irrazionale, Errore>;

// Refused: the unknown under a root or in a denominator, two different
// square roots (√2 and √3), a cube root that is not rational, a double
// radical that does not simplify in the line's numbers, degree above 2.
RiduzioneIrrazionale riduciirrazionale(const Disequazione &disequazione);

} // namespace riscritture
