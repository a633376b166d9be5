/*
 * Takes a line from text to its solved set, choosing among four ways to solve it. risolviriga
 * reads the text and passes the tree to risolviletta, which tests for absolute values, then
 * radicals of the unknown, then irrational coefficients, and leaves the rest to the plain
 * reduction. Each way fills its own part of a Risolto, moved from function to function, and sets
 * insieme, the answer they have in common. The first refusal is returned in place of the Risolto.
 */
#include "riga.h"

#include "casiassoluti.h"
#include "disequazioni.h"
#include "irrazionali.h"
#include "riduzione.h"

#include <algorithm>
#include <utility>

namespace esercizi {

namespace {

// Whether the line is one inequality whose coefficients hold a square root
// that is no fraction (√2·x − 1 ≥ 0), which the rational reduction refuses.
bool coefficientiirrazionali(const linguaggio::Sistema &letto) {
    // The trial reduction comes last, after the cheaper tests: a root it can take leaves the line
    // to the plain path, and a refused one sends it to irrazionali.
    return letto.parti.size() == 1 &&
           linguaggio::contiene(letto.parti[0], linguaggio::Tipo::RADICE) &&
           !linguaggio::conincognita(letto.parti[0], linguaggio::Tipo::RADICE) &&
           !std::holds_alternative<riscritture::Fratta>(riscritture::riducifratta(letto.parti[0]));
}

// An inequality with a radical of the unknown: its conditions of existence
// and its systems, each solved, the systems joined.
RigaRisolta conradicale(Risolto risolto) {
    riscritture::LetturaRadicale lettura = riscritture::radicali(risolto.letto.parti.front());
    if (const auto *errore = std::get_if<linguaggio::Errore>(&lettura)) {
        return *errore;
    }
    // Built in place; the systems are solved from r.lettura, so that has to be filled first.
    Radicalerisolto &r = risolto.radicale.emplace();
    r.lettura = std::move(std::get<riscritture::Radicale>(lettura));
    RisoluzioneRadicale risolta = risolviradicale(r.lettura);
    if (const auto *errore = std::get_if<linguaggio::Errore>(&risolta)) {
        return *errore;
    }
    r.risolto = std::move(std::get<RadicaleRisolto>(risolta));
    risolto.insieme = r.risolto.unione.unione.insieme;
    return risolto;
}

// One inequality with absolute values of the unknown: by the rule or by
// cases, with the signs of the arguments for the working's chart.
RigaRisolta conassoluti(Risolto risolto) {
    RisoluzioneAssoluti risolta = risolviassoluti(risolto.letto.parti.front());
    if (const auto *errore = std::get_if<linguaggio::Errore>(&risolta)) {
        return *errore;
    }
    auto &assoluti = std::get<Assoluti>(risolta);
    // Starts as an empty Segni, not an error, so that the get below succeeds when the rule was
    // used and no signs are computed.
    LetturaSegni segni = Segni{};
    if (assoluti.casi.forma == riscritture::Forma::CASI) {
        segni = segniargomenti(assoluti.casi.argomenti);
        if (const auto *errore = std::get_if<linguaggio::Errore>(&segni)) {
            return *errore;
        }
    }
    // Copied out before assoluti is moved away by the next statement.
    risolto.insieme = assoluti.unione.unione.insieme;
    risolto.assoluti = Assolutirisolti{std::move(assoluti), std::move(std::get<Segni>(segni))};
    return risolto;
}

// One inequality with a square root among its coefficients, over p + q√d.
RigaRisolta irrazionali(Risolto risolto) {
    const linguaggio::Disequazione &d = risolto.letto.parti[0];
    const riscritture::RiduzioneIrrazionale riduzione = riscritture::riduciirrazionale(d);
    if (const auto *errore = std::get_if<linguaggio::Errore>(&riduzione)) {
        return *errore;
    }
    const auto &ridotta = std::get<riscritture::Irrazionale>(riduzione);
    risolto.irrazionale = irrazionale::risolviirrazionale(ridotta.d, ridotta.polinomio, d.verso);
    risolto.insieme = risolto.irrazionale->insieme;
    return risolto;
}

} // namespace

RigaRisolta risolviriga(std::string_view testo) {
    linguaggio::LetturaSistema lettura = linguaggio::leggisistema(testo);
    if (const auto *errore = std::get_if<linguaggio::Errore>(&lettura)) {
        return *errore;
    }
    return risolviletta(std::move(std::get<linguaggio::Sistema>(lettura)));
}

RigaRisolta risolviletta(linguaggio::Sistema letto) {
    Risolto risolto;
    risolto.letto = std::move(letto);
    // Refers into risolto, so it must not be read once a branch has moved risolto away; each such
    // branch returns at once.
    const std::vector<linguaggio::Disequazione> &parti = risolto.letto.parti;
    if (parti.size() == 1 && riscritture::conassoluti(parti.front())) {
        return conassoluti(std::move(risolto));
    }
    if (std::any_of(parti.begin(), parti.end(), [](const linguaggio::Disequazione &d) {
            return riscritture::conassoluti(d);
        })) {
        // The reduction's refusal points at the absolute value.
        const Parti ridotte = risolvidisequazioni(parti);
        // Only the column is kept from the refusal, or 0 if there is none; the message is
        // replaced.
        const auto *errore = std::get_if<linguaggio::Errore>(&ridotte);
        return linguaggio::Errore{errore != nullptr ? errore->colonna : 0,
                                  "valore assoluto in un sistema: qui una disequazione con "
                                  "valori assoluti si risolve da sola"};
    }
    // A radical or an irrational coefficient gets its own way only in a line of one inequality; in
    // a system it goes on to the plain reduction below.
    if (parti.size() == 1 && riscritture::radicaleconincognita(parti.front())) {
        return conradicale(std::move(risolto));
    }
    if (coefficientiirrazionali(risolto.letto)) {
        return irrazionali(std::move(risolto));
    }
    Parti risolte = risolvidisequazioni(parti);
    if (const auto *errore = std::get_if<linguaggio::Errore>(&risolte)) {
        return *errore;
    }
    risolto.parti = std::move(std::get<std::vector<Parte>>(risolte));
    if (risolto.parti.size() == 1) {
        risolto.insieme = sistema::insiemedi(risolto.parti.front());
        return risolto;
    }
    // A system's answer is what its sets have in common: x > 1 with x < 3 gives 1 < x < 3. A
    // single inequality has already returned, its risoluzione left as constructed.
    std::vector<std::vector<esatto::Intervallo>> insiemi(risolto.parti.size());
    std::transform(risolto.parti.begin(), risolto.parti.end(), insiemi.begin(), sistema::insiemedi);
    risolto.risoluzione = sistema::interseca(insiemi);
    risolto.insieme = risolto.risoluzione.insieme;
    return risolto;
}

} // namespace esercizi
