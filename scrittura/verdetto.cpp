/*
 * Builds the Italian sentences that tell whether an answer matches the exercise's solution set
 * and, when it doesn't, show why. righeutf8 decides the lines: a comparison without a point means
 * a right answer, otherwise the differences are listed and controllo writes the check. For a
 * rational point the check puts x into the inequalities (prova) and words the outcome (giudizio,
 * perche); for an irrational end it speaks of the end itself. Text is composed in UTF-8 and passes
 * through comeserve only on the way out, so the inner functions needn't know about the ASCII
 * choice.
 */
#include "verdetto.h"

#include "espressione.h"
#include "inascii.h"
#include "seicifre.h"
#include "testiesatti.h"
#include "valutazione.h"

#include <optional>
#include <utility>

namespace scrittura {

namespace {

using algebra::Razionale;
using riscritture::Esito;

// A set without "S = ", its α numbered as in `alfa`.
std::string senzanome(const std::vector<esatto::Intervallo> &insieme, const Alfa &alfa) {
    // The prefix is four ASCII characters, so four bytes, and the cut cannot split a UTF-8
    // sequence. If testoinsieme ever writes another prefix, this number must follow.
    return testoinsieme(insieme, true, alfa).substr(4);
}

// The α of the exercise's set and of the differences, numbered together:
// α₂ is the same root in every set of the verdict.
Alfa alfaverdetto(const confrontoinsiemi::Confronto &c,
                  const std::vector<esatto::Intervallo> &insieme) {
    // The exercise's own roots go in first, then the ends of the surplus and of the missing
    // stretches. Infinite ends have no value to number.
    Alfa alfa = ::alfadi(insieme);
    for (const auto *differenza : {&c.inpiu, &c.mancano}) {
        std::vector<algebra::Reale> estremi;
        for (const esatto::Intervallo &t : *differenza) {
            for (const esatto::Estremo *e : {&t.inizio, &t.fine}) {
                if (!e->infinito) {
                    estremi.push_back(e->valore);
                }
            }
        }
        aggiungialfa(alfa, estremi);
    }
    return alfa;
}

// The inequalities of a line at x, written out, and whether the line holds
// there: all hold (vera), one is false (the first such shown alone), or one
// has no value, and why. A double inequality stays one chain.
struct Prova {
    std::string testo;
    Esito esito = Esito::VERA;
    bool plurale = false;
    // Filled only when esito is SENZAVALORE.
    std::optional<riscritture::Senzavalore> motivo;
};

// Whether d holds at x; where evaluation cannot decide it (two equal
// irrational sides of a form it does not compare), the exercise's set,
// when there is one, says whether the line holds.
Esito esitodi(const linguaggio::Disequazione &d, const Razionale &x,
              const std::vector<esatto::Intervallo> *insieme) {
    if (const std::optional<Esito> esito = riscritture::vale(d, x)) {
        return *esito;
    }
    // With no set to ask, as for the student's own inequalities, an undecided one counts as false.
    return insieme != nullptr && confrontoinsiemi::appartiene(*insieme, algebra::razionale(x))
               ? Esito::VERA
               : Esito::FALSA;
}

Prova prova(const linguaggio::Sistema &s, const Razionale &x,
            const std::vector<esatto::Intervallo> *insieme) {
    Prova p;
    std::vector<std::string> testi;
    for (const linguaggio::Disequazione &d : s.parti) {
        const Esito esito = esitodi(d, x, insieme);
        const std::string testo = testodisequazione(riscritture::conx(d, x), true);
        // Only the first failure sets the outcome, yet the loop goes on, because a chain needs the
        // text of both its parts.
        if (esito != Esito::VERA && p.esito == Esito::VERA) {
            p.esito = esito;
            if (esito == Esito::SENZAVALORE) {
                // Asked of d as typed, not of its copy with x replaced, so that the reason can
                // name x + 2 rather than a number.
                p.motivo = riscritture::senzavalore(d, x);
            }
            if (!s.doppia) {
                p.testo = testo;
            }
        }
        testi.push_back(testo);
    }
    if (s.doppia) {
        const linguaggio::Disequazione seconda = riscritture::conx(s.parti[1], x);
        // The middle term is already at the end of the first text, so only the second sign and
        // right side are added: 1 < 3 and 3 < 2 become 1 < 3 < 2.
        p.testo = testi[0] + " " + algebra::testoverso(seconda.verso, true) + " " +
                  testoespressione(seconda.destra, true);
    } else if (p.esito == Esito::VERA) {
        for (std::size_t i = 0; i < testi.size(); ++i) {
            // Three true inequalities read "A, B e C", two read "A e B".
            p.testo += (i == 0 ? "" : i + 1 == testi.size() ? " e " : ", ") + testi[i];
        }
        p.plurale = testi.size() > 1;
    }
    return p;
}

// Why there is no value, naming the part of the line as typed: "il
// denominatore x + 2 vale 0".
std::string perche(const riscritture::Senzavalore &m) {
    // The denominator (x + 2) is named x + 2.
    const linguaggio::Espressione *nodo = m.dove;
    while (nodo->tipo == linguaggio::Tipo::PARENTESI) {
        nodo = &nodo->figli.front();
    }
    const std::string dove = testoespressione(*nodo, true);
    switch (m.tipo) {
    case riscritture::Senzavalore::DENOMINATORE:
        return "il denominatore " + dove + " vale 0";
    case riscritture::Senzavalore::ZEROALLAZERO:
        return "la base " + dove + " vale 0, e 0\u2070 non ha valore";
    case riscritture::Senzavalore::RADICANDO:
        break;
    }
    // A radicand whose value is known is quoted with it; otherwise only its sign is stated.
    return "il radicando " + dove +
           (m.valore ? " vale " + testorazionale(*m.valore) : std::string(" è negativo")) +
           ": la radice quadrata non esiste";
}

// The plural serves only several true inequalities, since a failure shows a single one or a chain.
std::string giudizio(const Prova &p) {
    switch (p.esito) {
    case Esito::VERA:
        return p.testo + (p.plurale ? " sono veri" : " è vero");
    case Esito::FALSA:
        return p.testo + " è falso";
    case Esito::SENZAVALORE:
        break;
    }
    return p.testo + " non ha valore" + (p.motivo ? " (" + perche(*p.motivo) + ")" : "");
}

// The answer's end as typed, when one of its ends is x.
std::string comescritto(const linguaggio::Risposta &risposta, const algebra::Reale &x) {
    // Ends are matched by value, not by spelling, and the first match wins. With no match the
    // computed form is written.
    for (const linguaggio::Tratto &t : risposta.tratti) {
        for (const linguaggio::Limite *l : {&t.inizio, &t.fine}) {
            // cppcheck-suppress useStlAlgorithm
            if (!l->infinito && algebra::confronta(l->valore, x) == 0) {
                return l->testo;
            }
        }
    }
    return testoreale(x, true);
}

std::string circa(const algebra::Reale &x) {
    return testoreale(x, true) + " \u2248 " + testoseicifre(seicifre(x));
}

// Needs a comparison that has a point; righeutf8 returns earlier when there is none.
std::string controllo(const Verdetto &v) {
    const confrontoinsiemi::Punto &p = *v.confronto.punto;
    if (p.tipo == confrontoinsiemi::Punto::ESTREMO) {
        if (p.conaltro) {
            std::string altro = comescritto(v.risposta, p.altro);
            // An irrational end typed in its exact form gets its approximation too, so that two
            // roots can be told apart by their digits. One typed otherwise, such as 1,41, stays as
            // it is.
            if (!algebra::erazionale(p.altro) && altro == testoreale(p.altro, true)) {
                altro = circa(p.altro);
            }
            return "l'estremo " + circa(p.estremo) + " non è " + altro;
        }
        // Here the difference is a single irrational point, for which p.x holds no value to
        // substitute.
        const std::string x = testoreale(p.estremo, true);
        return p.nellarisposta
                   ? "x = " + x + " non è una soluzione, ma la tua risposta lo comprende"
                   : "x = " + x + " è una soluzione, ma la tua risposta non lo comprende";
    }
    const std::string x = testorazionale(p.x);
    const std::string inizio =
        "per x = " + x + ": " + giudizio(prova(v.esercizio, p.x, &v.insieme)) + ", ma ";
    // An answer given as inequalities is tested at the same x; one given as a set is just said to
    // contain x or not. For x > 2 answered with a set from 2 included: "per x = 2: 2 > 2 è falso,
    // ma la tua risposta comprende x = 2".
    if (v.risposta.passo) {
        return inizio + giudizio(prova(v.risposta.disequazioni, p.x, nullptr));
    }
    return inizio +
           (p.nellarisposta ? "la tua risposta comprende x = "
                            : "la tua risposta non comprende x = ") +
           x;
}

std::vector<std::string> righeutf8(const Verdetto &v) {
    const confrontoinsiemi::Confronto &c = v.confronto;
    // confronta leaves the point empty exactly when both differences are empty.
    if (!c.punto) {
        return {"Giusto. " + testoinsieme(v.insieme, true)};
    }
    std::vector<std::string> righe{"Sbagliato."};
    const Alfa alfa = alfaverdetto(c, v.insieme);
    if (!c.inpiu.empty()) {
        righe.push_back("in più: " + senzanome(c.inpiu, alfa));
    }
    if (!c.mancano.empty()) {
        righe.push_back("mancano: " + senzanome(c.mancano, alfa));
    }
    righe.push_back(controllo(v));
    return righe;
}

std::string comeserve(const std::string &testo, bool unicode) {
    return unicode ? testo : inascii(testo);
}

} // namespace

std::vector<std::string> righeverdetto(const Verdetto &verdetto, bool unicode) {
    std::vector<std::string> righe = righeutf8(verdetto);
    for (std::string &riga : righe) {
        riga = comeserve(riga, unicode);
    }
    return righe;
}

std::string rigaverdetto(std::size_t numero, const Verdetto &verdetto, bool unicode) {
    const std::vector<std::string> righe = righeutf8(verdetto);
    std::string riga = std::to_string(numero) + ". " + righe[0];
    for (std::size_t i = 1; i < righe.size(); ++i) {
        // The heading ends with its own full stop, so a space follows it; later pieces are parted
        // by semicolons.
        riga += (i == 1 ? " " : "; ") + righe[i];
    }
    return comeserve(riga, unicode);
}

std::string rigarifiuto(std::size_t numero, bool risposta, const linguaggio::Errore &errore,
                        bool unicode) {
    // Columns are counted from 0 inside and shown from 1.
    return comeserve(std::to_string(numero) +
                         (risposta ? ". Risposta non letta: " : ". Esercizio non letto: ") +
                         errore.messaggio + " (colonna " + std::to_string(errore.colonna + 1) + ")",
                     unicode);
}

std::string testoconteggio(std::size_t giuste, std::size_t totale) {
    // Only 1 takes the singular; 0 reads "0 risposte giuste".
    return std::to_string(giuste) +
           (giuste == 1 ? " risposta giusta su " : " risposte giuste su ") + std::to_string(totale);
}

} // namespace scrittura
