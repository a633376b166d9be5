/*
 * Solves an inequality of degree two, one or zero exactly, and converts solution sets to and from
 * a row of 2n + 1 places. risolviesatta reduces the coefficients to integers without a common
 * factor, finds the roots and the sign on each stretch, and hands them to componi. There stretches
 * sit at even indices and roots at odd ones, and each run of accepted places becomes one interval.
 * posti goes the other way, testing every place against a set. Both directions rely on the roots
 * being in increasing order.
 */
#include "esatto.h"

#include "teorianumeri.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace esatto {

namespace {

using algebra::Decimale;
using algebra::frazione;
using algebra::Intero;
using algebra::Reale;
using algebra::Verso;

Intero mcd(const Intero &x, const Intero &y) {
    return boost::multiprecision::gcd(Intero(abs(x)), Intero(abs(y)));
}

} // namespace

// Piece 2j is the stretch before root j (the last one after the last root),
// piece 2j + 1 root j.
std::vector<Intervallo> componi(const std::vector<Reale> &radici, const std::vector<Segno> &segni,
                                Verso verso) {
    std::vector<bool> dentro;
    for (std::size_t i = 0; i < 2 * radici.size() + 1; ++i) {
        // At a root the left-hand side is 0, so the root belongs just when the relation admits
        // equality. Signs +, -, + under a strict "greater than" give true, false, false, false,
        // true.
        dentro.push_back(algebra::soddisfa(i % 2 == 0 ? segni[i / 2] : NULLO, verso));
    }
    return componi(radici, dentro);
}

std::vector<Intervallo> componi(const std::vector<Reale> &radici, const std::vector<bool> &dentro) {
    const std::size_t pezzi = 2 * radici.size() + 1;
    std::vector<Intervallo> insieme;
    for (std::size_t i = 0; i < pezzi;) {
        if (!dentro[i]) {
            ++i;
            continue;
        }
        // Take the longest run of accepted places, so that a stretch and the root beside it give
        // one interval, not two that touch.
        std::size_t fine = i;
        while (fine + 1 < pezzi && dentro[fine + 1]) {
            ++fine;
        }
        Intervallo tratto;
        // A run starting on a root is closed there; one starting on a later stretch is open at the
        // root before it. From place 0 the default infinite end stays.
        if (i % 2 == 1) {
            tratto.inizio = {false, radici[i / 2], true};
        } else if (i > 0) {
            tratto.inizio = {false, radici[i / 2 - 1], false};
        }
        // The stretch at an even place ends at root fine / 2, which does not exist after the last
        // root. A run of place 1 alone closes both ends on root 0.
        if (fine % 2 == 1) {
            tratto.fine = {false, radici[fine / 2], true};
        } else if (fine / 2 < radici.size()) {
            tratto.fine = {false, radici[fine / 2], false};
        }
        insieme.push_back(std::move(tratto));
        i = fine + 1;
    }
    return insieme;
}

Soluzione risolviesatta(const char *ta, const char *tb, const char *tc, Verso verso) {
    return risolviesatta(algebra::leggidecimale(ta), algebra::leggidecimale(tb),
                         algebra::leggidecimale(tc), verso);
}

Soluzione risolviesatta(const Decimale &a0, const Decimale &b0, const Decimale &c0, Verso verso) {
    Soluzione s;
    s.a0 = a0;
    s.b0 = b0;
    s.c0 = c0;
    s.verso0 = verso;
    s.a = s.a0;
    s.b = s.b0;
    s.c = s.c0;
    s.verso = verso;
    // Makes a positive, which the fixed sign patterns of degree 2 below depend on. A negative b
    // with a = 0 is not flipped.
    if (s.a.cifre < 0) {
        s.invertita = true;
        s.a.cifre = -s.a.cifre;
        s.b.cifre = -s.b.cifre;
        s.c.cifre = -s.c.cifre;
        s.verso = algebra::specchio(verso);
    }

    // The same trinomial times a positive number, with integer coefficients
    // without a common factor: the same roots and signs.
    const unsigned scala = std::max({s.a.scala, s.b.scala, s.c.scala});
    // Brought to one scale, 0.5, 1 and 0.25 become 50, 100 and 25, then 2, 4 and 1 after division
    // by g = 25.
    Intero a = algebra::ascala(s.a, scala);
    Intero b = algebra::ascala(s.b, scala);
    Intero c = algebra::ascala(s.c, scala);
    const Intero g = mcd(mcd(a, b), c);
    // g is 0 just when all three coefficients are 0, and then there is nothing to divide.
    if (g != 0) {
        a /= g;
        b /= g;
        c /= g;
    }

    if (a != 0) {
        s.grado = 2;
        s.b2 = algebra::prodotto(s.b, s.b);
        s.quattroac = algebra::prodotto(Decimale{4, 0}, algebra::prodotto(s.a, s.c));
        s.delta = algebra::differenza(s.b2, s.quattroac);
        // delta = g^2 (b^2 - 4ac) / 10^(2 scala).
        const Intero delta = b * b - 4 * a * c;
        const Intero dieci = algebra::potenzadieci(scala);
        if (delta < 0) {
            s.segni = {POSITIVO};
        } else if (delta == 0) {
            // The double root is listed once, with the same sign on both sides.
            s.radici = {algebra::razionale(frazione(-b, 2 * a))};
            s.segni = {POSITIVO, POSITIVO};
        } else {
            const algebra::Quadrato radice = algebra::quadratolibero(delta);
            if (radice.r == 1) {
                // The root of the typed delta, hence g and the power of ten. For 1, -0.3, 0.02 the
                // integers are 50, -15, 1 with g = 2 and k = 5: 2 * 5 / 100 = 0.1.
                s.radicedelta = algebra::razionale(frazione(g * radice.k, dieci));
                // Since a > 0, subtracting the radical gives the smaller root, so the order
                // componi needs comes without sorting.
                s.radici = {algebra::razionale(frazione(-b - radice.k, 2 * a)),
                            algebra::razionale(frazione(-b + radice.k, 2 * a))};
            } else {
                s.radicedelta = algebra::irrazionale(0, g * radice.k, radice.r, dieci);
                s.radici = {algebra::irrazionale(-b, -radice.k, radice.r, 2 * a),
                            algebra::irrazionale(-b, radice.k, radice.r, 2 * a)};
            }
            s.segni = {POSITIVO, NEGATIVO, POSITIVO};
        }
    } else if (b != 0) {
        s.grado = 1;
        s.radici = {algebra::razionale(frazione(-c, b))};
        s.segni =
            b > 0 ? std::vector<Segno>{NEGATIVO, POSITIVO} : std::vector<Segno>{POSITIVO, NEGATIVO};
    } else {
        s.grado = 0;
        // One stretch and no roots: the set is the whole line or empty.
        s.segni = {static_cast<Segno>(c.sign())};
    }
    s.insieme = componi(s.radici, s.segni, s.verso);
    return s;
}

namespace {

// Whether x belongs to the set.
bool contiene(const std::vector<Intervallo> &insieme, const algebra::Reale &x) {
    return std::any_of(insieme.begin(), insieme.end(), [&](const Intervallo &tratto) {
        // An infinite end counts as strictly passed, and its unused valore is never compared.
        const int dopo = tratto.inizio.infinito ? 1 : algebra::confronta(x, tratto.inizio.valore);
        const int prima = tratto.fine.infinito ? 1 : algebra::confronta(tratto.fine.valore, x);
        return (dopo > 0 || (dopo == 0 && tratto.inizio.chiuso)) &&
               (prima > 0 || (prima == 0 && tratto.fine.chiuso));
    });
}

// Whether the whole stretch between two of the set's ends, or beyond them
// (nullptr: an infinity), lies in it: one stretch of the set covers it or
// none does.
bool copre(const std::vector<Intervallo> &insieme, const algebra::Reale *da,
           const algebra::Reale *a) {
    return std::any_of(insieme.begin(), insieme.end(), [&](const Intervallo &tratto) {
        // Equality is enough even at an open end, because the stretch itself leaves out its end
        // points.
        const bool inizio = tratto.inizio.infinito ||
                            (da != nullptr && algebra::confronta(tratto.inizio.valore, *da) <= 0);
        const bool fine = tratto.fine.infinito ||
                          (a != nullptr && algebra::confronta(tratto.fine.valore, *a) >= 0);
        return inizio && fine;
    });
}

} // namespace

std::vector<bool> posti(const std::vector<algebra::Reale> &radici,
                        const std::vector<Intervallo> &insieme) {
    const std::size_t n = radici.size();
    std::vector<bool> dentro;
    dentro.reserve(2 * n + 1);
    for (std::size_t posto = 0; posto <= 2 * n; ++posto) {
        const std::size_t k = posto / 2;
        // Even places run from point k - 1 to point k. Were an end of the set missing from radici,
        // a stretch covered only in part would count as outside.
        dentro.push_back(posto % 2 == 1 ? contiene(insieme, radici[k])
                                        : copre(insieme, k == 0 ? nullptr : &radici[k - 1],
                                                k == n ? nullptr : &radici[k]));
    }
    return dentro;
}

} // namespace esatto
