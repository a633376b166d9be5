#include "stessodenominatore.h"

#include "espressione.h"
#include "polinomi.h"
#include "simboli.h"
#include "studiofattori.h"
#include "testiesatti.h"
#include "testopolinomio.h"

#include <cctype>
#include <cstddef>

namespace {

using algebra::Polinomio;

// A polynomial in brackets when it has more than one term.
std::string scrittoinparentesi(const Polinomio &p) {
    return testofattore({p, 1}, true, true);
}

bool tutticifre(const std::string &testo) {
    return !testo.empty() && testo.find_first_not_of("0123456789") == std::string::npos;
}

// Two factors side by side as a class writes them, 2(x − 1), 2x, x²(x + 1),
// with a dot where juxtaposition would read otherwise or hide the factor 1:
// 1·(x + 1), x·x, (x + 1)·2.
std::string accanto(const std::string &a, const std::string &b) {
    if (a.empty()) {
        return b;
    }
    const bool giunti = a != "1" && (b.front() == '(' || (b.front() == 'x' && tutticifre(a)));
    return a + (giunti ? "" : "\u00B7") + b;
}

// A numerator times what its denominator lacks, the constant before the
// factors: 1·(x + 1), 2(x − 1), x·3x; the numerator left out when it is 1
// in a polynomial term that has something to multiply.
std::string moltiplicato(const riscritture::Addendo &a) {
    const algebra::Fattorizzazione &m = a.mancante;
    std::string manca;
    if (m.costante != 1) {
        manca = testointero(numerator(m.costante));
    }
    for (const algebra::Fattore &f : m.fattori) {
        manca = accanto(manca, testofattore(f, true, true));
    }
    if (!a.fratto && !manca.empty() && a.numeratore == Polinomio(algebra::Razionale(1))) {
        return manca;
    }
    return manca.empty() ? scrittoinparentesi(a.numeratore)
                         : accanto(scrittoinparentesi(a.numeratore), manca);
}

// Terms joined by their signs: a − b + c.
void aggiungi(std::string &somma, const std::string &termine, bool meno) {
    const std::string &segno = segnomeno();
    if (somma.empty()) {
        somma = (meno ? segno : "") + termine;
    } else {
        somma += (meno ? " " + segno + " " : " + ") + termine;
    }
}

} // namespace

std::vector<std::string> stessodenominatore(const riscritture::DenominatoreComune &d,
                                            algebra::Verso verso) {
    const std::string relazione = std::string(" ") + algebra::testoverso(verso, true) + " 0";
    std::vector<std::string> righe;
    if (!d.destrazero) {
        std::string sinistra;
        for (const riscritture::Addendo &a : d.addendi) {
            aggiungi(sinistra, scrittura::testoespressione(a.tipato, true), a.meno);
        }
        righe.emplace_back("Si porta tutto al primo membro:");
        righe.push_back(sinistra + relazione);
    }
    std::vector<std::string> scomposti;
    for (const riscritture::Scomposto &s : d.denominatori) {
        const std::string intero = testopolinomio(s.polinomio, true);
        const std::string prodotto = testoprodotto(s.fattori, true);
        if (prodotto != intero) {
            scomposti.push_back(intero);
            scomposti.back() += " = " + prodotto;
        }
    }
    if (!scomposti.empty()) {
        righe.emplace_back(scomposti.size() == 1 ? "Si scompone il denominatore:"
                                                 : "Si scompongono i denominatori:");
        righe.insert(righe.end(), scomposti.begin(), scomposti.end());
    }
    const std::string comune = testoprodotto(d.comune, true);
    righe.push_back("Denominatore comune: " + comune);
    // Alone, x, x² and (x − 2)² need no brackets after the fraction bar.
    const bool solo =
        d.comune.costante == 1 && d.comune.fattori.size() == 1 &&
        (termini(d.comune.fattori[0].polinomio) == 1 || d.comune.fattori[0].esponente > 1);
    const std::string sotto = "/" + (solo ? comune : "(" + comune + ")") + relazione;

    std::string prodotti;
    std::string sviluppati;
    std::size_t quanti = 0;
    for (const riscritture::Addendo &a : d.addendi) {
        if (algebra::grado(a.numeratore) < 0) {
            continue;
        }
        ++quanti;
        aggiungi(prodotti, moltiplicato(a), a.sottratto);
        const std::string sviluppo = testopolinomio(a.prodotto, true);
        const bool meno = sviluppo.compare(0, segnomeno().size(), segnomeno()) == 0;
        aggiungi(sviluppati, meno ? sviluppo.substr(segnomeno().size()) : sviluppo, meno);
    }
    if (quanti == 0) {
        prodotti = "0";
        sviluppati = "0";
    }
    const auto fratto = [&](const std::string &sopra) {
        return (sopra.find(' ') != std::string::npos ? "(" + sopra + ")" : sopra) + sotto;
    };
    righe.emplace_back("Si moltiplica ogni numeratore per ci\u00F2 che manca al suo denominatore:");
    const std::string moltiplicati = fratto(prodotti);
    righe.push_back(moltiplicati);
    // Each line once: nothing to multiply out, or nothing to add up.
    const std::string sviluppato = fratto(sviluppati);
    const std::string ridotto = fratto(testopolinomio(d.numeratore, true));
    if (sviluppato != moltiplicati || ridotto != moltiplicati) {
        righe.emplace_back("Si svolgono i prodotti e si riduce:");
    }
    if (sviluppato != moltiplicati) {
        righe.push_back(sviluppato);
    }
    if (ridotto != sviluppato) {
        righe.push_back(ridotto);
    }
    return righe;
}
