// The recursive descent reader of an inequality: one function per rule of
// the grammar in linguaggio.h, the rule above it. Here the line: a system,
// its relations and the double inequality.
#include "lettore.h"

#include <algorithm>
#include <string>
#include <utility>

namespace linguaggio {

namespace lettura {

namespace {

// What may follow a whole side: a relation after the left one, the end
// after the right one.
[[noreturn]] void fuoriposto(const Lettore &l) {
    const Gettone &g = l.corrente;
    if (e(l, Voce::CHIUSA)) {
        errore(g.colonna, "parentesi chiusa senza aperta: " + citato(g.testo));
    }
    if (e(l, Voce::BARRA)) {
        errore(g.colonna, "'|' che chiude un valore assoluto mai aperto");
    }
    errore(g.colonna, "manca il verso (>, <, ≥, ≤)");
}

// Whether two relations point the same way, as the two of a double
// inequality must: 1 < x ≤ 2 is the stretch between 1 and 2; 1 < x > 2
// says nothing a class would write so.
bool stessosenso(algebra::Verso a, algebra::Verso b) {
    const auto minore = [](algebra::Verso v) {
        return v == algebra::MINORE || v == algebra::MINOREUGUALE;
    };
    return minore(a) == minore(b);
}

// catena := espressione verso espressione [ verso espressione ]
// One inequality, or the two halves of a double one (A < B < C is A < B and
// B < C).
void catena(Lettore &l, Sistema &s) {
    Disequazione d;
    d.sinistra = espressione(l);
    if (!e(l, Voce::VERSO)) {
        fuoriposto(l);
    }
    d.verso = l.corrente.verso;
    avanza(l);
    d.destra = espressione(l);
    if (!e(l, Voce::VERSO)) {
        s.parti.push_back(std::move(d));
        return;
    }
    if (!stessosenso(d.verso, l.corrente.verso)) {
        errore(l.corrente.colonna, "versi opposti: in una doppia disequazione vanno nello stesso "
                                   "senso, come 1 < x ≤ 2");
    }
    Disequazione seconda;
    seconda.sinistra = d.destra;
    seconda.verso = l.corrente.verso;
    avanza(l);
    seconda.destra = espressione(l);
    if (e(l, Voce::VERSO)) {
        errore(l.corrente.colonna, "tre versi: una doppia disequazione ne ha due");
    }
    s.parti.push_back(std::move(d));
    s.parti.push_back(std::move(seconda));
}

// Whether the '{' at which `l` stands holds a system rather than an
// expression: a relation or a ';' directly inside it, before its '}'. Read
// ahead on a copy; a text the reader will refuse anyway is no system.
bool graffadisistema(const Lettore &l) {
    if (!e(l, Voce::APERTA) || l.corrente.testo != "{") {
        return false;
    }
    Lessico avanti = l.lessico;
    try {
        unsigned profondita = 0;
        for (Gettone g = prossimo(avanti); g.voce != Voce::FINE; g = prossimo(avanti)) {
            if (g.voce == Voce::APERTA) {
                ++profondita;
            } else if (g.voce == Voce::CHIUSA) {
                if (profondita-- == 0) {
                    return false;
                }
            } else if (profondita == 0 &&
                       (g.voce == Voce::VERSO || g.voce == Voce::PUNTOEVIRGOLA)) {
                return true;
            }
        }
    } catch (const Fallimento &) {
        return false;
    }
    return false;
}

// sistema := '{' elenco '}' | elenco
// elenco  := catena { ';' catena } [ ';' ]
Sistema sistema(Lettore &l) {
    Sistema s;
    const bool graffa = graffadisistema(l);
    const std::size_t aperta = l.corrente.colonna;
    if (graffa) {
        avanza(l);
    }
    const auto finito = [&] {
        return e(l, Voce::FINE) || (graffa && e(l, Voce::CHIUSA) && l.corrente.testo == "}");
    };
    catena(l, s);
    s.doppia = s.parti.size() == 2;
    while (e(l, Voce::PUNTOEVIRGOLA)) {
        avanza(l);
        if (finito()) {
            break;
        }
        catena(l, s);
        s.doppia = false;
    }
    if (graffa) {
        if (e(l, Voce::FINE)) {
            errore(aperta, "graffa del sistema non chiusa: manca '}'");
        }
        if (!finito()) {
            fuoriposto(l);
        }
        avanza(l);
        if (!e(l, Voce::FINE)) {
            errore(l.corrente.colonna, "dopo la '}' del sistema non va altro");
        }
    } else if (!e(l, Voce::FINE)) {
        fuoriposto(l);
    }
    return s;
}

} // namespace

} // namespace lettura

Letta leggi(std::string_view testo, const std::vector<bool> *ruoli) {
    lettura::Lettore l;
    l.ruoli = ruoli;
    try {
        l.lessico.testo = testo;
        l.corrente = prossimo(l.lessico);
        Sistema s = lettura::sistema(l);
        // A reading inside a bracket is found before the one it stands in.
        std::stable_sort(
            l.dubbie.begin(), l.dubbie.end(),
            [](const LetturaDubbia &a, const LetturaDubbia &b) { return a.colonna < b.colonna; });
        s.dubbie = std::move(l.dubbie);
        return {std::move(s), std::move(l.accostati)};
    } catch (const Fallimento &f) {
        return {f.errore, {}};
    }
}

} // namespace linguaggio
