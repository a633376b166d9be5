/*
 * Solves an inequality with absolute values as a set of systems and unites their solutions.
 * risolviassoluti gets the systems from casiassoluti and sends them through risolvidisequazioni;
 * by cases, it intersects a case's conditions first and goes on to its inequality where some x is
 * left. soluzionidi picks between that path and the plain reduction, and segniargomenti calls it
 * for the signs of each argument. A refusal at any step is returned in place of what was solved so
 * far.
 */
#include "assoluti.h"

#include "disequazioni.h"

#include <algorithm>
#include <utility>

namespace esercizi {

using sistema::insiemedi;
using sistema::interseca;
using sistema::unionedisistemi;
using sistema::unisci;

namespace {

// A condition A ≥ 0 or A < 0 of one case is often the same in others (an
// argument with no absolute value inside has one per sign): solved once.
struct CondizioniRisolte {
    // Growing this vector may move its elements, so a pointer handed out by risolvi holds only
    // until the next call; the caller copies the Parte at once.
    std::vector<std::pair<linguaggio::Disequazione, Parte>> risolte;

    // Trees are compared without their columns, so a condition repeated in another case is found
    // wherever it was typed. Null means refused: errore is then set and nothing is stored.
    const Parte *risolvi(const linguaggio::Disequazione &d, linguaggio::Errore &errore) {
        for (const auto &[gia, parte] : risolte) {
            if (linguaggio::stessoalbero(gia, d)) {
                return &parte;
            }
        }
        Parti parti = risolvidisequazioni({d});
        if (auto *e = std::get_if<linguaggio::Errore>(&parti)) {
            errore = *e;
            return nullptr;
        }
        risolte.emplace_back(d, std::move(std::get<std::vector<Parte>>(parti).front()));
        return &risolte.back().second;
    }
};

} // namespace

RisoluzioneAssoluti risolviassoluti(const linguaggio::Disequazione &disequazione) {
    riscritture::LetturaCasi lettura = riscritture::casiassoluti(disequazione);
    if (auto *errore = std::get_if<linguaggio::Errore>(&lettura)) {
        return *errore;
    }
    Assoluti a;
    a.casi = std::move(std::get<riscritture::Casi>(lettura));
    const std::vector<std::vector<linguaggio::Disequazione>> &sistemi = a.casi.sistemi;
    const bool casi = a.casi.forma == riscritture::Forma::CASI;
    CondizioniRisolte condizioni;
    for (std::size_t s = 0; s < sistemi.size(); ++s) {
        std::vector<Parte> parti;
        if (casi) {
            // By cases, a system holds the n conditions first, one per argument, and the case's
            // inequality at the back.
            const std::size_t n = a.casi.argomenti.size();
            std::vector<std::vector<esatto::Intervallo>> insiemi;
            for (std::size_t i = 0; i < n; ++i) {
                linguaggio::Errore errore;
                const Parte *parte = condizioni.risolvi(sistemi[s][i], errore);
                if (parte == nullptr) {
                    return errore;
                }
                parti.push_back(*parte);
                insiemi.push_back(insiemedi(*parte));
            }
            // Pushed for skipped cases too, so condizioni is indexed by case, while risolti, parti
            // and intersezioni count the solved ones. If case 1 of 0, 1, 2 is empty, condizioni
            // has 3 entries, risolti is {0, 2} and parti[1] belongs to case 2.
            a.condizioni.push_back(interseca(insiemi));
            if (a.condizioni.back().insieme.empty()) {
                // An empty case adds nothing to the union, and as its inequality is not reduced,
                // it cannot make the whole line refused.
                continue;
            }
            Parti ultima = risolvidisequazioni({sistemi[s].back()});
            if (auto *errore = std::get_if<linguaggio::Errore>(&ultima)) {
                return *errore;
            }
            parti.push_back(std::move(std::get<std::vector<Parte>>(ultima).front()));
            a.intersezioni.push_back(
                interseca({a.condizioni.back().insieme, insiemedi(parti.back())}));
        } else {
            Parti tutte = risolvidisequazioni(sistemi[s]);
            if (auto *errore = std::get_if<linguaggio::Errore>(&tutte)) {
                return *errore;
            }
            parti = std::move(std::get<std::vector<Parte>>(tutte));
        }
        a.risolti.push_back(s);
        a.parti.push_back(std::move(parti));
    }
    a.unione = unionedisistemi(a.parti);
    return a;
}

Insieme soluzionidi(const linguaggio::Disequazione &disequazione) {
    if (riscritture::conassoluti(disequazione)) {
        RisoluzioneAssoluti r = risolviassoluti(disequazione);
        if (auto *errore = std::get_if<linguaggio::Errore>(&r)) {
            return *errore;
        }
        return std::move(std::get<Assoluti>(r).unione.unione.insieme);
    }
    Parti parti = risolvidisequazioni({disequazione});
    if (auto *errore = std::get_if<linguaggio::Errore>(&parti)) {
        return *errore;
    }
    return insiemedi(std::get<std::vector<Parte>>(parti).front());
}

LetturaSegni segniargomenti(const std::vector<linguaggio::Espressione> &argomenti) {
    Segni s;
    std::vector<std::vector<esatto::Intervallo>> insiemi;
    for (const linguaggio::Espressione &argomento : argomenti) {
        linguaggio::Espressione zero;
        zero.cifre = "0";
        zero.colonna = argomento.colonna;
        // The order matters: > and < land at 2i and 2i + 1 of insiemi, while ≥ goes to its own
        // list. For x − 2 the sets are x > 2, x < 2 and x ≥ 2.
        for (const algebra::Verso verso :
             {algebra::MAGGIORE, algebra::MINORE, algebra::MAGGIOREUGUALE}) {
            Insieme insieme = soluzionidi(linguaggio::Disequazione{argomento, verso, zero});
            if (auto *errore = std::get_if<linguaggio::Errore>(&insieme)) {
                return *errore;
            }
            auto &valori = std::get<std::vector<esatto::Intervallo>>(insieme);
            (verso == algebra::MAGGIOREUGUALE ? s.nonnegativi : insiemi)
                .push_back(std::move(valori));
        }
    }
    s.posti = unisci(insiemi);
    return s;
}

} // namespace esercizi
