/*
 * Builds the written working of one typed inequality as a list of lines. The heading, the
 * inequality and its reduction come first, and the body then depends on the polynomial: a
 * quadratic without b or c has its own working, any other case up to degree 2 uses the
 * quadratic's, and higher degrees go through factors and a sign chart. Loose sentences are
 * gathered and wrapped in one batch, while pieces that were built for `colonne` are appended as
 * they come.
 */
#include "svolgimentotipato.h"

#include "acapo.h"
#include "disegno.h"
#include "espressione.h"
#include "polinomi.h"
#include "studiofattori.h"
#include "svolgimento.h"
#include "svolgimentoincompleta.h"
#include "svolgimentoriduzione.h"
#include "testiesatti.h"
#include "testopolinomio.h"
#include "testoscomposizione.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

void prodottodifattori(const polinomiale::Risoluzione &r, int colonne, bool unicode,
                       const Alfa &alfa, std::vector<std::string> &righe) {
    const algebra::Fattorizzazione &f = r.fattorizzazione;
    const std::string polinomio = testopolinomio(r.intero, unicode);
    const std::string prodotto = testoprodotto(f, unicode);
    std::vector<std::string> testo;
    if (prodotto == polinomio) {
        // Nothing to factor: no "P = P".
        testo.emplace_back("Si studia il segno del polinomio:");
    } else {
        // These lines were already fitted to `colonne`, so they go straight into `righe`; `testo`
        // is wrapped and appended later, which keeps the reading order.
        const std::vector<std::string> scomposta =
            testoscomposizione(r.intero, algebra::scomposizione(r.intero, f), f, colonne, unicode);
        righe.insert(righe.end(), scomposta.begin(), scomposta.end());
        // A negative constant reverses the sign of the whole product, so it gets a sentence; a
        // positive one changes no sign.
        if (f.costante < 0) {
            testo.push_back(costantenegativa(f, unicode) + " del prodotto.");
        }
        testo.emplace_back("Si studia il segno di ogni fattore:");
    }
    for (const polinomiale::RigaSchema &riga : r.schema.righe) {
        const std::vector<std::string> studio = studiofattore(riga, alfa);
        testo.insert(testo.end(), studio.begin(), studio.end());
    }
    testo.emplace_back();
    const std::vector<std::string> scritto = scrittura::impagina(testo, colonne, unicode);
    righe.insert(righe.end(), scritto.begin(), scritto.end());
    // The chart is kept out of impagina, since wrapping would break the alignment of its columns.
    const std::vector<std::string> figura = disegno(r.schema, colonne, unicode, alfa);
    righe.insert(righe.end(), figura.begin(), figura.end());
    righe.emplace_back();
    righe.push_back(testoinsieme(r.insieme, unicode, alfa));
}

} // namespace

std::vector<std::string> svolgimentotipato(const linguaggio::Disequazione &disequazione,
                                           const polinomiale::Risoluzione &r, int colonne,
                                           bool unicode) {
    Alfa alfa;
    // The chart's roots are all offered, but aggiungialfa keeps just those with no other name; it
    // throws when two are too close to tell apart.
    aggiungialfa(alfa, r.schema.radici);
    return svolgimentotipato(disequazione, r, colonne, unicode, alfa);
}

std::vector<std::string> svolgimentotipato(const linguaggio::Disequazione &disequazione,
                                           const polinomiale::Risoluzione &r, int colonne,
                                           bool unicode, const Alfa &alfa) {
    std::vector<std::string> testo{"Svolgimento",
                                   scrittura::testodisequazione(disequazione, unicode)};
    const std::vector<std::string> riduzione = svolgimentoriduzione(disequazione, r);
    testo.insert(testo.end(), riduzione.begin(), riduzione.end());
    std::vector<std::string> righe = scrittura::impagina(testo, colonne, unicode);
    if (incompleta(r)) {
        // Without b or c a class needs no Δ.
        const std::vector<std::string> lavoro = svolgimentoincompleta(r, colonne, unicode);
        righe.insert(righe.end(), lavoro.begin(), lavoro.end());
    } else if (r.grado <= 2) {
        // The quadratic's own working, without its heading.
        const std::vector<std::string> lavoro = svolgimento(r.quadratica, colonne, unicode);
        // Skipping the first line needs `lavoro` to be non-empty; `righe` already opens with
        // "Svolgimento".
        righe.insert(righe.end(), lavoro.begin() + 1, lavoro.end());
    } else {
        prodottodifattori(r, colonne, unicode, alfa, righe);
    }
    return righe;
}
