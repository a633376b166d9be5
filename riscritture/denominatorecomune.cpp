/*
 * Rewrites left − right as one fraction, keeping every intermediate result so that the steps can
 * be shown. Both sides are flattened into signed terms, and each term is read as a numerator over
 * a denominator. A first pass factors the denominators and gathers their common multiple; a second
 * pass, which needs that multiple complete, works out what each term lacks, settles its sign and
 * adds its product to the total. For 1/x − 2/(x − 2) ≥ 0 the common denominator is x(x − 2), the
 * products are x − 2 and −2x, and the numerator is −x − 2. A term that does not fit the pattern
 * ends the work with no result.
 */
#include "denominatorecomune.h"

#include "numeri.h"
#include "polinomi.h"
#include "riduzione.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <variant>

namespace riscritture {

namespace {

using algebra::Fattore;
using algebra::Fattorizzazione;
using algebra::Intero;
using algebra::Polinomio;
using algebra::Razionale;

// A term of the sum with its sign: brackets and signs in front passed
// through, as −(a − b) is −a + b.
struct Tipato {
    // Points into the caller's tree, so it is valid only while the inequality lives; the node is
    // copied when the Addendo is built.
    const Espressione *termine;
    bool meno;
};

// Walks the tree left to right, so the terms come out in the order typed, and flips the sign for a
// right operand of a difference or an opposite: a − (b − c) gives a, −b, +c.
void termini(const Espressione &e, bool meno, std::vector<Tipato> &trovati) {
    switch (e.tipo) {
    case Tipo::SOMMA:
    case Tipo::DIFFERENZA:
        termini(e.figli[0], meno, trovati);
        termini(e.figli[1], e.tipo == Tipo::SOMMA ? meno : !meno, trovati);
        return;
    case Tipo::OPPOSTO:
        termini(e.figli[0], !meno, trovati);
        return;
    case Tipo::PARENTESI:
        termini(e.figli[0], meno, trovati);
        return;
    case Tipo::NUMERO:
    case Tipo::INCOGNITA:
    case Tipo::PRODOTTO:
    case Tipo::QUOZIENTE:
    case Tipo::POTENZA:
    case Tipo::ASSOLUTO:
    case Tipo::RADICE:
        // These nodes are whole terms: a sum inside a product or a quotient is not taken apart.
        break;
    }
    trovati.push_back({&e, meno});
}

const Espressione &senzaparentesi(const Espressione &e) {
    return e.tipo == Tipo::PARENTESI ? senzaparentesi(e.figli[0]) : e;
}

bool coninteri(const Polinomio &p) {
    return std::all_of(p.data().begin(), p.data().end(),
                       [](const Razionale &c) { return denominator(c) == 1; });
}

struct Quoziente {
    Polinomio numeratore;
    Polinomio denominatore;
    bool fratto = false;
};

// A/B with A and B polynomials.
std::optional<Quoziente> quozientetipato(const Espressione &e) {
    if (e.tipo != Tipo::QUOZIENTE) {
        return std::nullopt;
    }
    const std::optional<Polinomio> a = polinomiodi(e.figli[0]);
    const std::optional<Polinomio> b = polinomiodi(e.figli[1]);
    // A negative degree means the zero polynomial: a denominator that reduces to 0 gives no
    // fraction.
    if (!a || !b || algebra::grado(*b) < 0) {
        return std::nullopt;
    }
    return Quoziente{*a, *b, true};
}

// The term as a fraction of polynomials with integer coefficients; a
// polynomial with fractions among its coefficients over their least common
// denominator, as 3x/2 is; nothing for a term that is not a plain fraction.
std::optional<Quoziente> cometermine(const Espressione &t) {
    std::optional<Quoziente> f = quozientetipato(t);
    // Either factor may be the quotient, provided the other is a polynomial, which then multiplies
    // the numerator; the first that fits wins.
    if (!f && t.tipo == Tipo::PRODOTTO) {
        for (std::size_t i = 0; i < 2 && !f; ++i) {
            f = quozientetipato(senzaparentesi(t.figli[i]));
            const std::optional<Polinomio> k = f ? polinomiodi(t.figli[1 - i]) : std::nullopt;
            if (f && k) {
                f->numeratore = algebra::per(*k, f->numeratore);
            } else {
                // Drops a quotient whose cofactor is not a polynomial; kept, it would end the loop
                // and stand for the term without that cofactor.
                f.reset();
            }
        }
    }
    if (!f) {
        const std::optional<Polinomio> p = polinomiodi(t);
        if (!p) {
            return std::nullopt;
        }
        // 2(x/2 + 1/3) reduces to x + 2/3, so c is 3 and the term becomes (3x + 2)/3.
        const Razionale c(denominator(algebra::contenuto(*p)));
        f = Quoziente{*p * c, Polinomio(c), false};
    }
    // Stops typed fractions such as (x/2)/(x − 1), whose numerator has the coefficient 1/2.
    if (!coninteri(f->numeratore) || !coninteri(f->denominatore)) {
        return std::nullopt;
    }
    return f;
}

// The factors of f in the order of `ordine`.
Fattorizzazione ordinata(const Fattorizzazione &f, const std::vector<Fattore> &ordine) {
    Fattorizzazione o{f.costante, {}};
    for (const Fattore &g : ordine) {
        const auto trovato =
            std::find_if(f.fattori.begin(), f.fattori.end(),
                         [&](const Fattore &h) { return h.polinomio == g.polinomio; });
        if (trovato != f.fattori.end()) {
            o.fattori.push_back(*trovato);
        }
    }
    return o;
}

// comune over one of its divisors, both factored: the quotient of the
// constants, and each factor of comune to the power the divisor lacks.
Fattorizzazione diviso(const Fattorizzazione &comune, const Fattorizzazione &divisore) {
    // With 6x²(x − 2) over 2x the constant is 3 and the factors left are x and x − 2.
    Fattorizzazione q{comune.costante / divisore.costante, {}};
    for (const Fattore &g : comune.fattori) {
        const auto suo = std::find_if(divisore.fattori.begin(), divisore.fattori.end(),
                                      [&](const Fattore &h) { return h.polinomio == g.polinomio; });
        // Unsigned, so the divisor's exponent must not exceed that of comune; it cannot, since
        // comune holds the highest exponent of each factor.
        const unsigned manca = g.esponente - (suo == divisore.fattori.end() ? 0 : suo->esponente);
        if (manca > 0) {
            q.fattori.push_back({g.polinomio, manca});
        }
    }
    return q;
}

Polinomio sviluppato(const Fattorizzazione &f) {
    Polinomio p(f.costante);
    for (const Fattore &g : f.fattori) {
        for (unsigned e = 0; e < g.esponente; ++e) {
            p = algebra::per(p, g.polinomio);
        }
    }
    return p;
}

} // namespace

std::optional<DenominatoreComune> denominatorecomune(const Disequazione &disequazione) {
    std::vector<Tipato> tipati;
    termini(disequazione.sinistra, false, tipati);
    DenominatoreComune d;
    // Tested on the reduced polynomial, so a right side like x − x counts as 0 too.
    const std::optional<Polinomio> destra = polinomiodi(disequazione.destra);
    d.destrazero = destra && algebra::grado(*destra) < 0;
    if (!d.destrazero) {
        // Starting with a minus carries the whole right side to the left.
        termini(disequazione.destra, true, tipati);
    }
    if (tipati.size() < 2) {
        return std::nullopt;
    }
    std::vector<Quoziente> frazioni;
    std::vector<Fattorizzazione> fattori;
    Intero numerico = 1;
    bool conx = false;
    for (const Tipato &t : tipati) {
        std::optional<Quoziente> f = cometermine(*t.termine);
        if (!f) {
            return std::nullopt;
        }
        Fattorizzazione s = algebra::fattorizza(f->denominatore);
        // The sign of the constant is left out here, which keeps the common constant positive; it
        // is settled term by term below.
        numerico = lcm(numerico, Intero(abs(numerator(s.costante))));
        for (const Fattore &g : s.fattori) {
            const auto uguale =
                std::find_if(d.comune.fattori.begin(), d.comune.fattori.end(),
                             [&](const Fattore &h) { return h.polinomio == g.polinomio; });
            if (uguale == d.comune.fattori.end()) {
                d.comune.fattori.push_back(g);
            } else {
                // The highest power is enough: x and x² need x², not x³.
                uguale->esponente = std::max(uguale->esponente, g.esponente);
            }
        }
        conx = conx || algebra::grado(f->denominatore) > 0;
        frazioni.push_back(std::move(*f));
        fattori.push_back(std::move(s));
    }
    if (!conx) {
        return std::nullopt;
    }
    // x first, as x(x − 2) is written, then the order typed.
    std::stable_partition(d.comune.fattori.begin(), d.comune.fattori.end(), [](const Fattore &f) {
        return f.polinomio == algebra::dainteri({0, 1});
    });
    d.comune.costante = Razionale(numerico);
    d.denominatore = sviluppato(d.comune);
    d.numeratore = Polinomio();
    for (std::size_t i = 0; i < tipati.size(); ++i) {
        // sottratto starts equal to meno and may be flipped twice below, while meno keeps the sign
        // as typed.
        Addendo a{*tipati[i].termine,
                  tipati[i].meno,
                  frazioni[i].fratto,
                  frazioni[i].numeratore,
                  tipati[i].meno,
                  {},
                  {}};
        const Fattorizzazione &s = fattori[i];
        a.mancante = diviso(d.comune, s);
        // comune's constant is positive, so a negative quotient comes from the term's own
        // denominator: its minus moves to the sign of the term.
        if (a.mancante.costante < 0) {
            a.mancante.costante = -a.mancante.costante;
            a.sottratto = !a.sottratto;
        }
        // (−2)/x is written − 2·…, never + −2·…
        if (std::count_if(a.numeratore.data().begin(), a.numeratore.data().end(),
                          [](const Razionale &c) { return c != 0; }) == 1 &&
            algebra::dominante(a.numeratore) < 0) {
            a.numeratore = -a.numeratore;
            a.sottratto = !a.sottratto;
        }
        // Computed after both sign changes, so that the numerator and sottratto agree.
        a.prodotto = algebra::per(a.numeratore, sviluppato(a.mancante));
        if (a.sottratto) {
            a.prodotto = -a.prodotto;
        }
        d.numeratore = d.numeratore + a.prodotto;
        // Compared as polynomials, so 2(x − 1) and 2x − 2 are listed once; constant denominators
        // are left out.
        if (algebra::grado(frazioni[i].denominatore) > 0 &&
            std::none_of(d.denominatori.begin(), d.denominatori.end(), [&](const Scomposto &c) {
                return c.polinomio == frazioni[i].denominatore;
            })) {
            d.denominatori.push_back({frazioni[i].denominatore, ordinata(s, d.comune.fattori)});
        }
        d.addendi.push_back(std::move(a));
    }
    return d;
}

} // namespace riscritture
