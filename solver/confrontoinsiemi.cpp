// The sets are compared place by place over all their ends together (the
// places of esatto::posti), so no end is ever approximated.
#include "confrontoinsiemi.h"

#include "radice.h"
#include "radicireali.h"
#include "teorianumeri.h"

#include <algorithm>
#include <cstddef>

namespace confrontoinsiemi {

namespace {

using algebra::Intero;
using algebra::Razionale;
using algebra::Reale;

std::vector<Reale> estremidi(const std::vector<const std::vector<esatto::Intervallo> *> &insiemi) {
    std::vector<Reale> estremi;
    for (const auto *insieme : insiemi) {
        for (const esatto::Intervallo &t : *insieme) {
            for (const esatto::Estremo *e : {&t.inizio, &t.fine}) {
                if (!e->infinito) {
                    estremi.push_back(e->valore);
                }
            }
        }
    }
    std::sort(estremi.begin(), estremi.end(),
              [](const Reale &a, const Reale &b) { return algebra::confronta(a, b) < 0; });
    estremi.erase(
        std::unique(estremi.begin(), estremi.end(),
                    [](const Reale &a, const Reale &b) { return algebra::confronta(a, b) == 0; }),
        estremi.end());
    return estremi;
}

// floor(x · scala), exactly, for scala > 0.
Intero pavimentoper(const Reale &x, const Intero &scala) {
    if (x.radice) {
        return algebra::pavimentoradice(*x.radice, Razionale(scala));
    }
    if (algebra::erazionale(x)) {
        return algebra::pavimento(algebra::frazione(x.p * scala, x.d));
    }
    // (p s + q s√r) / d, and q s√r lies strictly between two integers next
    // to ±√(q² s² r): one step or none from there.
    const Intero ps = x.p * scala;
    const Intero qs = x.q * scala;
    const Intero s = algebra::radiceintera(qs * qs * x.r);
    const Intero sotto = qs > 0 ? Intero(ps + s) : Intero(ps - s - 1);
    Intero f = algebra::pavimento(algebra::frazione(sotto, x.d));
    const Reale per = algebra::irrazionale(ps, qs, x.r, x.d);
    while (algebra::confronta(algebra::razionale(Razionale(f + 1)), per) <= 0) {
        ++f;
    }
    return f;
}

bool intero(const Razionale &x) {
    return denominator(x) == 1;
}

// Whether a is a simpler point than b: an integer before a fraction, then
// the smaller denominator, then nearer 0.
bool piusemplicedi(const Razionale &a, const Razionale &b) {
    if (denominator(a) != denominator(b)) {
        return denominator(a) < denominator(b);
    }
    return abs(a) < abs(b);
}

bool dentro(const Razionale &x, const Reale *a, const Reale *b) {
    const Reale v = algebra::razionale(x);
    return (a == nullptr || algebra::confronta(*a, v) < 0) &&
           (b == nullptr || algebra::confronta(v, *b) < 0);
}

} // namespace

Razionale semplice(const Reale *a, const Reale *b) {
    // The integers strictly inside: from just above a to just below b.
    std::optional<Intero> primo;
    std::optional<Intero> ultimo;
    if (a != nullptr) {
        primo = pavimentoper(*a, 1) + 1;
    }
    if (b != nullptr) {
        ultimo = pavimentoper(*b, 1);
        if (algebra::confronta(algebra::razionale(Razionale(*ultimo)), *b) == 0) {
            --*ultimo;
        }
    }
    if (!primo || !ultimo || *primo <= *ultimo) {
        if ((!primo || *primo <= 0) && (!ultimo || *ultimo >= 0)) {
            return 0;
        }
        return primo && *primo > 0 ? Razionale(*primo) : Razionale(*ultimo);
    }
    // No integer: both ends finite within one unit. The simplest rational of
    // a rational interval that holds (a, b) is the simplest of (a, b) as
    // soon as it lies inside: narrower and narrower such intervals around
    // the irrational ends get there.
    for (unsigned bit = 8;; bit *= 2) {
        const Intero scala = Intero(1) << bit;
        const Razionale sinistra = algebra::erazionale(*a)
                                       ? algebra::frazione(a->p, a->d)
                                       : algebra::frazione(pavimentoper(*a, scala), scala);
        const Razionale destra = algebra::erazionale(*b)
                                     ? algebra::frazione(b->p, b->d)
                                     : algebra::frazione(pavimentoper(*b, scala) + 1, scala);
        Razionale s = algebra::piusemplice(sinistra, destra);
        if (dentro(s, a, b)) {
            return s;
        }
        if (bit > 1U << 14U) {
            // Never reached for numbers of this program's size; a point
            // inside all the same.
            return algebra::frazione(pavimentoper(*a, scala) + 1, scala);
        }
    }
}

bool appartiene(const std::vector<esatto::Intervallo> &insieme, const Reale &x) {
    return esatto::posti({x}, insieme)[1];
}

std::vector<esatto::Intervallo> unione(const std::vector<esatto::Intervallo> &pezzi) {
    const std::vector<Reale> estremi = estremidi({&pezzi});
    return esatto::componi(estremi, esatto::posti(estremi, pezzi));
}

namespace {

bool estremodi(const std::vector<esatto::Intervallo> &insieme, const Reale &x) {
    return std::any_of(insieme.begin(), insieme.end(), [&](const esatto::Intervallo &t) {
        return (!t.inizio.infinito && algebra::confronta(t.inizio.valore, x) == 0) ||
               (!t.fine.infinito && algebra::confronta(t.fine.valore, x) == 0);
    });
}

// The point a stretch of a difference offers, as described in Punto.
Punto puntodi(const esatto::Intervallo &t, const std::vector<esatto::Intervallo> &esercizio,
              const std::vector<esatto::Intervallo> &risposta, bool nellarisposta) {
    Punto punto;
    punto.nellarisposta = nellarisposta;
    const Reale *a = t.inizio.infinito ? nullptr : &t.inizio.valore;
    const Reale *b = t.fine.infinito ? nullptr : &t.fine.valore;
    if (a != nullptr && b != nullptr && algebra::confronta(*a, *b) == 0) {
        if (algebra::erazionale(*a)) {
            punto.x = algebra::frazione(a->p, a->d);
            punto.tipo = intero(punto.x) ? Punto::INTERO : Punto::FRAZIONE;
        } else {
            punto.tipo = Punto::ESTREMO;
            punto.estremo = *a;
        }
        return punto;
    }
    Razionale x = semplice(a, b);
    // A closed rational end may be simpler than any point inside.
    for (const esatto::Estremo *e : {&t.inizio, &t.fine}) {
        if (!e->infinito && e->chiuso && algebra::erazionale(e->valore)) {
            const Razionale v = algebra::frazione(e->valore.p, e->valore.d);
            if (piusemplicedi(v, x)) {
                x = v;
            }
        }
    }
    punto.x = x;
    punto.tipo = intero(x) ? Punto::INTERO : Punto::FRAZIONE;
    if (punto.tipo == Punto::INTERO || a == nullptr || b == nullptr) {
        return punto;
    }
    // Between an irrational end of the solutions and the answer's end in
    // its place, only that end differs: √2 against 1,41.
    for (const auto &[e, altro] : {std::pair{a, b}, std::pair{b, a}}) {
        if (!algebra::erazionale(*e) && estremodi(esercizio, *e) && estremodi(risposta, *altro) &&
            !estremodi(risposta, *e)) {
            punto.tipo = Punto::ESTREMO;
            punto.estremo = *e;
            punto.conaltro = true;
            punto.altro = *altro;
            return punto;
        }
    }
    return punto;
}

int rango(const Punto &p) {
    return p.tipo == Punto::INTERO ? 0 : p.tipo == Punto::FRAZIONE ? 1 : 2;
}

} // namespace

Confronto confronta(const std::vector<esatto::Intervallo> &esercizio,
                    const std::vector<esatto::Intervallo> &risposta) {
    const std::vector<Reale> estremi = estremidi({&esercizio, &risposta});
    const std::vector<bool> e = esatto::posti(estremi, esercizio);
    const std::vector<bool> r = esatto::posti(estremi, risposta);
    std::vector<bool> inpiu(e.size());
    std::vector<bool> mancano(e.size());
    for (std::size_t i = 0; i < e.size(); ++i) {
        inpiu[i] = r[i] && !e[i];
        mancano[i] = e[i] && !r[i];
    }
    Confronto c;
    c.inpiu = esatto::componi(estremi, inpiu);
    c.mancano = esatto::componi(estremi, mancano);
    for (const auto &[insieme, nellarisposta] :
         {std::pair{&c.inpiu, true}, std::pair{&c.mancano, false}}) {
        for (const esatto::Intervallo &t : *insieme) {
            const Punto p = puntodi(t, esercizio, risposta, nellarisposta);
            if (!c.punto || rango(p) < rango(*c.punto) ||
                (rango(p) == rango(*c.punto) && p.tipo != Punto::ESTREMO &&
                 piusemplicedi(p.x, c.punto->x))) {
                c.punto = p;
            }
        }
    }
    return c;
}

} // namespace confrontoinsiemi
