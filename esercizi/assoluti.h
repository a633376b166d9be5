// An inequality with absolute values of the unknown solved as a class
// solves it: the systems of its rule or of its cases (casiassoluti.h), each
// reduced and solved as a typed system, and the union of their sets.
#pragma once

#include "casiassoluti.h"
#include "esatto.h"
#include "sistema.h"

#include <cstddef>
#include <variant>
#include <vector>

namespace esercizi {

using sistema::Parte;
using sistema::Risoluzione;
using sistema::Unione;

struct Assoluti {
    riscritture::Casi casi;
    // CASI: for each case, its conditions' sets intersected; a case whose
    // conditions have no common x is not solved further. Empty otherwise.
    std::vector<Risoluzione> condizioni;
    // The systems solved, by their index in casi.sistemi (every one of the
    // rule's; the cases whose conditions leave some x), and their parts in
    // the order of the system.
    std::vector<std::size_t> risolti;
    std::vector<std::vector<Parte>> parti;
    // CASI: for each case solved, its conditions' set and its inequality's
    // set intersected, as the working draws them (the same set as the
    // case's in `unione`).
    std::vector<Risoluzione> intersezioni;
    // The union of the systems solved: unione.insieme is the answer.
    Unione unione;
};

using RisoluzioneAssoluti = std::variant<Assoluti, linguaggio::Errore>;

// For an inequality for which riscritture::conassoluti holds; refused as its
// cases are, or as the reduction refuses one of the systems solved.
RisoluzioneAssoluti risolviassoluti(const linguaggio::Disequazione &disequazione);

// The set of any one typed inequality, with or without absolute values.
using Insieme = std::variant<std::vector<esatto::Intervallo>, linguaggio::Errore>;
Insieme soluzionidi(const linguaggio::Disequazione &disequazione);

// The signs of the arguments of the absolute values, for their chart: the
// places of every end of the sets where each is > 0 and < 0, and which of
// them are in each set (dentro[2i] > 0, dentro[2i + 1] < 0, as the
// arguments); where it is neither, it is 0 (or does not exist). And each
// argument's set where it is ≥ 0.
struct Segni {
    Risoluzione posti;
    std::vector<std::vector<esatto::Intervallo>> nonnegativi;
};
using LetturaSegni = std::variant<Segni, linguaggio::Errore>;
LetturaSegni segniargomenti(const std::vector<linguaggio::Espressione> &argomenti);

} // namespace esercizi
