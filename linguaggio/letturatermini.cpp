// Sums, products and powers (linguaggio.h): espressione, termine, fattore
// and the exponents, with the readings of a division that may surprise.
#include "lettore.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

namespace linguaggio::lettura {

namespace {

// A value past MASSIMOESPONENTE, where every larger one stops: exponents
// are reckoned in unsigned, and a base of MASSIMECIFRE digits to the
// MASSIMOESPONENTE would not fit.
constexpr unsigned OLTRE = MASSIMOESPONENTE + 1;

// The whole number an exponent's digits write, or OLTRE when it is larger.
unsigned intero(const std::string &cifre) {
    return std::accumulate(cifre.begin(), cifre.end(), 0U, [](unsigned valore, char c) {
        return std::min(valore * 10 + static_cast<unsigned>(c - '0'), OLTRE);
    });
}

// The value of an exponent (a number, or a number to an exponent), refused
// past MASSIMOESPONENTE. A power stops at OLTRE too: once past it, it stays
// past it, as 0 and 1 stay 0 and 1.
unsigned valoreesponente(const Espressione &esponente) {
    unsigned valore = 0;
    if (esponente.tipo == Tipo::POTENZA) {
        const unsigned sotto = intero(esponente.figli[0].cifre);
        if (sotto == 0 && esponente.esponente == 0) {
            errore(esponente.colonna, "0 elevato a 0 non ha valore");
        }
        valore = 1;
        for (unsigned i = 0; i < esponente.esponente; ++i) {
            valore = std::min(valore * sotto, OLTRE);
        }
    } else {
        valore = intero(esponente.cifre);
    }
    if (valore > MASSIMOESPONENTE) {
        errore(esponente.colonna,
               "esponente troppo grande (al massimo " + std::to_string(MASSIMOESPONENTE) + ")");
    }
    return valore;
}

Espressione potenza(Espressione base, Espressione esponente, std::size_t colonna) {
    Espressione n = nodo(Tipo::POTENZA, colonna);
    n.esponente = valoreesponente(esponente);
    n.figli.push_back(std::move(base));
    n.figli.push_back(std::move(esponente));
    return n;
}

// esponente := intero [ '^' esponente | apice ]
Espressione esponente(Lettore &l) {
    const Gettone &g = l.corrente;
    if (!e(l, Voce::NUMERO)) {
        if (e(l, Voce::FRAZIONE)) {
            errore(g.colonna, "esponente non intero");
        }
        if (e(l, Voce::MENO)) {
            errore(g.colonna, "esponente negativo: qui si scrivono solo interi da 0 in su");
        }
        if (e(l, Voce::INCOGNITA)) {
            errore(g.colonna, "l'incognita all'esponente non è prevista");
        }
        if (e(l, Voce::APERTA)) {
            errore(g.colonna, "esponente tra parentesi: si scrive solo il numero, come x^2");
        }
        errore(g.colonna, "manca l'esponente dopo " + citato(l.precedente));
    }
    if (!g.intero) {
        errore(g.colonna, "esponente non intero");
    }
    Espressione primo = numero(g);
    avanza(l);
    if (e(l, Voce::ALLA)) {
        const std::size_t colonna = l.corrente.colonna;
        entra(l, colonna, "troppi esponenti uno sull'altro");
        avanza(l);
        Espressione sopra = esponente(l);
        esci(l);
        return potenza(std::move(primo), std::move(sopra), colonna);
    }
    if (e(l, Voce::APICE)) {
        Espressione sopra = numero(l.corrente);
        Espressione n = potenza(std::move(primo), std::move(sopra), l.corrente.colonna);
        avanza(l);
        return n;
    }
    return primo;
}

// '^' '(' [ '+' | '-' ] intero ')', as a book writes x^(2) and x^(−1), read
// from the bracket on; `colonna` is the '^'. A negative exponent gives the
// bracket (1/bⁿ), (1/b) for −1: the tree of what it means, which the
// reduction already takes to a fraction, and which written back reads again
// as the same tree.
Espressione potenzatraparentesi(Lettore &l, Espressione b, std::size_t colonna) {
    const std::size_t aperta = l.corrente.colonna;
    const char apertura = l.corrente.testo[0];
    avanza(l);
    const bool negativo = e(l, Voce::MENO);
    if (negativo || e(l, Voce::PIU)) {
        avanza(l);
    }
    const Gettone &g = l.corrente;
    if (e(l, Voce::INCOGNITA)) {
        errore(g.colonna, "l'incognita all'esponente non è prevista");
    }
    if (e(l, Voce::FRAZIONE) || (e(l, Voce::NUMERO) && !g.intero)) {
        errore(g.colonna, "esponente non intero");
    }
    if (!e(l, Voce::NUMERO)) {
        errore(g.colonna, "manca l'esponente dopo " + citato(l.precedente));
    }
    Espressione n = potenza(std::move(b), numero(g), colonna);
    avanza(l);
    const std::string aperto =
        "'" + std::string(1, apertura) + "' della colonna " + colonnaumana(aperta);
    if (e(l, Voce::FINE)) {
        errore(aperta, "parentesi non chiusa: " + aperto);
    }
    if (!e(l, Voce::CHIUSA)) {
        errore(l.corrente.colonna,
               "tra le parentesi dell'esponente va solo un intero, come x^(2) o x^(−1)");
    }
    if (l.corrente.testo[0] != chiusura(apertura)) {
        errore(l.corrente.colonna, citato(l.corrente.testo) + " non chiude " + aperto);
    }
    avanza(l);
    if (!negativo || n.esponente == 0) {
        return n;
    }
    Espressione uno = nodo(Tipo::NUMERO, colonna);
    uno.cifre = "1";
    Espressione sotto = n.esponente == 1 ? std::move(n.figli[0]) : std::move(n);
    return traparentesi(binario(Tipo::QUOZIENTE, colonna, std::move(uno), std::move(sotto)),
                        colonna);
}

// fattore := base [ '^' esponente | '^' '(' [ '+' | '-' ] intero ')' | apice ]
Espressione fattore(Lettore &l) {
    Espressione b = base(l);
    Espressione n;
    if (e(l, Voce::ALLA)) {
        const std::size_t colonna = l.corrente.colonna;
        avanza(l);
        if (e(l, Voce::APERTA)) {
            n = potenzatraparentesi(l, std::move(b), colonna);
        } else {
            n = potenza(std::move(b), esponente(l), colonna);
        }
    } else if (e(l, Voce::APICE)) {
        n = potenza(std::move(b), numero(l.corrente), l.corrente.colonna);
        avanza(l);
    } else {
        return b;
    }
    if (e(l, Voce::ALLA) || e(l, Voce::APICE)) {
        errore(l.corrente.colonna, "due esponenti di seguito: servono le parentesi, come (x²)³");
    }
    return n;
}

// Where, in a termine, the last division and the products by juxtaposition
// after it stand (bytes of the text): 1/2x(x + 1) is inizio "1", divisore
// "2", prodotti "x(x + 1)" up to fine.
struct Divisione {
    std::size_t colonna = 0; // of the division sign
    std::size_t inizio = 0;
    std::size_t divisore = 0;
    std::size_t finedivisore = 0;
    std::size_t prodotti = 0;
    std::size_t fine = 0;
};

// A division followed by products by juxtaposition, 1/2x(x + 1), kept as a
// reading that may surprise: (1/2)·x(x + 1), where 1/(2x(x + 1)) may have
// been meant.
void dubbia(Lettore &l, const Divisione &d) {
    const auto pezzo = [&](std::size_t da, std::size_t a) {
        return std::string(l.lessico.testo.substr(da, a - da));
    };
    l.dubbie.push_back(
        LetturaDubbia{d.colonna, pezzo(d.inizio, d.fine),
                      "(" + pezzo(d.inizio, d.finedivisore) + ")·" + pezzo(d.prodotti, d.fine),
                      pezzo(d.inizio, d.divisore) + "(" + pezzo(d.divisore, d.fine) + ")"});
}

// termine := fattore { ( '*' | '/' ) fattore | fattore-implicito }
Espressione termine(Lettore &l) {
    Divisione d;
    d.inizio = l.corrente.posizione;
    bool diviso = false; // the term so far ends with a division, or its products
    Espressione t = fattore(l);
    while (true) {
        const std::size_t colonna = l.corrente.colonna;
        if (e(l, Voce::PER) || e(l, Voce::DIVISO)) {
            if (diviso && d.fine != 0) {
                dubbia(l, d);
            }
            diviso = e(l, Voce::DIVISO);
            d.colonna = colonna;
            const Tipo tipo = e(l, Voce::PER) ? Tipo::PRODOTTO : Tipo::QUOZIENTE;
            avanza(l);
            d.divisore = l.corrente.posizione;
            t = binario(tipo, colonna, std::move(t), fattore(l));
            d.finedivisore = l.finito;
            d.fine = 0;
        } else if (e(l, Voce::INCOGNITA) || e(l, Voce::APERTA) || e(l, Voce::RADICE) ||
                   (e(l, Voce::BARRA) && apreaccanto(l))) {
            if (diviso && d.fine == 0) {
                d.prodotti = l.corrente.posizione;
            }
            l.accostati.push_back(l.corrente.posizione);
            t = binario(Tipo::PRODOTTO, colonna, std::move(t), fattore(l));
            t.implicito = true;
            d.fine = l.finito;
        } else if (e(l, Voce::NUMERO) || e(l, Voce::FRAZIONE)) {
            errore(colonna, "manca un operatore prima di " + citato(l.corrente.testo));
        } else {
            if (diviso && d.fine != 0) {
                dubbia(l, d);
            }
            return t;
        }
    }
}

} // namespace

// espressione := [ '+' | '-' ] termine { ( '+' | '-' ) termine }
Espressione espressione(Lettore &l) {
    Espressione s;
    if (e(l, Voce::MENO)) {
        const std::size_t colonna = l.corrente.colonna;
        avanza(l);
        s = nodo(Tipo::OPPOSTO, colonna);
        s.figli.push_back(termine(l));
    } else {
        if (e(l, Voce::PIU)) {
            avanza(l);
        }
        s = termine(l);
    }
    while (e(l, Voce::PIU) || e(l, Voce::MENO)) {
        const Tipo tipo = e(l, Voce::PIU) ? Tipo::SOMMA : Tipo::DIFFERENZA;
        const std::size_t colonna = l.corrente.colonna;
        avanza(l);
        s = binario(tipo, colonna, std::move(s), termine(l));
    }
    return s;
}

} // namespace linguaggio::lettura
