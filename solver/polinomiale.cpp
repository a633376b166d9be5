#include "polinomiale.h"

#include "decimale.h"
#include "polinomi.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace polinomiale {

namespace {

using algebra::Intero;
using algebra::Polinomio;
using algebra::Reale;
using esatto::Segno;

Intero mcm(const Intero &x, const Intero &y) {
    const Intero g = boost::multiprecision::gcd(x, y);
    return x / g * y;
}

algebra::Decimale coefficiente(const std::vector<Intero> &c, std::size_t i) {
    return {i < c.size() ? c[i] : Intero(0), 0};
}

// The study of a polynomial of degree ≤ 2 with integer coefficients.
esatto::Soluzione studia(const Polinomio &p, algebra::Verso verso) {
    const std::vector<Intero> c = algebra::coefficientiinteri(p);
    return esatto::risolviesatta(coefficiente(c, 2), coefficiente(c, 1), coefficiente(c, 0), verso);
}

// The sign of a factor at each of the 2n + 1 places of the chart, from its
// own roots (among the chart's) and its sign between them.
std::vector<Segno> segnisulloschema(const RigaSchema &riga, const std::vector<Reale> &radici) {
    std::vector<Segno> segni;
    std::size_t proprie = 0; // the factor's roots left of the place
    for (std::size_t j = 0; j <= radici.size(); ++j) {
        segni.push_back(riga.segnipropri[proprie]);
        if (j == radici.size()) {
            break;
        }
        if (proprie < riga.radici.size() &&
            algebra::confronta(riga.radici[proprie], radici[j]) == 0) {
            segni.push_back(esatto::NULLO);
            ++proprie;
        } else {
            segni.push_back(riga.segnipropri[proprie]);
        }
    }
    return segni;
}

// A factor's row before the chart's columns are known: its roots and its
// signs between them. Of degree 3 or more it is square-free with a positive
// leading coefficient: its roots are simple, and its sign is positive after
// the last one and changes at each.
RigaSchema riga(const algebra::Fattore &fattore) {
    RigaSchema r;
    r.fattore = fattore;
    if (algebra::grado(fattore.polinomio) <= 2) {
        r.studio = studia(fattore.polinomio, algebra::MAGGIORE);
        r.radici = r.studio.radici;
        r.segnipropri = r.studio.segni;
        return r;
    }
    r.ricerca = algebra::radicireali(fattore);
    r.radici = r.ricerca.radici;
    for (std::size_t k = 0; k <= r.radici.size(); ++k) {
        r.segnipropri.push_back((r.radici.size() - k) % 2 == 0 ? esatto::POSITIVO
                                                               : esatto::NEGATIVO);
    }
    return r;
}

Segno potenza(Segno s, unsigned esponente) {
    return s == esatto::NEGATIVO && esponente % 2 == 0 ? esatto::POSITIVO : s;
}

void aggiungiradice(std::vector<Reale> &radici, const Reale &x) {
    std::size_t i = 0;
    while (i < radici.size() && algebra::confronta(radici[i], x) < 0) {
        ++i;
    }
    if (i == radici.size() || algebra::confronta(radici[i], x) != 0) {
        radici.insert(radici.begin() + static_cast<std::ptrdiff_t>(i), x);
    }
}

// The stretches of a chart where its product satisfies the relation.
std::vector<esatto::Intervallo> insiemedelloschema(const Schema &schema, algebra::Verso verso) {
    std::vector<Segno> tratti;
    for (std::size_t i = 0; i < schema.prodotto.size(); i += 2) {
        tratti.push_back(schema.prodotto[i]);
    }
    return esatto::componi(schema.radici, tratti, verso);
}

// a x² + b x with b ≠ 0, as a class solves it: x collected from the
// trinomial already made positive in a, so the product it studies is the
// one its working writes next, x first as it is collected, whatever the
// other factor's root.
void raccogliex(Risoluzione &r) {
    const esatto::Soluzione &s = r.quadratica;
    const Polinomio trinomio = s.invertita ? Polinomio(-r.intero) : r.intero;
    r.fattorizzazione = algebra::fattorizza(trinomio);
    std::vector<algebra::Fattore> &f = r.fattorizzazione.fattori;
    std::stable_partition(f.begin(), f.end(), [](const algebra::Fattore &fattore) {
        return fattore.polinomio == algebra::dainteri({0, 1});
    });
    r.schema = schemadelprodotto(f, r.fattorizzazione.costante);
    r.schema.insieme = insiemedelloschema(r.schema, s.verso);
}

} // namespace

Schema schemadelprodotto(const std::vector<algebra::Fattore> &fattori,
                         const algebra::Razionale &costante, const std::vector<Reale> &altri) {
    Schema s;
    s.costante = costante;
    for (const algebra::Fattore &fattore : fattori) {
        RigaSchema r = riga(fattore);
        for (const Reale &x : r.radici) {
            aggiungiradice(s.radici, x);
        }
        s.righe.push_back(std::move(r));
    }
    for (const Reale &x : altri) {
        aggiungiradice(s.radici, x);
    }
    const std::size_t posti = 2 * s.radici.size() + 1;
    s.prodotto.assign(posti, static_cast<Segno>(costante.sign()));
    for (RigaSchema &riga : s.righe) {
        riga.segni = segnisulloschema(riga, s.radici);
        for (std::size_t i = 0; i < posti; ++i) {
            riga.segni[i] = potenza(riga.segni[i], riga.fattore.esponente);
            s.prodotto[i] = static_cast<Segno>(s.prodotto[i] * riga.segni[i]);
        }
    }
    return s;
}

algebra::Fattorizzazione scomponi(const Polinomio &p, const std::vector<algebra::Fattore> &tipati) {
    return tipati.empty() ? algebra::fattorizza(p) : algebra::fattorizzaprodotto(p, tipati);
}

Risoluzione risolvipolinomio(const Polinomio &polinomio, algebra::Verso verso,
                             const std::vector<algebra::Fattore> &tipati) {
    Risoluzione r;
    r.polinomio = polinomio;
    r.verso = verso;
    r.grado = algebra::grado(polinomio);
    for (const algebra::Razionale &c : polinomio.data()) {
        r.denominatore = mcm(r.denominatore, denominator(c));
    }
    r.intero = polinomio * algebra::Razionale(r.denominatore);
    if (r.grado <= 2) {
        r.quadratica = studia(r.intero, verso);
        r.insieme = r.quadratica.insieme;
        if (r.grado == 2 && r.intero[0] == 0 && r.intero[1] != 0) {
            raccogliex(r);
        }
        return r;
    }
    r.fattorizzazione = scomponi(r.intero, tipati);
    r.schema = schemadelprodotto(r.fattorizzazione.fattori, r.fattorizzazione.costante);
    r.schema.insieme = insiemedelloschema(r.schema, verso);
    r.insieme = r.schema.insieme;
    return r;
}

} // namespace polinomiale
