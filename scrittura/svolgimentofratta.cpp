#include "svolgimentofratta.h"

#include "acapo.h"
#include "denominatorecomune.h"
#include "disegno.h"
#include "espressione.h"
#include "polinomi.h"
#include "simboli.h"
#include "stessodenominatore.h"
#include "studiofattori.h"
#include "testiesatti.h"
#include "testopolinomio.h"
#include "testoscomposizione.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>

namespace {

using algebra::Polinomio;

// A polynomial as a numerator or a denominator: in brackets when it has more
// than one term.
std::string membro(const Polinomio &p) {
    const std::string testo = testopolinomio(p, true);
    return termini(p) > 1 ? "(" + testo + ")" : testo;
}

// Every typed denominator ≠ 0, then the values that leaves out; when each
// is x − c, the values alone.
std::string condizioni(const fratta::Risoluzione &r, const Alfa &alfa) {
    std::string testo = "C.E.: ";
    if (std::any_of(r.condizioni.begin(), r.condizioni.end(),
                    [](const Polinomio &c) { return algebra::grado(c) > 1 || c[1] != 1; })) {
        for (std::size_t i = 0; i < r.condizioni.size(); ++i) {
            testo += (i > 0 ? ", " : "") + testopolinomio(r.condizioni[i], true) + " \u2260 0";
        }
        if (r.esclusi.empty()) {
            return testo + ", vero per ogni x reale.";
        }
        testo += ", cio\u00E8 ";
    }
    for (std::size_t i = 0; i < r.esclusi.size(); ++i) {
        testo += (i > 0 ? ", x \u2260 " : "x \u2260 ") + testoreale(r.esclusi[i], true, alfa);
    }
    return testo + ".";
}

// The factor N and D lost in lowest terms: the least common multiple L of
// the typed divisors, the denominator a class takes, over D, when D divides
// it; 1 otherwise (a product of fractions, whose denominators multiply).
// Over L the numerator is N times that factor.
Polinomio semplificato(const fratta::Risoluzione &r) {
    Polinomio comune{algebra::Razionale(1)};
    for (const Polinomio &divisore : r.condizioni) {
        const Polinomio m = algebra::mcd(comune, divisore);
        comune = algebra::per(comune, algebra::dividi(divisore, m).quoziente);
    }
    const std::optional<Polinomio> fattore = algebra::dividesenzaresto(comune, r.denominatore);
    return fattore ? algebra::multiplointero(*fattore) : Polinomio{algebra::Razionale(1)};
}

// Two factors side by side, with a dot only where nothing else parts them:
// 3(x − 2), (x − 2)(x + 2), x·x.
std::string accosta(const std::string &a, const std::string &b) {
    if (a.empty() || b.empty()) {
        return a + b;
    }
    return a + (a.back() != ')' && b.front() != '(' ? "\u00B7" : "") + b;
}

// p times the factor g, as a class writes it before cancelling g: a
// monomial or a constant in front (nothing for 1), any other p after g.
std::string conilfattore(const Polinomio &p, const Polinomio &g) {
    if (algebra::grado(p) == 0 && p[0] == 1) {
        return membro(g);
    }
    return termini(p) == 1 ? accosta(membro(p), membro(g)) : accosta(membro(g), membro(p));
}

// "si semplifica x − 2, ferma la C.E. x ≠ 2": its zeros, or the factor
// ≠ 0 when they are not rational, stay left out.
std::string semplificazione(const Polinomio &g, const Alfa &alfa) {
    std::string testo = "Si semplifica " + testopolinomio(g, true) + ", ferma la C.E. ";
    if (algebra::grado(g) == 1) {
        return testo + "x \u2260 " + testoreale(algebra::razionale(-g[0] / g[1]), true, alfa) + ":";
    }
    return testo + testopolinomio(g, true) + " \u2260 0:";
}

// Integer coefficients: what the factoring's steps start from.
bool intero(const Polinomio &p) {
    return std::all_of(p.data().begin(), p.data().end(), [](const algebra::Razionale &c) {
        return boost::multiprecision::denominator(c) == 1;
    });
}

// The lines written so far: `testo` wrapped into `righe` before lines laid
// out already (Ruffini's table is never wrapped).
struct Pagina {
    std::vector<std::string> testo;
    std::vector<std::string> righe;
    int colonne;
    bool unicode;

    void aggiungi(const std::vector<std::string> &disposte) {
        const std::vector<std::string> scritte = scrittura::impagina(testo, colonne, unicode);
        righe.insert(righe.end(), scritte.begin(), scritte.end());
        righe.insert(righe.end(), disposte.begin(), disposte.end());
        testo.clear();
    }
};

// "Numeratore: N > 0", its factoring by the class's methods (or "con N =
// product" when no method names a step), and where each of its factors is
// positive; rows of the chart from `da` to `a`.
void studio(const std::string &nome, const Polinomio &p, const std::string &verso,
            const algebra::Fattorizzazione &f, const polinomiale::Schema &schema, std::size_t da,
            std::size_t a, const Alfa &alfa, Pagina &pagina) {
    std::vector<std::string> &testo = pagina.testo;
    std::string riga = nome + ": " + testopolinomio(p, true) + " " + verso + " 0";
    if (f.fattori.empty()) {
        const int segno = f.costante.sign();
        testo.push_back(riga + (segno > 0   ? ", vero per ogni x."
                                : segno < 0 ? ", mai vero."
                                            : ": vale 0 per ogni x."));
        return;
    }
    const std::string prodotto = testoprodotto(f, true);
    const std::vector<algebra::Passo> passi = prodotto != testopolinomio(p, true) && intero(p)
                                                  ? algebra::scomposizione(p, f)
                                                  : std::vector<algebra::Passo>{};
    if (!passi.empty()) {
        testo.push_back(riga);
        pagina.aggiungi(testoscomposizione(p, passi, f, pagina.colonne, pagina.unicode));
    } else {
        if (prodotto != testopolinomio(p, true)) {
            riga += ", con " + testopolinomio(p, true) + " = " + prodotto;
        }
        testo.push_back(riga);
    }
    if (f.costante < 0) {
        testo.push_back(costantenegativa(f, true) + ".");
    }
    for (std::size_t i = da; i < a; ++i) {
        const std::vector<std::string> righe = studiofattore(schema.righe[i], alfa);
        testo.insert(testo.end(), righe.begin(), righe.end());
    }
}

} // namespace

std::vector<std::string> svolgimentofratta(const linguaggio::Disequazione &disequazione,
                                           const fratta::Risoluzione &r, int colonne,
                                           bool unicode) {
    Alfa alfa;
    aggiungialfa(alfa, r.schema.radici);
    return svolgimentofratta(disequazione, r, colonne, unicode, alfa);
}

std::vector<std::string> svolgimentofratta(const linguaggio::Disequazione &disequazione,
                                           const fratta::Risoluzione &r, int colonne, bool unicode,
                                           const Alfa &alfa) {
    const Simboli &z = simboli(true);
    const bool stretta = r.verso == algebra::MAGGIORE || r.verso == algebra::MINORE;
    std::vector<std::string> testo{"Svolgimento", scrittura::testodisequazione(disequazione, true),
                                   condizioni(r, alfa)};
    // A sum of fractions is brought to the common denominator step by step;
    // any other text straight to N/D.
    const std::optional<riscritture::DenominatoreComune> comune =
        riscritture::denominatorecomune(disequazione);
    if (comune) {
        const std::vector<std::string> passi = stessodenominatore(*comune, r.verso);
        testo.insert(testo.end(), passi.begin(), passi.end());
    } else {
        testo.emplace_back("Si porta tutto al primo membro, allo stesso denominatore:");
    }
    const bool fratto = algebra::grado(r.denominatore) > 0;
    const std::string relazione = algebra::testoverso(r.verso, true);
    const Polinomio g = semplificato(r);
    const bool semplifica = algebra::grado(g) > 0 && algebra::grado(r.numeratore) >= 0;
    if (semplifica) {
        // Shown over L, factored, before the cancellation.
        const std::string sotto = conilfattore(r.denominatore, g);
        testo.push_back(conilfattore(r.numeratore, g) + "/" +
                        (sotto == membro(g) ? sotto : "(" + sotto + ")") + " " + relazione + " 0");
        testo.push_back(semplificazione(g, alfa));
    }
    // N/D, unless the steps ended on that very fraction, its denominator
    // factored.
    if (semplifica || !comune || comune->numeratore != r.numeratore ||
        comune->denominatore != r.denominatore) {
        testo.push_back((fratto ? membro(r.numeratore) + "/" + membro(r.denominatore)
                                : testopolinomio(r.numeratore, true)) +
                        " " + relazione + " 0");
    }
    const std::size_t n = r.fattorinumeratore.fattori.size();
    Pagina pagina{std::move(testo), {}, colonne, unicode};
    studio("Numeratore", r.numeratore, stretta ? ">" : "\u2265", r.fattorinumeratore, r.schema, 0,
           n, alfa, pagina);
    if (fratto) {
        studio("Denominatore", r.denominatore, ">", r.fattoridenominatore, r.schema, n,
               r.schema.righe.size(), alfa, pagina);
    }
    pagina.testo.emplace_back();
    if (std::find(r.escluso.begin(), r.escluso.end(), true) != r.escluso.end()) {
        pagina.testo.push_back(z.escluso + " = valore escluso dalle C.E.: la frazione non esiste.");
    }
    pagina.aggiungi({});
    std::vector<std::string> righe = std::move(pagina.righe);
    const std::vector<std::string> figura = disegno(r, colonne, unicode, alfa);
    righe.insert(righe.end(), figura.begin(), figura.end());
    righe.emplace_back();
    righe.push_back(testoinsieme(r.insieme, unicode, alfa));
    return righe;
}
