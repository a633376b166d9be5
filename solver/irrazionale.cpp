/*
 * Solves the inequality by building two matching lists, the roots in increasing order and the
 * signs on the stretches around them, which esatto::componi turns into the set. The leading
 * coefficient is made positive first, and the sign patterns for degrees 1 and 2 rest on that. The
 * roots come from the quadratic formula while √Δ stays among the numbers p + q√d; otherwise they
 * are picked out of a rational polynomial's roots by testing P's exact sign at rational points
 * around them.
 */
#include "irrazionale.h"

#include "polinomiale.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace irrazionale {

namespace {

using algebra::Quadratico;
using algebra::Razionale;
using algebra::Reale;

int confrontaconrazionale(const Reale &x, const Razionale &y) {
    return algebra::confronta(x, algebra::razionale(y));
}

// A rational strictly between a < b, by halving a stretch that holds both.
Razionale puntotra(const Reale &a, const Reale &b) {
    Razionale basso(std::floor(algebra::approssima(a)) - 1);
    while (confrontaconrazionale(a, basso) <= 0) {
        basso = basso * 2 - 1;
    }
    Razionale alto(std::ceil(algebra::approssima(b)) + 1);
    while (confrontaconrazionale(b, alto) >= 0) {
        alto = alto * 2 + 1;
    }
    while (true) {
        // The stretch keeps both a and b inside, so it cannot become narrower than b − a and the
        // halving ends; with a = b it never would. For √2 and √3 it starts as 0 to 3, and 3/2
        // already lies between them.
        Razionale medio = (basso + alto) / 2;
        if (confrontaconrazionale(a, medio) >= 0) {
            basso = medio;
        } else if (confrontaconrazionale(b, medio) <= 0) {
            alto = medio;
        } else {
            return medio;
        }
    }
}

// A rational before x (dopo false) or after it.
Razionale puntofuori(const Reale &x, bool dopo) {
    Razionale y(dopo ? std::ceil(algebra::approssima(x)) + 1
                     : std::floor(algebra::approssima(x)) - 1);
    while (confrontaconrazionale(x, y) * (dopo ? 1 : -1) >= 0) {
        y = dopo ? Razionale(y * 2 + 1) : Razionale(y * 2 - 1);
    }
    return y;
}

esatto::Segno segnodi(const Quadratico &x, const algebra::Intero &d) {
    return static_cast<esatto::Segno>(algebra::segno(x, d));
}

// The roots of P among those of P·P̄: where P changes sign.
std::vector<Reale> radicidalconiugato(const algebra::PolinomioQuadratico &p,
                                      const algebra::Intero &d) {
    const algebra::Fattorizzazione f = polinomiale::scomponi(algebra::coniugato(p, d));
    const std::vector<Reale> tutte = polinomiale::schemadelprodotto(f.fattori, 1).radici;
    std::vector<Reale> radici;
    if (tutte.empty()) {
        return radici;
    }
    // For x² + √2·x − 1, P·P̄ is x⁴ − 4x² + 1, with roots near −1.93, −0.52, 0.52 and 1.93. P is
    // positive at −3, negative on the next two stretches and positive on the last two, so the
    // first and third roots are kept.
    esatto::Segno prima = segnodi(algebra::valuta(p, puntofuori(tutte.front(), false), d), d);
    for (std::size_t i = 0; i < tutte.size(); ++i) {
        const Razionale dopo =
            i + 1 < tutte.size() ? puntotra(tutte[i], tutte[i + 1]) : puntofuori(tutte[i], true);
        const esatto::Segno segno = segnodi(algebra::valuta(p, dopo, d), d);
        // A double root of P would leave the sign unchanged and be missed, so this suits only a P
        // with simple roots, as Δ > 0 guarantees.
        if (segno != prima) {
            radici.push_back(tutte[i]);
        }
        prima = segno;
    }
    return radici;
}

} // namespace

Risoluzione risolviirrazionale(const algebra::Intero &d, const algebra::PolinomioQuadratico &p,
                               algebra::Verso verso) {
    Risoluzione r;
    r.d = d;
    r.polinomio = p;
    r.verso = verso;
    // Counts on a nonzero last coefficient; an empty P gives −1.
    r.grado = static_cast<int>(p.size()) - 1;
    if (r.grado >= 0 && algebra::segno(p.back(), d) < 0) {
        r.invertita = true;
        r.polinomio = algebra::opposto(r.polinomio);
        r.verso = algebra::specchio(verso);
    }
    const algebra::PolinomioQuadratico &q = r.polinomio;
    if (r.grado <= 0) {
        r.segni = {r.grado < 0 ? esatto::NULLO : segnodi(q[0], d)};
    } else if (r.grado == 1) {
        r.radici = {algebra::comereale(algebra::diviso(-q[0], q[1], d), d)};
        r.segni = {esatto::NEGATIVO, esatto::POSITIVO};
    } else {
        const Quadratico &a = q[2];
        const Quadratico &b = q[1];
        const Quadratico &c = q[0];
        r.b2 = algebra::per(b, b, d);
        r.quattroac = algebra::per(algebra::per({4, 0}, a, d), c, d);
        r.delta = r.b2 - r.quattroac;
        r.segnodelta = algebra::segno(r.delta, d);
        const Quadratico duea = a + a;
        if (r.segnodelta < 0) {
            r.segni = {esatto::POSITIVO};
        } else if (r.segnodelta == 0) {
            r.radici = {algebra::comereale(algebra::diviso(-b, duea, d), d)};
            // P touches zero without crossing it, so the stretches on both sides of the root are
            // positive.
            r.segni = {esatto::POSITIVO, esatto::POSITIVO};
        } else {
            r.radicedelta = algebra::radicequadrata(r.delta, d);
            if (r.radicedelta) {
                // a > 0: the root with − is the smaller.
                r.radici = {algebra::comereale(algebra::diviso(-b - *r.radicedelta, duea, d), d),
                            algebra::comereale(algebra::diviso(-b + *r.radicedelta, duea, d), d)};
            } else {
                r.radici = radicidalconiugato(q, d);
                if (r.radici.size() != 2) {
                    throw std::logic_error("le radici di un trinomio con Δ > 0 non sono due");
                }
            }
            r.segni = {esatto::POSITIVO, esatto::NEGATIVO, esatto::POSITIVO};
        }
    }
    // The relation has to be r.verso, not the parameter, because the signs belong to the
    // polynomial after any negation: −√2·x + 1 > 0 is solved as √2·x − 1 < 0.
    r.insieme = esatto::componi(r.radici, r.segni, r.verso);
    return r;
}

} // namespace irrazionale
