#include "verdetto.h"

#include "espressione.h"
#include "inascii.h"
#include "seicifre.h"
#include "testiesatti.h"
#include "valutazione.h"

#include <utility>

namespace scrittura {

namespace {

using algebra::Razionale;
using linguaggio::Esito;

// A set without "S = ", its α numbered as in `alfa`.
std::string senzanome(const std::vector<esatto::Intervallo> &insieme, const Alfa &alfa) {
    return testoinsieme(insieme, true, alfa).substr(4);
}

// The α of the exercise's set and of the differences, numbered together:
// α₂ is the same root in every set of the verdict.
Alfa alfaverdetto(const confrontoinsiemi::Confronto &c,
                  const std::vector<esatto::Intervallo> &insieme) {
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
// has no value. A double inequality stays one chain.
struct Prova {
    std::string testo;
    Esito esito = Esito::VERA;
    bool plurale = false;
};

Prova prova(const linguaggio::Sistema &s, const Razionale &x) {
    Prova p;
    std::vector<std::string> testi;
    for (const linguaggio::Disequazione &d : s.parti) {
        const Esito esito = linguaggio::vale(d, x);
        const std::string testo = testodisequazione(linguaggio::conx(d, x), true);
        if (esito != Esito::VERA && p.esito == Esito::VERA) {
            p.esito = esito;
            if (!s.doppia) {
                p.testo = testo;
            }
        }
        testi.push_back(testo);
    }
    if (s.doppia) {
        const linguaggio::Disequazione seconda = linguaggio::conx(s.parti[1], x);
        p.testo = testi[0] + " " + algebra::testoverso(seconda.verso, true) + " " +
                  testoespressione(seconda.destra, true);
    } else if (p.esito == Esito::VERA) {
        for (std::size_t i = 0; i < testi.size(); ++i) {
            p.testo += (i == 0 ? "" : i + 1 == testi.size() ? " e " : ", ") + testi[i];
        }
        p.plurale = testi.size() > 1;
    }
    return p;
}

std::string giudizio(const Prova &p) {
    switch (p.esito) {
    case Esito::VERA:
        return p.testo + (p.plurale ? " sono veri" : " è vero");
    case Esito::FALSA:
        return p.testo + " è falso";
    case Esito::SENZAVALORE:
        break;
    }
    return p.testo + " non ha valore (un divisore è 0)";
}

// The answer's end as typed, when one of its ends is x.
std::string comescritto(const linguaggio::Risposta &risposta, const algebra::Reale &x) {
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

std::string controllo(const Verdetto &v) {
    const confrontoinsiemi::Punto &p = *v.confronto.punto;
    if (p.tipo == confrontoinsiemi::Punto::ESTREMO) {
        if (p.conaltro) {
            std::string altro = comescritto(v.risposta, p.altro);
            if (!algebra::erazionale(p.altro) && altro == testoreale(p.altro, true)) {
                altro = circa(p.altro);
            }
            return "l'estremo " + circa(p.estremo) + " non è " + altro;
        }
        const std::string x = testoreale(p.estremo, true);
        return p.nellarisposta
                   ? "x = " + x + " non è una soluzione, ma la tua risposta lo comprende"
                   : "x = " + x + " è una soluzione, ma la tua risposta non lo comprende";
    }
    const std::string x = testorazionale(p.x);
    const std::string inizio = "per x = " + x + ": " + giudizio(prova(v.esercizio, p.x)) + ", ma ";
    if (v.risposta.passo) {
        return inizio + giudizio(prova(v.risposta.disequazioni, p.x));
    }
    return inizio +
           (p.nellarisposta ? "la tua risposta comprende x = "
                            : "la tua risposta non comprende x = ") +
           x;
}

std::vector<std::string> righeutf8(const Verdetto &v) {
    const confrontoinsiemi::Confronto &c = v.confronto;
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
        riga += (i == 1 ? " " : "; ") + righe[i];
    }
    return comeserve(riga, unicode);
}

std::string rigarifiuto(std::size_t numero, bool risposta, const linguaggio::Errore &errore,
                        bool unicode) {
    return comeserve(std::to_string(numero) +
                         (risposta ? ". Risposta non letta: " : ". Esercizio non letto: ") +
                         errore.messaggio + " (colonna " + std::to_string(errore.colonna + 1) + ")",
                     unicode);
}

std::string testoconteggio(std::size_t giuste, std::size_t totale) {
    return std::to_string(giuste) +
           (giuste == 1 ? " risposta giusta su " : " risposte giuste su ") + std::to_string(totale);
}

} // namespace scrittura
