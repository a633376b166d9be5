// A system of inequalities solved exactly: each inequality's set, then the
// values of x that are in all of them. Nothing written.
#pragma once

#include "esatto.h"
#include "fratta.h"
#include "polinomiale.h"
#include "reale.h"

#include <variant>
#include <vector>

namespace sistema {

// One inequality of a system, solved as a polynomial or as a fraction.
using Parte = std::variant<polinomiale::Risoluzione, fratta::Risoluzione>;

const std::vector<esatto::Intervallo> &insiemedi(const Parte &parte);

struct Risoluzione {
    // Every end of every inequality's set, distinct, in increasing order.
    std::vector<algebra::Reale> estremi;
    // For each inequality, which of the 2n + 1 places of those n ends are
    // in its set: the stretch before end 0, end 0, …, the stretch after the
    // last end.
    std::vector<std::vector<bool>> dentro;
    // The same for the intersection (or the union), and the intersection
    // (or the union).
    std::vector<bool> intersezione;
    std::vector<esatto::Intervallo> insieme;
};

// The intersection of the sets, one per inequality.
Risoluzione interseca(const std::vector<std::vector<esatto::Intervallo>> &insiemi);

// Their union: the values of x in any of them (the cases of an absolute
// value, the systems of a radical inequality); `intersezione` holds the
// union's places.
Risoluzione unisci(const std::vector<std::vector<esatto::Intervallo>> &insiemi);

// Systems joined: each system's inequalities solved and intersected, then
// the union of the systems' sets (the cases of an absolute value, the two
// systems of a radical inequality).
struct Unione {
    std::vector<Risoluzione> sistemi;
    Risoluzione unione;
};
Unione unionedisistemi(const std::vector<std::vector<Parte>> &sistemi);

} // namespace sistema
