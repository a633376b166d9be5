// The sets of the language's fuzz target checked at the points that tell
// their stretches apart, against the typed text evaluated exactly.
#include "fuzz_linguaggio.h"

namespace fuzzlinguaggio {

// left − right at x where both are rational (riscritture/valutazione.h: the
// one evaluator of trees, which the solver does not use); nothing where a
// divisor is 0 or a root is irrational.
std::optional<Razionale> differenza(const Disequazione &d, const Razionale &x) {
    const std::optional<Razionale> a = riscritture::valore(d.sinistra, x);
    const std::optional<Razionale> b = riscritture::valore(d.destra, x);
    return a && b ? std::optional<Razionale>(*a - *b) : std::nullopt;
}

// Whether d is true at x, decided exactly even where a root is irrational:
// false where it does not exist, nothing where it cannot be decided.
std::optional<bool> vera(const Disequazione &d, const Razionale &x) {
    const std::optional<riscritture::Esito> giudizio = riscritture::vale(d, x);
    if (!giudizio) {
        return std::nullopt;
    }
    return *giudizio == riscritture::Esito::VERA;
}

Razionale horner(const algebra::Polinomio &p, const Razionale &x) {
    Razionale v = 0;
    for (std::size_t i = p.size(); i-- > 0;) {
        v = v * x + p[i];
    }
    return v;
}

// floor(x 2^k), exactly: q sqrt(r) 2^k is sign(q) sqrt(q^2 r 4^k); a root
// of higher degree by halving its interval.
algebra::Intero sotto(const algebra::Reale &x, unsigned k) {
    using algebra::Intero;
    if (x.radice) {
        return algebra::pavimentoradice(*x.radice, Razionale(Intero(1) << k));
    }
    Intero radice = 0;
    if (x.q != 0 && x.r != 0) {
        const Intero quadrato = x.q * x.q * x.r << (2 * k);
        radice = boost::multiprecision::sqrt(quadrato);
        if (x.q < 0) {
            // -floor(sqrt(n)) is the ceiling of -sqrt(n) unless n is a square.
            radice = radice * radice == quadrato ? Intero(-radice) : Intero(-radice - 1);
        }
    }
    const Intero numeratore = (x.p << k) + radice;
    Intero quoziente = numeratore / x.d;
    if (numeratore < 0 && quoziente * x.d != numeratore) {
        quoziente -= 1;
    }
    return quoziente;
}

// A fraction strictly between x < y: the first m / 2^k above x that is
// below y.
Razionale tra(const algebra::Reale &x, const algebra::Reale &y) {
    // An end of a root's isolating interval often lies between already:
    // narrowing a root of degree 20 again for each power of 2 takes seconds.
    for (const algebra::Reale *r : {&x, &y}) {
        if (r->radice) {
            for (const Razionale &m : {r->radice->sinistra, r->radice->destra}) {
                if (algebra::confronta(x, algebra::razionale(m)) < 0 &&
                    algebra::confronta(algebra::razionale(m), y) < 0) {
                    return m;
                }
            }
        }
    }
    for (unsigned k = 0;; k += 8) {
        verifica(k < 8192, "two ends too close to tell apart");
        Razionale m = algebra::frazione(sotto(x, k) + 1, algebra::Intero(1) << k);
        if (algebra::confronta(algebra::razionale(m), y) < 0) {
            return m;
        }
    }
}

bool nelinsieme(const std::vector<esatto::Intervallo> &insieme, const algebra::Reale &x) {
    return std::any_of(insieme.begin(), insieme.end(), [&](const esatto::Intervallo &tratto) {
        const int dopo = tratto.inizio.infinito ? 1 : algebra::confronta(x, tratto.inizio.valore);
        const int prima = tratto.fine.infinito ? 1 : algebra::confronta(tratto.fine.valore, x);
        return (dopo > 0 || (dopo == 0 && tratto.inizio.chiuso)) &&
               (prima > 0 || (prima == 0 && tratto.fine.chiuso));
    });
}

// The points that tell a set's stretches apart: the ends of the set and
// the solver's roots, a point between each two and beyond the first and the
// last, and the ends of each isolating interval.
std::vector<Razionale> prove(std::vector<algebra::Reale> punti,
                             const std::vector<esatto::Intervallo> &insieme) {
    for (const esatto::Intervallo &tratto : insieme) {
        for (const esatto::Estremo *e : {&tratto.inizio, &tratto.fine}) {
            if (!e->infinito) {
                punti.push_back(e->valore);
            }
        }
    }
    std::sort(punti.begin(), punti.end(), [](const algebra::Reale &x, const algebra::Reale &y) {
        return algebra::confronta(x, y) < 0;
    });
    punti.erase(std::unique(punti.begin(), punti.end(),
                            [](const algebra::Reale &x, const algebra::Reale &y) {
                                return algebra::confronta(x, y) == 0;
                            }),
                punti.end());
    std::vector<Razionale> trovate;
    if (punti.empty()) {
        trovate = {Razionale(0), Razionale(-1000), Razionale(1000)};
    } else {
        const algebra::Reale &primo = punti.front();
        const algebra::Reale &ultimo = punti.back();
        trovate.push_back(primo.radice ? Razionale(primo.radice->sinistra - 1)
                                       : algebra::frazione(sotto(primo, 0) - 1, 1));
        trovate.push_back(ultimo.radice ? Razionale(ultimo.radice->destra + 1)
                                        : algebra::frazione(sotto(ultimo, 0) + 1, 1));
    }
    for (std::size_t i = 0; i < punti.size(); ++i) {
        if (algebra::erazionale(punti[i])) {
            trovate.push_back(algebra::frazione(punti[i].p, punti[i].d));
        }
        if (punti[i].radice) {
            trovate.push_back(punti[i].radice->sinistra);
            trovate.push_back(punti[i].radice->destra);
        }
        if (i + 1 < punti.size()) {
            trovate.push_back(tra(punti[i], punti[i + 1]));
        }
    }
    return trovate;
}

// The set against the typed inequalities, all of them true, at the points
// that tell its stretches apart.
void verificainsieme(const std::vector<Disequazione> &parti,
                     const std::vector<algebra::Reale> &punti,
                     const std::vector<esatto::Intervallo> &insieme) {
    for (const Razionale &x : prove(punti, insieme)) {
        const bool tutte = std::all_of(parti.begin(), parti.end(), [&](const Disequazione &d) {
            const std::optional<Razionale> v = differenza(d, x);
            return v && algebra::soddisfa(v->sign(), d.verso);
        });
        verifica(tutte == nelinsieme(insieme, algebra::razionale(x)),
                 "the set and the typed inequality disagree at a point");
    }
}

} // namespace fuzzlinguaggio
