/*
 * Writes the algebra that leads from a typed inequality to its reduced polynomial with integer
 * coefficients. The expansion supplies the products and the single terms of each side, while the
 * solver's result supplies the final polynomial. The steps run in a fixed order: denominators,
 * products, brackets, terms carried to the left, like terms. The last formula written is
 * remembered, and a step that would repeat it is dropped along with its heading, so simple
 * inequalities get short workings. The lines are UTF-8 and not wrapped.
 */
#include "svolgimentoriduzione.h"

#include "espressione.h"
#include "simboli.h"
#include "sviluppo.h"
#include "testopolinomio.h"

#include <algorithm>
#include <iterator>

namespace {

using algebra::Polinomio;
using riscritture::Notevole;

// The name is added at the end of a finished formula, so it brings its own comma. A product with
// no special name adds nothing.
std::string nome(Notevole n) {
    switch (n) {
    case Notevole::QUADRATOBINOMIO:
        return ", quadrato di binomio";
    case Notevole::QUADRATOTRINOMIO:
        return ", quadrato di trinomio";
    case Notevole::CUBOBINOMIO:
        return ", cubo di binomio";
    case Notevole::SOMMAPERDIFFERENZA:
        return ", somma per differenza";
    case Notevole::SOMMACUBI:
        return ", somma di cubi";
    case Notevole::DIFFERENZACUBI:
        return ", differenza di cubi";
    case Notevole::NESSUNO:
        break;
    }
    return "";
}

// Terms one after the other, each with its sign: 4x² − 4x + 1 − x² + 1.
std::string somma(const std::vector<Polinomio> &monomi) {
    // A side with no terms is worth zero and has to be written, or the relation would have nothing
    // on that side.
    if (monomi.empty()) {
        return "0";
    }
    std::string testo;
    for (const Polinomio &m : monomi) {
        const std::string t = testopolinomio(m, true);
        if (testo.empty()) {
            testo = t;
        } else if (t.compare(0, segnomeno().size(), segnomeno()) == 0) {
            // The sign is recognised from the printed text and cut by its length in bytes, since
            // the minus can take more than one in UTF-8. Thus 4x², −4x and 1 join as 4x² − 4x + 1,
            // not as 4x² + −4x + 1.
            testo += " " + segnomeno() + " " + t.substr(segnomeno().size());
        } else {
            testo += " + " + t;
        }
    }
    return testo;
}

// A side with each product replaced by its expansion, in brackets where a
// sign or a coefficient stands in front of it.
std::string sostituito(const std::vector<riscritture::Termine> &termini,
                       const std::vector<riscritture::Prodotto> &prodotti) {
    if (termini.empty()) {
        return "0";
    }
    std::string testo;
    for (const riscritture::Termine &t : termini) {
        std::string nucleo;
        if (t.prodotto) {
            // t.prodotto is an index into the list of products, so both arguments must come from
            // the same expansion.
            const std::string sviluppo = testopolinomio(prodotti[*t.prodotto].sviluppo, true);
            if (t.coefficiente) {
                nucleo = scrittura::testoespressione(*t.coefficiente, true) + "(" + sviluppo + ")";
            } else {
                // Without brackets a minus would reach only the first term: −(x − 1)² must become
                // −(x² − 2x + 1). After a plus, or in first place without a sign, they are not
                // needed.
                nucleo = t.meno ? "(" + sviluppo + ")" : sviluppo;
            }
        } else {
            nucleo = scrittura::testoespressione(t.tipato, true);
        }
        if (testo.empty()) {
            // The first term carries its minus attached; the later ones have it between spaces, as
            // an operator.
            testo = (t.meno ? segnomeno() : "") + nucleo;
        } else {
            testo += (t.meno ? " " + segnomeno() + " " : " + ") + nucleo;
        }
    }
    return testo;
}

// Searches the whole expression tree, so a bracket nested at any depth is found.
bool conparentesi(const linguaggio::Espressione &e) {
    return e.tipo == linguaggio::Tipo::PARENTESI ||
           std::any_of(e.figli.begin(), e.figli.end(), conparentesi);
}

} // namespace

std::vector<std::string> svolgimentoriduzione(const linguaggio::Disequazione &disequazione,
                                              const polinomiale::Risoluzione &r) {
    const std::string verso = std::string(" ") + algebra::testoverso(r.verso, true) + " ";
    const std::optional<riscritture::Sviluppo> s = riscritture::sviluppa(disequazione);
    const bool moltiplicata = s && s->mcm > 1;
    // If the denominators were cleared at the start, the steps end at the integer polynomial.
    // Otherwise they end at the rational one, and the last block of this function clears its
    // denominator.
    const std::string ridotta =
        testopolinomio(moltiplicata ? r.intero : r.polinomio, true) + verso + "0";
    std::vector<std::string> righe;
    std::string ultima = scrittura::testodisequazione(disequazione, true);
    // Adds a heading and its formula only if the formula differs from the last one shown. Both are
    // skipped together, so no heading is left without a line below it.
    const auto passo = [&](const std::string &titolo, const std::string &riga) {
        if (riga != ultima) {
            righe.push_back(titolo);
            righe.push_back(riga);
            ultima = riga;
        }
    };
    if (s) {
        if (moltiplicata) {
            passo("Si moltiplica per " + s->mcm.str() +
                      ", il m.c.m. dei denominatori; il verso resta:",
                  scrittura::testodisequazione(s->moltiplicata, true));
        }
        // This block does not use passo, because each product needs a line of its own under one
        // heading. It therefore updates ultima by hand, so that the next step is compared with the
        // substituted line.
        if (!s->prodotti.empty()) {
            righe.emplace_back("Si sviluppano i prodotti:");
            for (const riscritture::Prodotto &p : s->prodotti) {
                std::string riga = scrittura::testoespressione(p.tipato, true) + " = ";
                // The partial products, when there are any, stand between the product and its sum:
                // (x + 1)(x + 2) = x² + 2x + x + 2 = x² + 3x + 2.
                if (!p.parziali.empty()) {
                    riga += somma(p.parziali) + " = ";
                }
                righe.push_back(riga + testopolinomio(p.sviluppo, true) + nome(p.notevole));
            }
            const std::string riga =
                sostituito(s->sinistra, s->prodotti) + verso + sostituito(s->destra, s->prodotti);
            righe.push_back(riga);
            ultima = riga;
        }
        const linguaggio::Disequazione &d = s->moltiplicata;
        passo(conparentesi(d.sinistra) || conparentesi(d.destra) ? "Si tolgono le parentesi:"
                                                                 : "Si calcola ogni termine:",
              somma(s->monomisinistra) + verso + somma(s->monomidestra));
        // With no terms on the right there is nothing to carry. Otherwise each one is negated and
        // placed after those of the left: 4x² + 1 > x² − 1 becomes 4x² + 1 − x² + 1 > 0.
        if (!s->monomidestra.empty()) {
            std::vector<Polinomio> tutti = s->monomisinistra;
            std::transform(s->monomidestra.begin(), s->monomidestra.end(),
                           std::back_inserter(tutti), [](const Polinomio &m) { return -m; });
            const std::string portata = somma(tutti) + verso + "0";
            // If carrying the terms already gives the reduced form, the heading names both
            // operations and the next step is dropped as a repetition. For x² > 4 the only formula
            // added is x² − 4 > 0.
            passo(portata == ridotta ? "Si porta tutto al primo membro e si riduce:"
                                     : "Si porta tutto al primo membro, cambiando segno ai "
                                       "termini del secondo:",
                  portata);
        }
        passo(righe.empty() ? "Si porta tutto al primo membro e si riduce:"
                            : "Si sommano i termini simili:",
              ridotta);
    }
    // Reached when there is no expansion, or when the typed inequality was already reduced and
    // each step was skipped. The reader still gets one heading and one formula.
    if (righe.empty()) {
        righe = {"Si porta tutto al primo membro e si riduce:", ridotta};
    }
    // Denominators are cleared here only if that was not done at the start, so the multiplication
    // is never shown twice.
    if (!moltiplicata && r.denominatore != 1) {
        righe.push_back("Si moltiplica per " + r.denominatore.str() +
                        ", il denominatore comune (positivo: il verso resta):");
        righe.push_back(testopolinomio(r.intero, true) + verso + "0");
    }
    return righe;
}
