/*
 * Solves the inequality of a fraction by building a sign chart and reading the set off it. The
 * real zeros of the typed divisors are collected first, as values to leave out. Numerator and
 * denominator are then factored into one chart, which also gets a column for each of those values.
 * Every column and stretch is accepted or refused, and esatto::componi joins the accepted ones.
 */
#include "fratta.h"

#include "polinomi.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace fratta {

namespace {

using algebra::Polinomio;
using algebra::Reale;

// p factored; the zero polynomial and the constants have no factors.
algebra::Fattorizzazione scomponi(const Polinomio &p) {
    if (algebra::grado(p) <= 0) {
        // The zero polynomial has no p[0] to read, so its constant is given as 0.
        return {p.size() == 0 ? algebra::Razionale(0) : p[0], {}};
    }
    return polinomiale::scomponi(p);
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
        // Repeats are looked for on the integer form, and the first occurrence keeps its place.
        if (std::find(r.condizioni.begin(), r.condizioni.end(), intero) == r.condizioni.end()) {
            r.condizioni.push_back(intero);
        }
    }
    for (const Polinomio &c : r.condizioni) {
        const algebra::Fattorizzazione f = scomponi(c);
        const polinomiale::Schema suo = polinomiale::schemadelprodotto(f.fattori, f.costante);
        for (const Reale &x : suo.radici) {
            if (!tra(r.esclusi, x)) {
                r.esclusi.push_back(x);
            }
        }
    }
    // Zeros arrive condition by condition: x - 2 and then x - 1 give 2, 1, which must become 1, 2.
    std::sort(r.esclusi.begin(), r.esclusi.end(),
              [](const Reale &a, const Reale &b) { return algebra::confronta(a, b) < 0; });

    r.numeratore = algebra::multiplointero(numeratore);
    r.denominatore = algebra::multiplointero(denominatore);
    r.fattorinumeratore = scomponi(r.numeratore);
    r.fattoridenominatore = scomponi(r.denominatore);
    std::vector<algebra::Fattore> fattori = r.fattorinumeratore.fattori;
    fattori.insert(fattori.end(), r.fattoridenominatore.fattori.begin(),
                   r.fattoridenominatore.fattori.end());
    // Passing esclusi keeps a column for zeros that cancelled: (x^2 - 1)/(x - 1) reduces to x + 1,
    // yet 1 must still be cut out.
    r.schema = polinomiale::schemadelprodotto(
        fattori, r.fattorinumeratore.costante * r.fattoridenominatore.costante, r.esclusi);

    // Inside the set: a stretch or a root where the sign satisfies the
    // relation, and no value left out (D's roots are among them).
    const std::size_t posti = r.schema.prodotto.size();
    // Depends on the factors of N having been put before those of D above.
    const auto primadid =
        r.schema.righe.begin() + static_cast<std::ptrdiff_t>(r.fattorinumeratore.fattori.size());
    std::vector<bool> dentro;
    for (std::size_t i = 0; i < posti; ++i) {
        // Only odd places, the roots, can be left out; a 0 in a row of D marks a zero of the
        // denominator.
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
