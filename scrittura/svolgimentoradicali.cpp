/*
 * Writes the working of an inequality with the unknown under a root, starting from rewritten
 * systems that are already solved. After the steps that isolate the radical, the path splits by
 * form. A cube root goes to its one system with no conditions; the square root forms first solve
 * the conditions of existence, then continue with one system or with the union of two. The
 * rewritten systems and their solutions are parallel lists, matched by index, and each pair goes
 * through the same helper, which trims the nested working so that it can stand inside this one.
 * Each route closes with the final set.
 */
#include "svolgimentoradicali.h"

#include "acapo.h"
#include "disegno.h"
#include "espressione.h"
#include "svolgimento.h"
#include "svolgimentosistema.h"
#include "testiesatti.h"

#include <cstddef>

namespace {

using scrittura::accoda;

using linguaggio::Disequazione;
using riscritture::FormaRadicale;

std::string testo(const Disequazione &d) {
    return scrittura::testodisequazione(d, true);
}

// A system in the language's own notation, as it reads again:
// { x − 1 ≥ 0 ; x + 1 > (x − 1)² }.
std::string graffa(const std::vector<Disequazione> &sistema) {
    std::string t = "{ ";
    for (std::size_t i = 0; i < sistema.size(); ++i) {
        t += (i > 0 ? " ; " : "") + testo(sistema[i]);
    }
    return t + " }";
}

// The set after "S = ": "[−1 ; 3)", "∅".
std::string soloinsieme(const std::vector<esatto::Intervallo> &insieme, const Alfa &alfa) {
    // Cuts the four ASCII characters "S = ", so no UTF-8 sequence is split. The result is always
    // UTF-8, and the caller still has to pass it through impagina.
    return testoinsieme(insieme, true, alfa).substr(4);
}

// The steps that bring the radical alone to the left.
std::vector<std::string> isolamento(const riscritture::Radicale &r) {
    // Each flag adds one step together with the inequality it leads to. The order matters, since
    // each inequality starts from the one before. With no flag set the radical already stands
    // alone and the list is empty.
    std::vector<std::string> t;
    if (r.girata) {
        t.push_back("Il radicale sta nel secondo membro: si scambiano i membri e si gira il "
                    "verso: " +
                    testo(r.dopogiro));
    }
    if (r.isolata) {
        t.push_back("Si isola il radicale, portando gli altri termini nel secondo membro con il "
                    "segno cambiato: " +
                    testo(r.dopoisolamento));
    }
    if (r.divisa) {
        const std::string k = testorazionale(r.coefficiente);
        // A negative divisor is put in brackets and turns the relation: −2√x > −2 divided by (−2)
        // becomes √x < 1.
        t.push_back("Si dividono i due membri per " + (r.coefficiente < 0 ? "(" + k + ")" : k) +
                    (r.coefficiente < 0 ? ", negativo: il verso si gira: " : ": ") +
                    testo(r.canonica));
    }
    return t;
}

// One system's working, without its heading and its S = …: it ends with
// the x for which the system is true.
std::vector<std::string> lavorosistema(const std::vector<Disequazione> &disequazioni,
                                       const std::vector<sistema::Parte> &parti,
                                       const sistema::Risoluzione &risoluzione, int colonne,
                                       bool unicode) {
    linguaggio::Sistema s;
    s.parti = disequazioni;
    // A system of one inequality is worked as a plain inequality, which avoids an intersection of
    // one set with itself.
    std::vector<std::string> lavoro =
        parti.size() == 1 ? svolgimentodi(disequazioni.front(), parti.front(), colonne, unicode)
                          : svolgimentosistema(s, parti, risoluzione, colonne, unicode);
    // The set must go first, because the blank lines to be dropped stand before it. The heading is
    // removed last: being a non-empty line, it stops the loop before the list runs out. This
    // relies on workings that open with a heading and close with their set.
    lavoro.pop_back();
    while (!lavoro.empty() && lavoro.back().empty()) {
        lavoro.pop_back();
    }
    lavoro.erase(lavoro.begin());
    return lavoro;
}

} // namespace

std::vector<std::string> svolgimentoradicali(const Disequazione &tipata,
                                             const riscritture::Radicale &radicale,
                                             const esercizi::RadicaleRisolto &risolto, int colonne,
                                             bool unicode) {
    const auto impagina = [&](const std::vector<std::string> &t) {
        return scrittura::impagina(t, colonne, unicode);
    };
    const Alfa alfa = alfadi(risolto.unione.unione.insieme);
    std::vector<std::string> righe = impagina(
        {"Svolgimento", "La disequazione " + testo(tipata) +
                            " ha l'incognita sotto radice: si isola il radicale, poi si risolvono "
                            "i sistemi che la sostituiscono."});
    accoda(righe, impagina(isolamento(radicale)));
    righe.emplace_back();
    const Disequazione &c = radicale.canonica;
    // Cubing keeps the order of any two real numbers, negative ones included: −2 < 1 gives −8 < 1.
    // So a single system is enough, and this branch returns before the conditions of existence.
    if (radicale.forma == FormaRadicale::CUBICA) {
        accoda(righe, impagina({"Una radice cubica esiste per ogni x reale: nessuna condizione "
                                "di esistenza. Si elevano al cubo i due membri, e il verso "
                                "resta:"}));
        accoda(righe, lavorosistema(radicale.sistemi.front(), risolto.sistemi.front(),
                                    risolto.unione.sistemi.front(), colonne, unicode));
        righe.emplace_back();
        righe.push_back(testoinsieme(risolto.unione.unione.insieme, unicode, alfa));
        return righe;
    }
    // The conditions of existence, each solved.
    std::string ce = "C.E.: ";
    for (std::size_t i = 0; i < radicale.esistenza.size(); ++i) {
        ce += (i > 0 ? " e " : "") + testo(radicale.esistenza[i]);
    }
    accoda(righe, impagina({"Condizioni di esistenza: un radicando di una radice quadrata non è "
                            "negativo.",
                            ce}));
    // Each condition's working loses its heading and its own set. The common C.E. line below gives
    // the set that holds for all the conditions together.
    for (std::size_t i = 0; i < radicale.esistenza.size(); ++i) {
        const std::vector<std::string> lavoro =
            svolgimentodi(radicale.esistenza[i], risolto.esistenza[i], colonne, unicode);
        righe.insert(righe.end(), lavoro.begin() + 1, lavoro.end() - 1);
    }
    accoda(righe, impagina({"C.E. = " + soloinsieme(risolto.condizioni.insieme, alfa)}));
    righe.emplace_back();
    if (radicale.forma != FormaRadicale::MAGGIORE) {
        // Squaring keeps the order only between numbers that are not negative. With two radicals
        // the conditions of existence already ensure this; with one radical on the smaller side,
        // the right side must also be positive. For instance √x < −1 has no solution, though
        // squaring alone would give x < 1.
        const std::string perche =
            radicale.forma == FormaRadicale::DUE
                ? "Nel C.E. i due membri non sono negativi: elevati al quadrato, il verso "
                  "resta. Il sistema:"
                : "Un radicale non è mai negativo: " + testo(c) +
                      " chiede il secondo membro positivo, e allora si elevano al quadrato i "
                      "due membri. Il sistema:";
        accoda(righe, impagina({perche, graffa(radicale.sistemi.front())}));
        accoda(righe, lavorosistema(radicale.sistemi.front(), risolto.sistemi.front(),
                                    risolto.unione.sistemi.front(), colonne, unicode));
        righe.emplace_back();
        righe.push_back(testoinsieme(risolto.unione.unione.insieme, unicode, alfa));
        return righe;
    }
    // Here a negative right side makes the inequality true, and squaring would lose those points.
    // For √(x + 1) > x − 1 at x = 0, 1 > −1 is true, but the squares give 1 > 1, which is false.
    // Hence one system for each sign of the right side.
    const std::string b = scrittura::testoespressione(c.destra, true);
    accoda(righe,
           impagina({testo(c) + " è l'unione di due sistemi, secondo il segno di " + b + "."}));
    // The order of the headings must follow that of the systems: first the one with the right side
    // negative, then the one with the squares.
    const std::string titoli[] = {
        "Primo sistema (I): dove " + b +
            " < 0 la disequazione è vera in tutto il C.E., perché un radicale non è mai "
            "negativo:",
        "Secondo sistema (II): dove " + b +
            " ≥ 0 i due membri non sono negativi e si elevano al quadrato:"};
    for (std::size_t i = 0; i < 2; ++i) {
        righe.emplace_back();
        accoda(righe, impagina({titoli[i], graffa(radicale.sistemi[i])}));
        accoda(righe, lavorosistema(radicale.sistemi[i], risolto.sistemi[i],
                                    risolto.unione.sistemi[i], colonne, unicode));
    }
    righe.emplace_back();
    accoda(righe, impagina({"Le x di almeno uno dei due sistemi, I ∪ II:"}));
    // The chart shows the two systems and their union as rows I, II and S. It is appended without
    // impagina, since it is already drawn for these columns.
    accoda(righe, disegno(risolto.unione.unione, {"I", "II", "S"}, colonne, unicode, alfa));
    righe.emplace_back();
    accoda(righe, impagina({"Quindi la disequazione è vera " +
                            insiemeindisequazioni(risolto.unione.unione.insieme, alfa) + "."}));
    righe.emplace_back();
    righe.push_back(testoinsieme(risolto.unione.unione.insieme, unicode, alfa));
    return righe;
}
