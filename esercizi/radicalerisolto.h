// An inequality with a radical of the unknown solved as a class solves it:
// the systems of its radical (riscritture/radicali.h), each solved, their
// union, and its conditions of existence, each solved and intersected.
#pragma once

#include "alberi.h"
#include "radicali.h"
#include "sistema.h"

#include <variant>
#include <vector>

namespace esercizi {

// What was solved for the working: each condition of existence and their
// intersection, each system's inequalities and the union of the systems.
struct RadicaleRisolto {
    std::vector<sistema::Parte> esistenza;
    sistema::Risoluzione condizioni;
    std::vector<std::vector<sistema::Parte>> sistemi;
    sistema::Unione unione;
};

using RisoluzioneRadicale = std::variant<RadicaleRisolto, linguaggio::Errore>;

// The radical's systems and conditions solved; refused as the reduction
// refuses one of their inequalities.
RisoluzioneRadicale risolviradicale(const riscritture::Radicale &radicale);

} // namespace esercizi
