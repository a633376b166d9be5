#include "svolgimentofratta.h"

#include "acapo.h"
#include "disegno.h"
#include "espressione.h"
#include "polinomi.h"
#include "simboli.h"
#include "studiofattori.h"
#include "testiesatti.h"
#include "testopolinomio.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

using algebra::Polinomio;

// A polynomial as a numerator or a denominator: in brackets when it has more
// than one term.
std::string membro(const Polinomio &p) {
    const std::string testo = testopolinomio(p, true);
    const auto termini = std::count_if(p.data().begin(), p.data().end(),
                                       [](const algebra::Razionale &c) { return c != 0; });
    return termini > 1 ? "(" + testo + ")" : testo;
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

// "Numeratore: N > 0" and where each of its factors is positive; rows of
// the chart from `da` to `a`.
void studio(const std::string &nome, const Polinomio &p, const std::string &verso,
            const algebra::Fattorizzazione &f, const polinomiale::Schema &schema, std::size_t da,
            std::size_t a, const Alfa &alfa, std::vector<std::string> &testo) {
    std::string riga = nome + ": " + testopolinomio(p, true) + " " + verso + " 0";
    if (f.fattori.empty()) {
        const int segno = f.costante.sign();
        testo.push_back(riga + (segno > 0   ? ", vero per ogni x."
                                : segno < 0 ? ", mai vero."
                                            : ": vale 0 per ogni x."));
        return;
    }
    const std::string prodotto = testoprodotto(f, true);
    if (prodotto != testopolinomio(p, true)) {
        riga += ", con " + testopolinomio(p, true) + " = " + prodotto;
    }
    testo.push_back(riga);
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
    testo.emplace_back("Si porta tutto al primo membro, allo stesso denominatore:");
    const bool fratto = algebra::grado(r.denominatore) > 0;
    const std::string relazione = algebra::testoverso(r.verso, true);
    testo.push_back((fratto ? membro(r.numeratore) + "/" + membro(r.denominatore)
                            : testopolinomio(r.numeratore, true)) +
                    " " + relazione + " 0");
    const std::size_t n = r.fattorinumeratore.fattori.size();
    studio("Numeratore", r.numeratore, stretta ? ">" : "\u2265", r.fattorinumeratore, r.schema, 0,
           n, alfa, testo);
    if (fratto) {
        studio("Denominatore", r.denominatore, ">", r.fattoridenominatore, r.schema, n,
               r.schema.righe.size(), alfa, testo);
    }
    testo.emplace_back();
    if (std::find(r.escluso.begin(), r.escluso.end(), true) != r.escluso.end()) {
        testo.push_back(z.escluso + " = valore escluso dalle C.E.: la frazione non esiste.");
    }
    std::vector<std::string> righe = scrittura::impagina(testo, colonne, unicode);
    const std::vector<std::string> figura = disegno(r, colonne, unicode, alfa);
    righe.insert(righe.end(), figura.begin(), figura.end());
    righe.emplace_back();
    righe.push_back(testoinsieme(r.insieme, unicode, alfa));
    return righe;
}
