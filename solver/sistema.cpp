/*
 * Joins solution sets by intersection or union, both through one routine. It gathers the finite
 * ends of all the sets, sorts them exactly, marks for each set which places (ends and the
 * stretches around them) it covers, combines the marks place by place and rebuilds intervals from
 * the result. Unions of systems apply it twice, first within each system and then across their
 * sets.
 */
#include "sistema.h"

#include <algorithm>
#include <cstddef>

namespace sistema {

// The reference points into parte, so parte must outlive it.
const std::vector<esatto::Intervallo> &insiemedi(const Parte &parte) {
    return std::visit(
        [](const auto &r) -> const std::vector<esatto::Intervallo> & { return r.insieme; }, parte);
}

namespace {

Risoluzione combina(const std::vector<std::vector<esatto::Intervallo>> &insiemi, bool tutte) {
    Risoluzione r;
    for (const std::vector<esatto::Intervallo> &insieme : insiemi) {
        for (const esatto::Intervallo &tratto : insieme) {
            for (const esatto::Estremo *estremo : {&tratto.inizio, &tratto.fine}) {
                if (!estremo->infinito) {
                    r.estremi.push_back(estremo->valore);
                }
            }
        }
    }
    const auto prima = [](const algebra::Reale &a, const algebra::Reale &b) {
        return algebra::confronta(a, b) < 0;
    };
    const auto uguali = [](const algebra::Reale &a, const algebra::Reale &b) {
        return algebra::confronta(a, b) == 0;
    };
    std::sort(r.estremi.begin(), r.estremi.end(), prima);
    r.estremi.erase(std::unique(r.estremi.begin(), r.estremi.end(), uguali), r.estremi.end());

    // Every end of every set is one of the ends: each stretch between two of
    // them lies wholly inside a set or wholly outside it.
    const std::size_t n = r.estremi.size();
    // Starts from the neutral value, so no sets at all intersect to the whole line and unite to
    // nothing. For x > 1 and x ≤ 3 the ends are 1 and 3: the sets cover the last three and the
    // first four of the five places, and the intersection keeps the third and fourth, 1 < x ≤ 3.
    r.intersezione.assign(2 * n + 1, tutte);
    for (const std::vector<esatto::Intervallo> &insieme : insiemi) {
        r.dentro.push_back(esatto::posti(r.estremi, insieme));
        for (std::size_t posto = 0; posto <= 2 * n; ++posto) {
            r.intersezione[posto] = tutte ? r.intersezione[posto] && r.dentro.back()[posto]
                                          : r.intersezione[posto] || r.dentro.back()[posto];
        }
    }
    r.insieme = esatto::componi(r.estremi, r.intersezione);
    return r;
}

} // namespace

Risoluzione interseca(const std::vector<std::vector<esatto::Intervallo>> &insiemi) {
    return combina(insiemi, true);
}

Risoluzione unisci(const std::vector<std::vector<esatto::Intervallo>> &insiemi) {
    return combina(insiemi, false);
}

Unione unionedisistemi(const std::vector<std::vector<Parte>> &sistemi) {
    Unione u;
    std::vector<std::vector<esatto::Intervallo>> insiemi;
    for (const std::vector<Parte> &parti : sistemi) {
        std::vector<std::vector<esatto::Intervallo>> suoi(parti.size());
        std::transform(parti.begin(), parti.end(), suoi.begin(), insiemedi);
        u.sistemi.push_back(interseca(suoi));
        insiemi.push_back(u.sistemi.back().insieme);
    }
    u.unione = unisci(insiemi);
    return u;
}

} // namespace sistema
