// From the syntax tree to the exact polynomial.
//
// Each node reduces to a fraction of two polynomials. For a polynomial
// inequality a denominator must be a constant, and it is divided out at
// once; for a fraction every divisor with the unknown is kept, for the
// conditions of existence, and each fraction is kept in lowest terms, its
// denominator monic.
#include "riduzione.h"

#include "polinomi.h"
#include "rifiuto.h"
#include "teorianumeri.h"

#include <string>
#include <utility>

namespace riscritture {

namespace {

using algebra::Intero;
using algebra::Polinomio;
using algebra::Razionale;

struct Frazione {
    Polinomio numeratore;
    Polinomio denominatore;
};

std::size_t grado(const Polinomio &p) {
    return p.size() == 0 ? 0 : p.size() - 1;
}

// The limits on a result: its degree, and the size of its coefficients,
// which powers of powers would otherwise let grow without bound.
void controlla(const Polinomio &p, std::size_t colonna) {
    if (grado(p) > MASSIMOGRADO) {
        errore(colonna, "grado troppo alto (al massimo " + std::to_string(MASSIMOGRADO) + ")");
    }
    for (const Razionale &c : p.data()) {
        controllagrandezza(c, colonna);
    }
}

bool uno(const Polinomio &p) {
    return p.size() == 1 && p[0] == 1;
}

Frazione intera(Polinomio p) {
    return {std::move(p), Polinomio(std::vector<Razionale>{Razionale(1)})};
}

// Where the divisors with the unknown go; nullptr while reducing a
// polynomial, which refuses them.
using Divisori = std::vector<Polinomio> *;

// A constant denominator divided out; the unknown in one refused, or, in a
// fraction, kept in lowest terms.
Frazione semplifica(Frazione f, std::size_t colonna, bool fratta) {
    if (f.denominatore.size() != 1) {
        if (!fratta) {
            errore(colonna, "l'incognita al denominatore");
        }
        const Polinomio comune = algebra::mcd(f.numeratore, f.denominatore);
        if (algebra::grado(comune) > 0) {
            f.numeratore = algebra::dividi(f.numeratore, comune).quoziente;
            f.denominatore = algebra::dividi(f.denominatore, comune).quoziente;
        }
    }
    const Razionale d = f.denominatore[f.denominatore.size() - 1];
    if (d != 1) {
        const Razionale inverso = algebra::frazione(boost::multiprecision::denominator(d),
                                                    boost::multiprecision::numerator(d));
        f.numeratore *= inverso;
        f.denominatore *= inverso;
    }
    controlla(f.numeratore, colonna);
    controlla(f.denominatore, colonna);
    return f;
}

// a/b ± c/d over the least common denominator: with g = gcd(b, d),
// (a (d/g) ± c (b/g)) / (b (d/g)). The result's denominator keeps every
// factor of b/g and d/g, so when their degrees add up beyond the limit it is
// refused before any product.
Frazione somma(const Frazione &a, const Frazione &b, bool piu, std::size_t colonna) {
    const Polinomio comune = algebra::mcd(a.denominatore, b.denominatore);
    const Polinomio db = algebra::dividi(b.denominatore, comune).quoziente;
    const Polinomio da = algebra::dividi(a.denominatore, comune).quoziente;
    if (grado(da) + grado(db) > MASSIMOGRADO) {
        errore(colonna, "grado troppo alto (al massimo " + std::to_string(MASSIMOGRADO) + ")");
    }
    const Polinomio sinistro = algebra::per(a.numeratore, db);
    const Polinomio destro = algebra::per(b.numeratore, da);
    return {piu ? sinistro + destro : sinistro - destro, algebra::per(a.denominatore, db)};
}

Frazione riduzione(const Espressione &e, Divisori divisori);

// The value of |A| or of a root of A, for A without the unknown: a fraction,
// or refused. With the unknown, or irrational, it is no polynomial's
// coefficient; those inequalities are solved by their own methods, before
// any reduction.
Razionale costante(const Espressione &e, const Frazione &dentro) {
    if (dentro.numeratore.size() > 1 || dentro.denominatore.size() > 1) {
        errore(e.colonna, e.tipo == Tipo::ASSOLUTO ? "valore assoluto con l'incognita"
                                                   : "radice con l'incognita");
    }
    const Razionale a = dentro.numeratore.size() == 0 ? Razionale(0) : dentro.numeratore[0];
    if (e.tipo == Tipo::ASSOLUTO) {
        return a < 0 ? Razionale(-a) : a;
    }
    if (a < 0 && e.indice == 2) {
        errore(e.colonna, "radice quadrata di un numero negativo");
    }
    const Intero n = boost::multiprecision::abs(boost::multiprecision::numerator(a));
    const Intero d = boost::multiprecision::denominator(a);
    const Intero rn = algebra::radicekesima(n, e.indice);
    const Intero rd = algebra::radicekesima(d, e.indice);
    if (boost::multiprecision::pow(rn, e.indice) != n ||
        boost::multiprecision::pow(rd, e.indice) != d) {
        errore(e.colonna, "radice irrazionale: qui i coefficienti sono numeri razionali");
    }
    const Razionale r = algebra::frazione(rn, rd);
    return a < 0 ? Razionale(-r) : r;
}

Frazione riduzione(const Espressione &e, Divisori divisori) {
    switch (e.tipo) {
    case Tipo::NUMERO:
        return intera(Polinomio(std::vector<Razionale>{valorecifre(e.cifre)}));
    case Tipo::INCOGNITA:
        return intera(Polinomio(std::vector<Razionale>{Razionale(0), Razionale(1)}));
    case Tipo::PARENTESI:
        return riduzione(e.figli[0], divisori);
    case Tipo::OPPOSTO: {
        Frazione f = riduzione(e.figli[0], divisori);
        f.numeratore = -f.numeratore;
        return f;
    }
    case Tipo::SOMMA:
    case Tipo::DIFFERENZA: {
        const Frazione a = riduzione(e.figli[0], divisori);
        const Frazione b = riduzione(e.figli[1], divisori);
        if (uno(a.denominatore) && uno(b.denominatore)) {
            // Polynomials, the common case: no fraction arithmetic.
            Frazione f = intera(e.tipo == Tipo::SOMMA ? a.numeratore + b.numeratore
                                                      : a.numeratore - b.numeratore);
            controlla(f.numeratore, e.colonna);
            return f;
        }
        return semplifica(somma(a, b, e.tipo == Tipo::SOMMA, e.colonna), e.colonna,
                          divisori != nullptr);
    }
    case Tipo::PRODOTTO: {
        const Frazione a = riduzione(e.figli[0], divisori);
        const Frazione b = riduzione(e.figli[1], divisori);
        if (uno(a.denominatore) && uno(b.denominatore)) {
            Frazione f = intera(algebra::per(a.numeratore, b.numeratore));
            controlla(f.numeratore, e.colonna);
            return f;
        }
        return semplifica({algebra::per(a.numeratore, b.numeratore),
                           algebra::per(a.denominatore, b.denominatore)},
                          e.colonna, divisori != nullptr);
    }
    case Tipo::QUOZIENTE: {
        const Frazione a = riduzione(e.figli[0], divisori);
        const Frazione b = riduzione(e.figli[1], divisori);
        if (b.numeratore.size() == 0) {
            errore(e.figli[1].colonna, "divisione per zero");
        }
        if (divisori != nullptr && b.numeratore.size() > 1) {
            divisori->push_back(b.numeratore);
        }
        return semplifica({algebra::per(a.numeratore, b.denominatore),
                           algebra::per(a.denominatore, b.numeratore)},
                          e.figli[1].colonna, divisori != nullptr);
    }
    case Tipo::POTENZA: {
        const Frazione b = riduzione(e.figli[0], divisori);
        if (e.esponente == 0) {
            if (b.numeratore.size() == 0) {
                errore(e.colonna, "0 elevato a 0 non ha valore");
            }
            if (b.numeratore.size() > 1) {
                // A base with the unknown has no 0th power where it is 0.
                if (divisori == nullptr) {
                    errore(e.colonna, "l'incognita in una base elevata a 0");
                }
                divisori->push_back(b.numeratore);
            }
            return intera(Polinomio(std::vector<Razionale>{Razionale(1)}));
        }
        if (std::max(grado(b.numeratore), grado(b.denominatore)) * e.esponente > MASSIMOGRADO) {
            errore(e.colonna,
                   "grado troppo alto (al massimo " + std::to_string(MASSIMOGRADO) + ")");
        }
        // A power of a fraction in lowest terms is in lowest terms, its
        // denominator monic: no gcd to take.
        Frazione f = b;
        for (unsigned i = 1; i < e.esponente; ++i) {
            f.numeratore = algebra::per(f.numeratore, b.numeratore);
            f.denominatore = algebra::per(f.denominatore, b.denominatore);
            controlla(f.numeratore, e.colonna);
            controlla(f.denominatore, e.colonna);
        }
        return f;
    }
    case Tipo::ASSOLUTO:
    case Tipo::RADICE:
        return intera(
            Polinomio(std::vector<Razionale>{costante(e, riduzione(e.figli[0], divisori))}));
    }
    return intera(Polinomio());
}

// The factors of a product as typed, each raised to `esponente`: x, each
// bracket, each power's base; numbers and numeric divisors are the
// constant. The leaves are reduced again: they are few and short.
void fattoritipati(const Espressione &e, unsigned esponente,
                   std::vector<algebra::Fattore> &fattori) {
    switch (e.tipo) {
    case Tipo::NUMERO:
        return;
    case Tipo::PARENTESI:
    case Tipo::OPPOSTO:
        fattoritipati(e.figli[0], esponente, fattori);
        return;
    case Tipo::PRODOTTO:
        fattoritipati(e.figli[0], esponente, fattori);
        fattoritipati(e.figli[1], esponente, fattori);
        return;
    case Tipo::POTENZA:
        fattoritipati(e.figli[0], esponente * e.esponente, fattori);
        return;
    case Tipo::QUOZIENTE:
        fattoritipati(e.figli[0], esponente, fattori);
        return;
    case Tipo::INCOGNITA:
    case Tipo::SOMMA:
    case Tipo::DIFFERENZA:
    case Tipo::ASSOLUTO:
    case Tipo::RADICE:
        break;
    }
    Polinomio p = riduzione(e, nullptr).numeratore;
    if (esponente > 0 && grado(p) > 0) {
        fattori.push_back({std::move(p), esponente});
    }
}

bool zero(const Frazione &f) {
    return f.numeratore.size() == 0;
}

// One side of an inequality reduced, with the divisors it holds.
struct Lato {
    Frazione frazione;
    std::vector<Polinomio> divisori;
};

Lato lato(const Espressione &e) {
    Lato l;
    l.frazione = riduzione(e, &l.divisori);
    return l;
}

// The inequality sinistra (verso) destra as one fraction over the least
// common denominator.
Fratta fratta(const Disequazione &disequazione, const Lato &sinistra, const Lato &destra) {
    Fratta f;
    f.divisori = sinistra.divisori;
    f.divisori.insert(f.divisori.end(), destra.divisori.begin(), destra.divisori.end());
    if (f.divisori.empty()) {
        f.numeratore = sinistra.frazione.numeratore - destra.frazione.numeratore;
        f.denominatore = sinistra.frazione.denominatore;
        if (zero(destra.frazione)) {
            fattoritipati(disequazione.sinistra, 1, f.fattori);
        } else if (zero(sinistra.frazione)) {
            fattoritipati(disequazione.destra, 1, f.fattori);
        }
        return f;
    }
    const Frazione differenza =
        semplifica(somma(sinistra.frazione, destra.frazione, false, disequazione.destra.colonna),
                   disequazione.destra.colonna, true);
    f.numeratore = differenza.numeratore;
    f.denominatore = differenza.denominatore;
    return f;
}

} // namespace

Riduzione riduci(const Espressione &espressione) {
    try {
        return riduzione(espressione, nullptr).numeratore;
    } catch (const Fallimento &f) {
        return f.errore;
    }
}

std::optional<Polinomio> polinomiodi(const Espressione &espressione) {
    Riduzione r = riduci(espressione);
    auto *p = std::get_if<Polinomio>(&r);
    return p != nullptr ? std::optional<Polinomio>(std::move(*p)) : std::nullopt;
}

Riduzione riduci(const Disequazione &disequazione) {
    try {
        const Polinomio sinistra = riduzione(disequazione.sinistra, nullptr).numeratore;
        return sinistra - riduzione(disequazione.destra, nullptr).numeratore;
    } catch (const Fallimento &f) {
        return f.errore;
    }
}

RiduzioneFratta riducifratta(const Disequazione &disequazione) {
    try {
        return fratta(disequazione, lato(disequazione.sinistra), lato(disequazione.destra));
    } catch (const Fallimento &f) {
        return f.errore;
    }
}

std::vector<RiduzioneFratta> riducifratte(const std::vector<Disequazione> &disequazioni) {
    std::vector<RiduzioneFratta> riduzioni;
    const Disequazione *prima = nullptr;
    Lato destraprima;
    for (const Disequazione &d : disequazioni) {
        try {
            Lato sinistra = prima != nullptr && stessoalbero(prima->destra, d.sinistra)
                                ? destraprima
                                : lato(d.sinistra);
            Lato destra = lato(d.destra);
            riduzioni.emplace_back(fratta(d, sinistra, destra));
            destraprima = std::move(destra);
            prima = &d;
        } catch (const Fallimento &f) {
            riduzioni.emplace_back(f.errore);
            prima = nullptr;
        }
    }
    return riduzioni;
}

} // namespace riscritture
