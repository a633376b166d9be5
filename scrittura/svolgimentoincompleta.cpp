/*
 * Turns a solved inequality of degree 2 that lacks its x term or its constant term into lines of
 * working. The entry function first fixes the trinomial with a positive leading coefficient, then
 * takes one of two routes: x² compared with a number, or x collected and each factor studied. Both
 * routes append UTF-8 lines to one shared vector, which is wrapped once at the end. The chart and
 * the solution set are added after that wrapping. Call incompleta first: the entry function does
 * not check the degree, and treats whatever has an x term as lacking the constant.
 */
#include "svolgimentoincompleta.h"

#include "acapo.h"
#include "disegno.h"
#include "polinomi.h"
#include "simboli.h"
#include "studiofattori.h"
#include "svolgimento.h"
#include "testiesatti.h"
#include "testopolinomio.h"

#include <cstddef>

namespace {

using algebra::Polinomio;
using algebra::Razionale;

// Every line is made in UTF-8, and turned into ASCII by impagina.
std::string relazione(algebra::Verso verso) {
    return " " + std::string(algebra::testoverso(verso, true)) + " ";
}

bool maggiore(algebra::Verso verso) {
    return verso == algebra::MAGGIORE || verso == algebra::MAGGIOREUGUALE;
}

bool stretta(algebra::Verso verso) {
    return verso == algebra::MAGGIORE || verso == algebra::MINORE;
}

// The trinomial the working goes on with: a > 0, as the quadratic was
// solved.
Polinomio risolto(const polinomiale::Risoluzione &r) {
    // The solver's signs and relation refer to the inverted quadratic, so the integer polynomial
    // has to be negated to match them.
    return r.quadratica.invertita ? Polinomio(-r.intero) : r.intero;
}

// A square against k: its roots ±√k, or why none are needed.
std::string confronto(const std::string &quadrato, const Razionale &k, const esatto::Soluzione &s) {
    const std::string disequazione = quadrato + relazione(s.verso) + testorazionale(k);
    const std::string mai = "Un quadrato non \u00E8 mai negativo: ";
    // Only a positive k gives two roots, so only here may the second one be read; it is the one
    // printed after ±. For x² > 4 the text says x² = 4 at x = ±2, then "esterni"; for x² ≤ 4 it
    // says "interni" with the ends included.
    if (k > 0) {
        return quadrato + " = " + testorazionale(k) + " per x = \u00B1" +
               testoreale(s.radici[1], true) + ": " + disequazione + " per i valori " +
               (maggiore(s.verso) ? "esterni" : "interni") +
               (stretta(s.verso) ? "." : ", estremi compresi.");
    }
    // With k = 0 the strict > and the weak ≤ turn on the single point x = 0: the first leaves it
    // out, the second holds only there.
    if (k == 0 && s.verso == algebra::MAGGIORE) {
        return quadrato + " = 0 solo per x = 0: un quadrato \u00E8 positivo per ogni altro x.";
    }
    if (k == 0 && s.verso == algebra::MINOREUGUALE) {
        return mai + disequazione + " solo per x = 0.";
    }
    // What remains is a negative k with any relation, or k = 0 with ≥ or <. In these cases the
    // direction alone decides: x² ≥ 0 and x² > −3 hold for every x, x² < 0 and x² ≤ −3 for none.
    return mai + disequazione + (maggiore(s.verso) ? " per ogni x." : " \u00E8 impossibile.");
}

// a x² + c (verso) 0: a x² (verso) −c, x² (verso) −c/a.
void pura(const polinomiale::Risoluzione &r, const Polinomio &trinomio,
          std::vector<std::string> &testo) {
    const esatto::Soluzione &s = r.quadratica;
    const Razionale &a = trinomio[2];
    const Razionale &c = trinomio[0];
    const std::string verso = relazione(s.verso);
    const std::string quadrato = testopolinomio(algebra::dainteri({0, 0, 1}), true);
    // When c is 0 too, x² already stands alone and there is nothing to isolate.
    if (c != 0) {
        testo.push_back("Manca il termine in x: si isola " + quadrato + ".");
        testo.push_back(testopolinomio(Polinomio{{0, 0, a}}, true) + verso + testorazionale(-c));
    }
    // For 2x² − 8 > 0, a = 2 and c = −8 give k = 4, and the line reads x² > 4. Dividing keeps the
    // relation only because a is positive here.
    const Razionale k = -c / a;
    if (a != 1) {
        testo.push_back(quadrato + verso + testorazionale(k) + "   (dividendo per " +
                        testorazionale(a) + " > 0 il verso resta)");
    }
    testo.push_back(confronto(quadrato, k, s));
    testo.push_back("Quindi " + testopolinomio(trinomio, true) + verso + "0 " +
                    insiemeindisequazioni(r.insieme) + ".");
}

// a x² + b x (verso) 0: x collected, then each factor's sign.
void spuria(const polinomiale::Risoluzione &r, std::vector<std::string> &testo) {
    const algebra::Fattorizzazione &f = r.fattorizzazione;
    // Keeps the constant and the first factor alone, to name what is collected. The list of
    // factors must not be empty.
    const algebra::Fattorizzazione raccolto{f.costante, {f.fattori.front()}};
    testo.push_back("Manca il termine noto: si raccoglie " + testoprodotto(raccolto, true) +
                    " a fattor comune.");
    testo.push_back(testoprodotto(f, true) + relazione(r.quadratica.verso) + "0");
    testo.emplace_back("Si studia il segno di ogni fattore:");
    for (const polinomiale::RigaSchema &riga : r.schema.righe) {
        const std::vector<std::string> studio = studiofattore(riga, {});
        testo.insert(testo.end(), studio.begin(), studio.end());
    }
}

} // namespace

bool incompleta(const polinomiale::Risoluzione &risoluzione) {
    // Both coefficients may be 0, as in 3x² > 0. Such a case passes here and is later worked as x²
    // against 0, since the x term is tested first.
    return risoluzione.grado == 2 && (risoluzione.intero[1] == 0 || risoluzione.intero[0] == 0);
}

std::vector<std::string> svolgimentoincompleta(const polinomiale::Risoluzione &risoluzione,
                                               int colonne, bool unicode) {
    const esatto::Soluzione &s = risoluzione.quadratica;
    const Polinomio trinomio = risolto(risoluzione);
    std::vector<std::string> testo;
    // verso0 is the relation before the change of sign, verso the one after it: −x² + 4 > 0
    // becomes x² − 4 < 0.
    if (s.invertita) {
        testo.push_back("a < 0: si moltiplica per " + segnomeno() + "1 e il verso cambia.");
        testo.push_back(testopolinomio(risoluzione.intero, true) + relazione(s.verso0) +
                        "0 diventa " + testopolinomio(trinomio, true) + relazione(s.verso) + "0");
    }
    std::vector<std::string> figura;
    if (trinomio[1] == 0) {
        pura(risoluzione, trinomio, testo);
        // The quadratic's own row, unnamed, under the trinomial whose signs
        // it shows; its roots, which this working does not name x₁ and x₂,
        // with their values in a legend when they do not fit above it.
        testo.emplace_back();
        testo.push_back("Segno di " + testopolinomio(trinomio, true) + ":");
        RigaSegni riga;
        // The solver gives one sign per interval, while the chart row also wants the zero at each
        // root between them: +, −, + becomes +, 0, −, 0, +. With a single sign no zero is added.
        for (std::size_t k = 0; k < s.segni.size(); ++k) {
            if (k > 0) {
                riga.segni.push_back(esatto::NULLO);
            }
            riga.segni.push_back(s.segni[k]);
        }
        figura = disegno(s.radici, {riga}, risoluzione.insieme, colonne, unicode);
    } else {
        spuria(risoluzione, testo);
        testo.emplace_back();
        figura = disegno(risoluzione.schema, colonne, unicode);
    }
    // Only the text is wrapped. The chart was already drawn for the same columns and is appended
    // as it is, so that its alignment is kept.
    std::vector<std::string> righe = scrittura::impagina(testo, colonne, unicode);
    righe.insert(righe.end(), figura.begin(), figura.end());
    righe.emplace_back();
    righe.push_back(testoinsieme(risoluzione.insieme, unicode));
    return righe;
}
