// An inequality with one radical of the unknown turned, on its syntax tree,
// into what a class solves instead: the conditions of existence and the
// systems of rational inequalities whose union is its set. Nothing is solved
// and nothing is written here.
#pragma once

#include "alberi.h"
#include "numeri.h"

#include <variant>
#include <vector>

namespace riscritture {

enum class FormaRadicale {
    MAGGIORE, // √A > B, √A ≥ B: two systems, B < 0 and B ≥ 0
    MINORE,   // √A < B, √A ≤ B: one system
    DUE,      // √A ⋚ √B: squared within both conditions of existence
    CUBICA,   // ∛A ⋚ B (or ∛B): cubed, no condition of existence
};

struct Radicale {
    // The steps from the typed inequality to the form √A ⋚ B, each an
    // inequality with the same solutions: the radical brought to the left
    // (the relation turned), the other terms moved to the right, then the
    // whole divided by the radical's constant coefficient (the relation
    // turned when it is negative). The flags below tell which steps were
    // taken; each `dopo…` is the inequality after its step.
    Disequazione dopogiro;
    Disequazione dopoisolamento;
    algebra::Razionale coefficiente = 1;
    // √A ⋚ B, ∛A ⋚ B or √A ⋚ k₂√B (k₂ after dividing by k₁).
    Disequazione canonica;
    algebra::Razionale coefficientedestro = 1;
    // Each radicand ≥ 0 (none for a cube root).
    std::vector<Disequazione> esistenza;
    // The systems whose union is the set: each a list of inequalities
    // without radicals of the unknown.
    std::vector<std::vector<Disequazione>> sistemi;
    FormaRadicale forma = FormaRadicale::MAGGIORE;
    bool girata = false;
    bool isolata = false;
    bool divisa = false;
};

using LetturaRadicale = std::variant<Radicale, Errore>;

// Whether the inequality holds a root whose radicand holds the unknown (a
// root of a number is a number, reduced as any other).
bool radicaleconincognita(const Disequazione &disequazione);

// The conditions and systems of an inequality with one radical of the
// unknown, or the refusal, by name, of a form whose method is not built
// here: two radicals not of the form √A ⋚ √B, a radical in a denominator,
// raised to a power, multiplied by the unknown, a root of a root with the
// unknown.
LetturaRadicale radicali(const Disequazione &disequazione);

} // namespace riscritture
