#include "fratta.h"

#include "polinomi.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace fratta {

namespace {

using algebra::Polinomio;
using algebra::Reale;
using polinomiale::Esito;

// p factored; false (and r told why) when it does not break into factors
// of degree ≤ 2. The zero polynomial and the constants have no factors.
bool scomponi(const Polinomio &p, algebra::Fattorizzazione &f, Risoluzione &r) {
    if (algebra::grado(p) <= 0) {
        f.costante = p.size() == 0 ? algebra::Razionale(0) : p[0];
        return true;
    }
    polinomiale::Scomposta s = polinomiale::scomponi(p);
    if (s.esito != Esito::risolta) {
        r.esito = s.esito;
        r.nonscomposto = s.nonscomposto;
        return false;
    }
    f = std::move(s.fattorizzazione);
    return true;
}

bool tra(const std::vector<Reale> &valori, const Reale &x) {
    return std::any_of(valori.begin(), valori.end(),
                       [&](const Reale &v) { return algebra::confronta(v, x) == 0; });
}

} // namespace

Risoluzione risolvifratta(const Polinomio &numeratore, const Polinomio &denominatore,
                          const std::vector<Polinomio> &divisori, algebra::Verso verso) {
    Risoluzione r;
    r.verso = verso;
    for (const Polinomio &d : divisori) {
        const Polinomio intero = algebra::multiplointero(d);
        if (std::find(r.condizioni.begin(), r.condizioni.end(), intero) == r.condizioni.end()) {
            r.condizioni.push_back(intero);
        }
    }
    for (const Polinomio &c : r.condizioni) {
        algebra::Fattorizzazione f;
        if (!scomponi(c, f, r)) {
            return r;
        }
        const polinomiale::Schema suo = polinomiale::schemadelprodotto(f.fattori, f.costante);
        for (const Reale &x : suo.radici) {
            if (!tra(r.esclusi, x)) {
                r.esclusi.push_back(x);
            }
        }
    }
    std::sort(r.esclusi.begin(), r.esclusi.end(),
              [](const Reale &a, const Reale &b) { return algebra::confronta(a, b) < 0; });

    r.numeratore = algebra::multiplointero(numeratore);
    r.denominatore = algebra::multiplointero(denominatore);
    if (!scomponi(r.numeratore, r.fattorinumeratore, r) ||
        !scomponi(r.denominatore, r.fattoridenominatore, r)) {
        return r;
    }
    std::vector<algebra::Fattore> fattori = r.fattorinumeratore.fattori;
    fattori.insert(fattori.end(), r.fattoridenominatore.fattori.begin(),
                   r.fattoridenominatore.fattori.end());
    r.schema = polinomiale::schemadelprodotto(
        fattori, r.fattorinumeratore.costante * r.fattoridenominatore.costante, r.esclusi);

    // Inside the set: a stretch or a root where the sign satisfies the
    // relation, and no value left out (D's roots are among them).
    const std::size_t posti = r.schema.prodotto.size();
    const auto primadid =
        r.schema.righe.begin() + static_cast<std::ptrdiff_t>(r.fattorinumeratore.fattori.size());
    std::vector<bool> dentro;
    for (std::size_t i = 0; i < posti; ++i) {
        const bool fuori = i % 2 == 1 && (tra(r.esclusi, r.schema.radici[i / 2]) ||
                                          std::any_of(primadid, r.schema.righe.end(),
                                                      [i](const polinomiale::RigaSchema &riga) {
                                                          return riga.segni[i] == esatto::NULLO;
                                                      }));
        if (i % 2 == 1) {
            r.escluso.push_back(fuori);
        }
        dentro.push_back(!fuori && algebra::soddisfa(r.schema.prodotto[i], verso));
    }
    r.schema.insieme = esatto::componi(r.schema.radici, dentro);
    r.insieme = r.schema.insieme;
    return r;
}

} // namespace fratta
