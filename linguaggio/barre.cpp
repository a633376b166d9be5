// The bars of absolute values paired as a mathematician pairs them. A '|'
// both opens and closes, so |3|x| − 5| could be |3|·x·|−5| or |3·|x| − 5|:
// every pairing of the line's bars is read, and where more than one reads,
// the one with the fewest numbers alone between bars (no one means |3|·x)
// and then the fewest products by juxtaposition next to a bar is taken, and
// said; where two such remain, the line is refused with both.
#include "lettore.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <utility>

namespace linguaggio {

namespace {

// Past this many bars (six absolute values, more than a line may hold) the
// reader's own rule alone reads them: the pairings would be too many.
constexpr std::size_t MASSIMEBARRE = 12;

// The line's bars: where each starts (bytes) and its column; none where the
// line does not even split into tokens (the reader refuses it).
std::vector<Gettone> barredi(std::string_view testo) {
    std::vector<Gettone> barre;
    try {
        Lessico lessico;
        lessico.testo = testo;
        for (Gettone g = prossimo(lessico); g.voce != Voce::FINE; g = prossimo(lessico)) {
            if (g.voce == Voce::BARRA) {
                barre.push_back(std::move(g));
            }
        }
    } catch (const Fallimento &) {
        return {};
    }
    return barre;
}

// Every way n bars can pair, each bar opening (true) or closing one that
// is open.
void accoppiamenti(std::size_t n, std::vector<bool> &ruoli, std::size_t aperte,
                   std::vector<std::vector<bool>> &tutti) {
    if (ruoli.size() == n) {
        tutti.push_back(ruoli);
        return;
    }
    const std::size_t restano = n - ruoli.size();
    if (aperte + 1 < restano) {
        ruoli.push_back(true);
        accoppiamenti(n, ruoli, aperte + 1, tutti);
        ruoli.pop_back();
    }
    if (aperte > 0) {
        ruoli.push_back(false);
        accoppiamenti(n, ruoli, aperte - 1, tutti);
        ruoli.pop_back();
    }
}

// The absolute values that hold no unknown: a number alone, |3| or |−5|.
std::size_t numeritrabarre(const Espressione &e) {
    const std::size_t qui = e.tipo == Tipo::ASSOLUTO && !contiene(e, Tipo::INCOGNITA) ? 1 : 0;
    return std::accumulate(
        e.figli.begin(), e.figli.end(), qui,
        [](std::size_t n, const Espressione &figlio) { return n + numeritrabarre(figlio); });
}

std::size_t numeritrabarre(const Sistema &s) {
    return std::accumulate(s.parti.begin(), s.parti.end(), std::size_t{0},
                           [](std::size_t n, const Disequazione &d) {
                               return n + numeritrabarre(d.sinistra) + numeritrabarre(d.destra);
                           });
}

struct Accoppiata {
    std::vector<bool> ruoli;
    Letta letta;
    // How far the pairing is from what a mathematician writes: numbers alone
    // between bars first, then products by juxtaposition next to a bar
    // (|x|·x·|x| has two, |x·|x| − 1| one).
    std::pair<std::size_t, std::size_t> distanza;
};

// Where a product by juxtaposition next to a bar stands, at `i`: the bar
// itself, or just after one.
bool accantoabarra(std::string_view testo, std::size_t i) {
    const std::size_t prima = testo.find_last_not_of(" \t", i - 1);
    return testo[i] == '|' || (prima != std::string_view::npos && testo[prima] == '|');
}

// The stretch of the line from its first bar to its last, written with a
// '·' at each product by juxtaposition next to a bar: |3·|x| − 5|,
// |3|·x·| − 5|, so that the pairing read shows.
std::string scritta(std::string_view testo, const std::vector<Gettone> &barre,
                    const std::vector<std::size_t> &accostati) {
    const std::size_t inizio = barre.front().posizione;
    const std::size_t fine = barre.back().posizione + barre.back().testo.size();
    std::string testoscritto;
    for (std::size_t i = inizio; i < fine; ++i) {
        if (i > inizio && std::find(accostati.begin(), accostati.end(), i) != accostati.end() &&
            accantoabarra(testo, i)) {
            testoscritto += "\u00B7";
        }
        testoscritto += testo[i];
    }
    return testoscritto;
}

// The first bar the two pairings read differently.
const Gettone &primadiversa(const std::vector<Gettone> &barre, const std::vector<bool> &a,
                            const std::vector<bool> &b) {
    std::size_t i = 0;
    while (i + 1 < barre.size() && a[i] == b[i]) {
        ++i;
    }
    return barre[i];
}

// The line read with its bars paired as a mathematician pairs them, where
// they could pair in more than one way; nothing where they could not (the
// reader's own rule reads it, or refuses it).
std::optional<LetturaSistema> leggibarre(std::string_view testo, const Letta &regola) {
    const std::vector<Gettone> barre = barredi(testo);
    if (barre.size() < 2 || barre.size() % 2 != 0 || barre.size() > MASSIMEBARRE) {
        return std::nullopt;
    }
    std::vector<std::vector<bool>> tutti;
    std::vector<bool> ruoli;
    accoppiamenti(barre.size(), ruoli, 0, tutti);
    std::vector<Accoppiata> lette;
    for (std::vector<bool> &r : tutti) {
        Letta letta = leggi(testo, &r);
        if (const auto *s = std::get_if<Sistema>(&letta.lettura)) {
            const auto accanto = static_cast<std::size_t>(
                std::count_if(letta.accostati.begin(), letta.accostati.end(),
                              [&](std::size_t i) { return i > 0 && accantoabarra(testo, i); }));
            const std::pair<std::size_t, std::size_t> distanza{numeritrabarre(*s), accanto};
            lette.push_back({std::move(r), std::move(letta), distanza});
        }
    }
    if (lette.size() <= 1) {
        // One pairing at most: the reader's own rule finds it, or says why
        // the line cannot be read.
        const bool regolaletta = std::holds_alternative<Sistema>(regola.lettura);
        return lette.empty() || regolaletta ? std::nullopt
                                            : std::optional<LetturaSistema>(lette[0].letta.lettura);
    }
    const auto minima =
        std::min_element(lette.begin(), lette.end(), [](const Accoppiata &a, const Accoppiata &b) {
            return a.distanza < b.distanza;
        });
    std::vector<const Accoppiata *> scelte;
    for (const Accoppiata &a : lette) {
        if (a.distanza == minima->distanza) {
            scelte.push_back(&a);
        }
    }
    if (scelte.size() >= 2) {
        const Gettone &barra = primadiversa(barre, scelte[0]->ruoli, scelte[1]->ruoli);
        return LetturaSistema(
            Errore{barra.colonna,
                   "barre ambigue: si legge " + scritta(testo, barre, scelte[0]->letta.accostati) +
                       " oppure " + scritta(testo, barre, scelte[1]->letta.accostati) +
                       ": i segni · dicono quale"});
    }
    const Accoppiata &scelta = *scelte.front();
    LetturaDubbia nota;
    nota.barre = true;
    nota.colonna = barre.front().colonna;
    const std::size_t inizio = barre.front().posizione;
    const std::size_t fine = barre.back().posizione + barre.back().testo.size();
    nota.scritto = std::string(testo.substr(inizio, fine - inizio));
    nota.letto = scritta(testo, barre, scelta.letta.accostati);
    // The other reading named is the reader's own rule's, the one a student
    // who typed the line by the same rule would expect; else the first.
    const Accoppiata &altra = &lette.front() == &scelta ? lette[1] : lette.front();
    nota.altro = std::holds_alternative<Sistema>(regola.lettura)
                     ? scritta(testo, barre, regola.accostati)
                     : std::string();
    if (nota.altro.empty() || nota.altro == nota.letto) {
        nota.altro = scritta(testo, barre, altra.letta.accostati);
    }
    Sistema s = std::get<Sistema>(scelta.letta.lettura);
    const auto dopo =
        std::find_if(s.dubbie.begin(), s.dubbie.end(),
                     [&nota](const LetturaDubbia &d) { return d.colonna > nota.colonna; });
    s.dubbie.insert(dopo, std::move(nota));
    return LetturaSistema(std::move(s));
}

} // namespace

LetturaSistema leggisistema(std::string_view testo) {
    Letta regola = leggi(testo, nullptr);
    std::optional<LetturaSistema> barre = leggibarre(testo, regola);
    return barre ? std::move(*barre) : std::move(regola.lettura);
}

Lettura leggidisequazione(std::string_view testo) {
    const LetturaSistema lettura = leggisistema(testo);
    if (const auto *rifiuto = std::get_if<Errore>(&lettura)) {
        return *rifiuto;
    }
    const auto &s = std::get<Sistema>(lettura);
    if (s.parti.size() != 1) {
        return Errore{0, "un sistema, non una disequazione"};
    }
    return s.parti.front();
}

} // namespace linguaggio
