// From the syntax tree to the exact polynomial.
//
// Each node reduces to a fraction of two polynomials. For a polynomial
// inequality a denominator must be a constant, and it is divided out at
// once; for a fraction every divisor with the unknown is kept, for the
// conditions of existence, and each fraction is kept in lowest terms, its
// denominator monic.
#include "riduzione.h"

#include "lessico.h"
#include "polinomi.h"

#include <string>
#include <utility>

namespace linguaggio {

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

std::size_t bit(const Intero &n) {
    return n == 0 ? 0 : boost::multiprecision::msb(n < 0 ? Intero(-n) : n) + 1;
}

// The limits on a result: its degree, and the size of its coefficients,
// which powers of powers would otherwise let grow without bound.
void controlla(const Polinomio &p, std::size_t colonna) {
    if (grado(p) > MASSIMOGRADO) {
        errore(colonna, "grado troppo alto (al massimo " + std::to_string(MASSIMOGRADO) + ")");
    }
    // A number of d digits has at most d·log2(10) + 1 bits, and log2(10) < 3.322.
    const std::size_t massimibit = std::size_t{MASSIMECIFRECALCOLO} * 3322 / 1000 + 1;
    for (const Razionale &c : p.data()) {
        if (bit(boost::multiprecision::numerator(c)) > massimibit ||
            bit(boost::multiprecision::denominator(c)) > massimibit) {
            errore(colonna, "numeri troppo grandi (al massimo circa " +
                                std::to_string(MASSIMECIFRECALCOLO) + " cifre)");
        }
    }
}

// The exact value of a number's digits as typed: "1,5" is 3/2.
Razionale valore(const std::string &cifre) {
    Intero numeratore = 0;
    Intero denominatore = 1;
    bool decimali = false;
    for (const char c : cifre) {
        if (c == '.' || c == ',') {
            decimali = true;
            continue;
        }
        numeratore = numeratore * 10 + (c - '0');
        if (decimali) {
            denominatore *= 10;
        }
    }
    return algebra::frazione(numeratore, denominatore);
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

Frazione riduzione(const Espressione &e, Divisori divisori) {
    switch (e.tipo) {
    case Tipo::NUMERO:
        return intera(Polinomio(std::vector<Razionale>{valore(e.cifre)}));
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
        const Polinomio sinistro = a.numeratore * b.denominatore;
        const Polinomio destro = b.numeratore * a.denominatore;
        return semplifica({e.tipo == Tipo::SOMMA ? sinistro + destro : sinistro - destro,
                           a.denominatore * b.denominatore},
                          e.colonna, divisori != nullptr);
    }
    case Tipo::PRODOTTO: {
        const Frazione a = riduzione(e.figli[0], divisori);
        const Frazione b = riduzione(e.figli[1], divisori);
        if (uno(a.denominatore) && uno(b.denominatore)) {
            Frazione f = intera(a.numeratore * b.numeratore);
            controlla(f.numeratore, e.colonna);
            return f;
        }
        return semplifica({a.numeratore * b.numeratore, a.denominatore * b.denominatore}, e.colonna,
                          divisori != nullptr);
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
        return semplifica({a.numeratore * b.denominatore, a.denominatore * b.numeratore},
                          e.figli[1].colonna, divisori != nullptr);
    }
    case Tipo::POTENZA: {
        const Frazione b = riduzione(e.figli[0], divisori);
        if (e.esponente == 0 && b.numeratore.size() == 0) {
            errore(e.colonna, "0 elevato a 0 non ha valore");
        }
        if (grado(b.numeratore) * e.esponente > MASSIMOGRADO) {
            errore(e.colonna,
                   "grado troppo alto (al massimo " + std::to_string(MASSIMOGRADO) + ")");
        }
        Frazione f = intera(Polinomio(std::vector<Razionale>{Razionale(1)}));
        for (unsigned i = 0; i < e.esponente; ++i) {
            f = semplifica({f.numeratore * b.numeratore, f.denominatore * b.denominatore},
                           e.colonna, divisori != nullptr);
        }
        return f;
    }
    }
    return intera(Polinomio());
}

} // namespace

Riduzione riduci(const Espressione &espressione) {
    try {
        return riduzione(espressione, nullptr).numeratore;
    } catch (const Fallimento &f) {
        return f.errore;
    }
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
        Fratta fratta;
        const Frazione sinistra = riduzione(disequazione.sinistra, &fratta.divisori);
        const Frazione destra = riduzione(disequazione.destra, &fratta.divisori);
        if (fratta.divisori.empty()) {
            fratta.numeratore = sinistra.numeratore - destra.numeratore;
            fratta.denominatore = sinistra.denominatore;
            return fratta;
        }
        // Over the least common denominator: (a/b − c/d) with b and d monic.
        const Polinomio comune = algebra::mcd(sinistra.denominatore, destra.denominatore);
        const Polinomio b = algebra::dividi(sinistra.denominatore, comune).quoziente;
        const Polinomio d = algebra::dividi(destra.denominatore, comune).quoziente;
        const Frazione differenza =
            semplifica({sinistra.numeratore * d - destra.numeratore * b, sinistra.denominatore * d},
                       disequazione.destra.colonna, true);
        fratta.numeratore = differenza.numeratore;
        fratta.denominatore = differenza.denominatore;
        return fratta;
    } catch (const Fallimento &f) {
        return f.errore;
    }
}

} // namespace linguaggio
