// From the syntax tree to the exact polynomial.
//
// Each node reduces to a fraction of two polynomials, so that the unknown in
// a denominator can be taken in one place; for now a denominator must be a
// constant, and it is divided out at once, so that every fraction here has
// denominator 1 once reduced.
#include "lessico.h"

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

Frazione intera(Polinomio p) {
    return {std::move(p), Polinomio(std::vector<Razionale>{Razionale(1)})};
}

// A constant denominator divided out; the unknown in one refused.
Frazione semplifica(Frazione f, std::size_t colonna) {
    if (f.denominatore.size() != 1) {
        errore(colonna, "l'incognita al denominatore: le disequazioni fratte non sono ancora "
                        "risolte");
    }
    const Razionale d = f.denominatore[0];
    if (d != 1) {
        f.numeratore *= algebra::frazione(boost::multiprecision::denominator(d),
                                          boost::multiprecision::numerator(d));
        f.denominatore = Polinomio(std::vector<Razionale>{Razionale(1)});
    }
    controlla(f.numeratore, colonna);
    return f;
}

Frazione riduzione(const Espressione &e) {
    switch (e.tipo) {
    case Tipo::NUMERO:
        return intera(Polinomio(std::vector<Razionale>{e.valore}));
    case Tipo::INCOGNITA:
        return intera(Polinomio(std::vector<Razionale>{Razionale(0), Razionale(1)}));
    case Tipo::PARENTESI:
        return riduzione(e.figli[0]);
    case Tipo::OPPOSTO: {
        Frazione f = riduzione(e.figli[0]);
        f.numeratore = -f.numeratore;
        return f;
    }
    case Tipo::SOMMA:
    case Tipo::DIFFERENZA: {
        const Frazione a = riduzione(e.figli[0]);
        const Frazione b = riduzione(e.figli[1]);
        const Polinomio sinistro = a.numeratore * b.denominatore;
        const Polinomio destro = b.numeratore * a.denominatore;
        return semplifica({e.tipo == Tipo::SOMMA ? sinistro + destro : sinistro - destro,
                           a.denominatore * b.denominatore},
                          e.colonna);
    }
    case Tipo::PRODOTTO: {
        const Frazione a = riduzione(e.figli[0]);
        const Frazione b = riduzione(e.figli[1]);
        return semplifica({a.numeratore * b.numeratore, a.denominatore * b.denominatore},
                          e.colonna);
    }
    case Tipo::QUOZIENTE: {
        const Frazione a = riduzione(e.figli[0]);
        const Frazione b = riduzione(e.figli[1]);
        if (b.numeratore.size() == 0) {
            errore(e.figli[1].colonna, "divisione per zero");
        }
        return semplifica({a.numeratore * b.denominatore, a.denominatore * b.numeratore},
                          e.figli[1].colonna);
    }
    case Tipo::POTENZA: {
        const Frazione b = riduzione(e.figli[0]);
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
                           e.colonna);
        }
        return f;
    }
    }
    return intera(Polinomio());
}

} // namespace

Riduzione riduci(const Espressione &espressione) {
    try {
        return riduzione(espressione).numeratore;
    } catch (const Fallimento &f) {
        return f.errore;
    }
}

Riduzione riduci(const Disequazione &disequazione) {
    try {
        const Polinomio sinistra = riduzione(disequazione.sinistra).numeratore;
        return sinistra - riduzione(disequazione.destra).numeratore;
    } catch (const Fallimento &f) {
        return f.errore;
    }
}

} // namespace linguaggio
