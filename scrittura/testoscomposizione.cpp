/*
 * Explains how a polynomial is factored, one step after another, as lines ready to print. Each
 * step is turned into sentences and equalities suited to its method; a Ruffini step also brings a
 * check of the root and a table. The sentences are composed in UTF-8 and collected until a table
 * or the end is reached, then wrapped, so that the table lands between them without being wrapped
 * itself. The last line shows the whole polynomial equal to its final product, unless the steps
 * have already ended on it.
 */
#include "testoscomposizione.h"

#include "acapo.h"
#include "polinomi.h"
#include "reale.h"
#include "simboli.h"
#include "studiofattori.h"
#include "tabellaruffini.h"
#include "testiesatti.h"
#include "testopolinomio.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

using algebra::Passo;
using algebra::Polinomio;
using algebra::Procedimento;

std::string prodotto(const algebra::Razionale &costante, const std::vector<algebra::Fattore> &f) {
    return testoprodotto({costante, f}, true);
}

// A term after the first, its sign parted by blanks: " − 3x", " + 2".
std::string seguito(const std::string &testo) {
    const std::string &meno = segnomeno();
    // The minus is more than one byte long in UTF-8, so it is compared and cut off by its size,
    // not as one character.
    if (testo.compare(0, meno.size(), meno) == 0) {
        return " " + meno + " " + testo.substr(meno.size());
    }
    return " + " + testo;
}

// m·(comune) for each group: x²(x − 2) + (x − 2), 2x(x − 1) − 3(x − 1).
std::string gruppi(const Passo &p) {
    const std::string comune = "(" + testopolinomio(p.comune, true) + ")";
    std::string testo;
    for (const Polinomio &m : p.gruppi) {
        std::string fattore = testopolinomio(m, true);
        // A factor 1 before the bracket is not written and −1 leaves only its sign, so the groups
        // x² and −1 give x²(x − 2) − (x − 2).
        if (fattore == "1") {
            fattore.clear();
        } else if (fattore == segnomeno() + "1") {
            fattore = segnomeno();
        }
        testo += testo.empty() ? fattore + comune : seguito(fattore + comune);
    }
    return testo;
}

// a·x² + m·x + n·x + c: the middle term split by the two numbers.
std::string diviso(const Passo &p) {
    const algebra::Intero &m = p.numeri[0];
    const algebra::Intero &n = p.numeri[1];
    // Coefficients are listed from the constant up. For 2x² − 5x + 3 with the numbers −2 and −3
    // the two halves are 2x² − 2x and −3x + 3, joined as 2x² − 2x − 3x + 3.
    return testopolinomio(algebra::dainteri({0, m, numerator(p.prima[2])}), true) +
           seguito(testopolinomio(algebra::dainteri({numerator(p.prima[0]), n}), true));
}

// "prima = dopo", the step's own equality.
std::string uguaglianza(const Passo &p) {
    return testopolinomio(p.prima, true) + " = " + prodotto(p.costante, p.dopo);
}

// A polynomial's text in t = xⁿ: the same text with t for x.
std::string comet(std::string testo) {
    // Works on the finished text, which is sound because x appears there only as the variable.
    std::replace(testo.begin(), testo.end(), 'x', 't');
    return testo;
}

// "P(1) = 1 − 6 + 11 − 6 = 0": each term's value at the root.
std::string verifica(const Passo &p) {
    const algebra::Razionale &r = p.ruffini.radice;
    std::string testo = "P(" + testorazionale(r) + ") = ";
    bool primo = true;
    algebra::Razionale potenza = 1;
    std::vector<std::string> valori;
    for (std::size_t i = 0; i < p.prima.size(); ++i) {
        // Terms with coefficient 0 are left out, but the power of the root must still grow for
        // them.
        if (p.prima[i] != 0) {
            valori.push_back(testorazionale(p.prima[i] * potenza));
        }
        potenza *= r;
    }
    // The values were computed from the constant up and are read backwards, to match the way the
    // polynomial is written.
    for (auto v = valori.rbegin(); v != valori.rend(); ++v) {
        testo += primo ? *v : seguito(*v);
        primo = false;
    }
    return testo + " = 0";
}

// The lines of one step; a Ruffini table goes to `tabella`, drawn after
// the first line.
std::vector<std::string> righe(const Passo &p, std::string &intestazione) {
    const std::string prima = testopolinomio(p.prima, true);
    const std::string dopo = prodotto(p.costante, p.dopo);
    // Left empty for every method but Ruffini; the caller takes a non-empty heading as the sign
    // that a table is due.
    intestazione.clear();
    switch (p.metodo) {
    case Procedimento::raccoglimentoparziale:
        return {"Raccoglimento parziale: " + prima + " = " + gruppi(p) + " = " + dopo};
    case Procedimento::trinomionotevole: {
        const algebra::Razionale a = p.prima[2];
        // The product to look for is a times c. With a = 1 it is just c; otherwise the
        // multiplication is shown, with a negative c in brackets: "2·(−3) = −6".
        const std::string somma = "due numeri con somma " + testorazionale(p.prima[1]) +
                                  " e prodotto " + (a == 1 ? "" : testorazionale(a) + "\u00B7") +
                                  (a != 1 && p.prima[0] < 0 ? "(" + testorazionale(p.prima[0]) + ")"
                                                            : testorazionale(p.prima[0])) +
                                  (a == 1 ? "" : " = " + testorazionale(a * p.prima[0])) + ": " +
                                  testointero(p.numeri[0]) + " e " + testointero(p.numeri[1]) + ".";
        // With a = 1 the two numbers give the factors directly, so the splitting of the middle
        // term is shown only in the other case.
        if (a == 1) {
            return {"Trinomio notevole (somma e prodotto): " + somma, prima + " = " + dopo};
        }
        return {"Trinomio notevole (somma e prodotto): " + somma,
                prima + " = " + diviso(p) + " = " + gruppi(p) + " = " + dopo};
    }
    case Procedimento::sostituzione: {
        // x raised to `indice`, written once and used both as the name of the trinomial and as the
        // meaning of t.
        const std::string xn = testofattore({algebra::dainteri({0, 1}), p.indice}, true, false);
        std::vector<algebra::Fattore> t(p.fattorit.size());
        // The factors in t come as bare polynomials and get exponent 1 so that they can be written
        // as a product.
        std::transform(p.fattorit.begin(), p.fattorit.end(), t.begin(), [](const Polinomio &f) {
            return algebra::Fattore{f, 1};
        });
        return {"Trinomio " + (p.indice == 2 ? std::string("biquadratico") : "in " + xn) +
                    ", si pone t = " + xn + ": " + comet(testopolinomio(p.trinomiot, true)) +
                    " = " + comet(prodotto(1, t)) + ".",
                prima + " = " + dopo};
    }
    case Procedimento::ruffini: {
        // The divisor is x minus the root, so the root −2 gives x + 2.
        const Polinomio divisore = algebra::dainteri({0, 1}) - Polinomio{p.ruffini.radice};
        intestazione = verifica(p) + ", si divide per " + testopolinomio(divisore, true);
        std::string riga = prima + " = ";
        // With a whole root the equality goes straight to the final factors. With a root such as
        // 1/2 the product with (x − 1/2) comes first, and the next one has the denominator moved
        // into the divisor.
        if (denominator(p.ruffini.radice) != 1) {
            // The quotient as the table gives it, then the fraction cleared.
            std::vector<algebra::Intero> q(p.ruffini.quoziente.rbegin(),
                                           p.ruffini.quoziente.rend());
            // The quotient is stored from the highest power down, as in the table, while dainteri
            // takes the constant first; hence the reversed copy above.
            riga += prodotto(1, {{divisore, 1}, {algebra::dainteri(q), 1}}) + " = ";
        }
        return {riga + dopo};
    }
    default:
        // The remaining methods need only their name and the equality. `semplice` must agree with
        // this switch: a method given its own case here has to return false there.
        return {nomemetodo(p) + ": " + prima + " = " + dopo};
    }
}

// Whether the step is one line "prima = dopo" with nothing beside it.
bool semplice(const Passo &p) {
    switch (p.metodo) {
    case Procedimento::raccoglimentoparziale:
    case Procedimento::trinomionotevole:
    case Procedimento::sostituzione:
    case Procedimento::ruffini:
        return false;
    default:
        return true;
    }
}

} // namespace

std::string nomemetodo(const Passo &passo) {
    switch (passo.metodo) {
    case Procedimento::raccoglimentototale:
        return "Raccoglimento totale";
    case Procedimento::raccoglimentoparziale:
        return "Raccoglimento parziale";
    case Procedimento::differenzadiquadrati:
        return "Differenza di quadrati";
    case Procedimento::quadratodibinomio:
        return "Quadrato di binomio";
    case Procedimento::cubodibinomio:
        return "Cubo di binomio";
    case Procedimento::sommadicubi:
        return "Somma di cubi";
    case Procedimento::differenzadicubi:
        return "Differenza di cubi";
    case Procedimento::trinomionotevole:
        return "Trinomio notevole (somma e prodotto)";
    case Procedimento::sostituzione:
        return "Sostituzione";
    case Procedimento::ruffini:
        return "Regola di Ruffini";
    }
    return {};
}

std::vector<std::string> testoscomposizione(const Polinomio &p, const std::vector<Passo> &passi,
                                            const algebra::Fattorizzazione &f, int colonne,
                                            bool unicode) {
    const std::string finale = testopolinomio(p, true) + " = " + testoprodotto(f, true);
    // One plain step that already states the final result is told in two lines, with the method
    // named in the heading. The texts are compared, so the step must show the same product as the
    // whole factorisation.
    if (passi.size() == 1 && semplice(passi[0]) && uguaglianza(passi[0]) == finale) {
        std::string nome = nomemetodo(passi[0]);
        // Lowers the initial inside the brackets; this relies on each method name beginning with a
        // plain capital letter from A to Z.
        nome[0] = static_cast<char>(nome[0] - 'A' + 'a');
        return scrittura::impagina({"Si scompone in fattori (" + nome + "):", finale}, colonne,
                                   unicode);
    }
    std::vector<std::string> uscita;
    std::vector<std::string> testo{"Si scompone in fattori:"};
    for (const Passo &passo : passi) {
        std::string intestazione;
        const std::vector<std::string> suoi = righe(passo, intestazione);
        if (!intestazione.empty()) {
            const std::vector<std::string> tabella =
                tabellaruffini(passo.ruffini, colonne, unicode);
            testo.push_back("Regola di Ruffini, P(x) = " + testopolinomio(passo.prima, true) + ":");
            // The colon announces the table; when it does not fit in `colonne`, the sentence ends
            // with a full stop instead.
            testo.push_back(intestazione + (tabella.empty() ? "." : ":"));
            const std::vector<std::string> scritto = scrittura::impagina(testo, colonne, unicode);
            uscita.insert(uscita.end(), scritto.begin(), scritto.end());
            uscita.insert(uscita.end(), tabella.begin(), tabella.end());
            // What was written so far is already in `uscita`; without emptying `testo` it would
            // appear again after the table.
            testo.clear();
        }
        // Added after the table, so the equality follows the division it comes from. It also means
        // `testo` is not empty when its last line is read below.
        testo.insert(testo.end(), suoi.begin(), suoi.end());
    }
    // Ruffini's step on P itself, leaving factors that go no further, ends
    // on the product already: "P = (x − 1/2)(…) = (2x − 1)(…)".
    const std::string inizio = testopolinomio(p, true) + " = ";
    const std::string fine = " = " + testoprodotto(f, true);
    const std::string &ultima = testo.back();
    // The closing equality is skipped only if the last line both starts from P and ends on the
    // final product. A last step that factors just a piece of P fails the first test, and with no
    // steps at all the heading fails it too, so the result is still written.
    if (ultima.compare(0, inizio.size(), inizio) != 0 || ultima.size() < fine.size() ||
        ultima.compare(ultima.size() - fine.size(), fine.size(), fine) != 0) {
        testo.push_back(finale);
    }
    const std::vector<std::string> scritto = scrittura::impagina(testo, colonne, unicode);
    uscita.insert(uscita.end(), scritto.begin(), scritto.end());
    return uscita;
}
