// An inequality with absolute values of the unknown taken to the systems a
// class solves in their place, as trees: by the rule for |A| ⋚ k, or, in
// general, one case per combination of the arguments' signs. Each system is
// then reduced and solved as any typed one; the answer is their union.
#pragma once

#include "alberi.h"
#include "numeri.h"

#include <cstddef>
#include <variant>
#include <vector>

namespace riscritture {

// Beyond this, the 2ⁿ cases are refused: no exercise has more.
constexpr std::size_t MASSIMIASSOLUTI = 4;

// Whether an absolute value of an expression with the unknown stands in the
// inequality: only those make cases (|−3| is a number).
bool conassoluti(const Disequazione &disequazione);

enum class Forma {
    DENTRO,  // |A| < k or |A| ≤ k with k > 0: −k < A < k
    ZERO,    // |A| ≤ 0: only where A = 0, the system of A ≥ 0 and A ≤ 0
    FUORI,   // |A| > k or |A| ≥ k with k > 0: A < −k ∨ A > k
    DIVERSO, // |A| > 0: where A ≠ 0, A < 0 ∨ A > 0
    MAI,     // |A| < k with k ≤ 0, |A| ≤ k with k < 0: no x
    SEMPRE, // |A| ≥ k with k ≤ 0, |A| > k with k < 0: every x where A exists, A ≥ 0 ∨ A < 0
    CASI,   // the general case, by the arguments' signs
};

struct Casi {
    Forma forma = Forma::CASI;
    // The arguments of the absolute values of the unknown, as typed, the
    // innermost first (in a forma of the rule, the one argument).
    std::vector<Espressione> argomenti;
    // The rule's forms: the inequality as |A| `verso` k, and k.
    algebra::Verso verso = algebra::MINORE;
    algebra::Razionale k = 0;
    // The systems whose union is the set. The rule's: its systems (DENTRO's
    // one, the two halves of −k < A < k, a double inequality). CASI: one per
    // combination of signs, the first argument's sign changing slowest, all
    // non-negative first: the condition on each argument, in the order of
    // `argomenti` (A ≥ 0 or A < 0, the inner absolute values in A already
    // replaced), then the inequality with each |A| replaced.
    std::vector<std::vector<Disequazione>> sistemi;
    // CASI: for each system, what replaces each absolute value, (A) or −(A).
    std::vector<std::vector<Espressione>> sostituti;
};

using LetturaCasi = std::variant<Casi, Errore>;

// The systems of an inequality for which conassoluti holds; refused beyond
// MASSIMIASSOLUTI absolute values, at the first one too many.
LetturaCasi casiassoluti(const Disequazione &disequazione);

} // namespace riscritture
