/*
 * Turns an inequality with absolute values, already solved in `assoluti` and `segni`, into the
 * Italian lines of its working; no solution set is computed here. svolgimentoassoluti writes the
 * heading, then the form of the case split picks the path: scriviregola states a rule in one
 * sentence and, where needed, works one system or the union of two inequalities, while scrivicasi
 * studies the signs and goes through the cases one by one. All the helpers append to the same
 * vector `righe`, so the order of the calls is the order on the page. Workings of single
 * inequalities and systems come from other modules and are spliced in without their own heading.
 * Either path ends with the solution set.
 */
#include "svolgimentoassoluti.h"

#include "acapo.h"
#include "disegno.h"
#include "espressione.h"
#include "svolgimento.h"
#include "svolgimentosistema.h"
#include "testiesatti.h"

#include <array>
#include <cstddef>

namespace {

using scrittura::accoda;

using riscritture::Forma;
using scrittura::testodisequazione;
using scrittura::testoespressione;

// "Primo caso", "secondo caso"…, as a class numbers them: there are at
// most 2 to the MASSIMIASSOLUTI.
std::string nomecaso(std::size_t numero, bool maiuscolo = true) {
    static const std::array<const char *, 16> nomi{
        "primo",       "secondo",         "terzo",        "quarto",    "quinto",     "sesto",
        "settimo",     "ottavo",          "nono",         "decimo",    "undicesimo", "dodicesimo",
        "tredicesimo", "quattordicesimo", "quindicesimo", "sedicesimo"};
    // `numero` counts from 1. at() throws for a number past 16, and also for 0, which wraps round
    // to a huge index.
    std::string nome = std::string(nomi.at(numero - 1)) + " caso";
    if (maiuscolo) {
        // Plain ASCII arithmetic, enough because each name in the table begins with an unaccented
        // lowercase letter.
        nome[0] = static_cast<char>(nome[0] - 'a' + 'A');
    }
    return nome;
}

// A replacement as a class writes it after "=": x − 1, −(x − 1).
std::string testosostituto(const linguaggio::Espressione &e) {
    // The outer brackets are needed inside the inequality but not after "=": (x − 1) is written x
    // − 1, while −(x − 1) is not a bracket at its root and stays whole.
    return testoespressione(e.tipo == linguaggio::Tipo::PARENTESI ? e.figli[0] : e, true);
}

// The rule's one system (a double inequality −k < A < k, or A ≥ 0 and
// A ≤ 0) with the working of a system, which ends with the answer.
void sistemadellaregola(std::vector<std::string> &righe, const esercizi::Assoluti &a, bool doppia,
                        int colonne, bool unicode) {
    linguaggio::Sistema s{a.casi.sistemi.front(), doppia, {}};
    const std::vector<std::string> lavoro =
        svolgimentosistema(s, a.parti.front(), a.unione.sistemi.front(), colonne, unicode);
    // The first line is the heading, already written by svolgimentoassoluti, so it is skipped; the
    // last one is kept, since it is the answer. The working must have at least one line.
    righe.insert(righe.end(), lavoro.begin() + 1, lavoro.end());
}

// The two inequalities of A < −k ∨ A > k, each with its working, and their
// union.
void unionedidue(std::vector<std::string> &righe, const esercizi::Assoluti &a, int colonne,
                 bool unicode) {
    // One numbering of the α for both inequalities and their union.
    Alfa alfa;
    // Filled from the ends of the union before either inequality is written, so that a root keeps
    // one name in both workings, in the chart and in the answer.
    aggiungialfa(alfa, a.unione.unione.estremi);
    static const std::array<const char *, 2> titoli{"Prima disequazione:", "Seconda disequazione:"};
    for (std::size_t i = 0; i < a.parti.size(); ++i) {
        righe.emplace_back();
        righe.emplace_back(titoli.at(i));
        const std::vector<std::string> lavoro =
            svolgimentodi(a.casi.sistemi[i].front(), a.parti[i].front(), colonne, unicode, alfa);
        // Both the heading and the closing solution set are dropped: the set is written again just
        // below under its numbered name.
        righe.insert(righe.end(), lavoro.begin() + 1, lavoro.end() - 1);
        // substr(1) removes the "S" that testoinsieme starts with, and nomeinsieme puts S₁ or S₂
        // in its place; the rest of the line is unchanged.
        righe.push_back(nomeinsieme(i + 1, unicode) +
                        testoinsieme(a.unione.sistemi[i].insieme, unicode, alfa).substr(1));
    }
    righe.emplace_back();
    accoda(righe, scrittura::impagina({"L'unione di S₁ e S₂, le x che stanno in almeno una:"},
                                      colonne, unicode));
    accoda(righe, disegno(a.unione.unione, colonne, unicode, alfa));
    righe.emplace_back();
    righe.push_back(testoinsieme(a.unione.unione.insieme, unicode, alfa));
}

// Writes the sentence of the rule, then what the form still needs: a system, two inequalities with
// their union, or just the set. Sentences are composed in UTF-8 and impagina receives `unicode`;
// lines pushed straight into `righe` must be given `unicode` themselves.
void scriviregola(std::vector<std::string> &righe, const esercizi::Assoluti &a, int colonne,
                  bool unicode) {
    const riscritture::Casi &c = a.casi;
    const std::string argomento = testoespressione(c.argomenti.front(), true);
    const std::string modulo = "|" + argomento + "|";
    const std::string k = testorazionale(c.k);
    const std::string relazione = modulo + " " + algebra::testoverso(c.verso, true) + " " + k;
    std::string frase;
    switch (c.forma) {
    // The two inequalities of the system are joined into one chain: the first is written whole,
    // then only the relation and right side of the second. For |x − 1| < 3, −3 < x − 1 and x − 1 <
    // 3 give −3 < x − 1 < 3.
    case Forma::DENTRO: {
        const std::vector<linguaggio::Disequazione> &s = c.sistemi.front();
        frase = "Poiché " + k + " > 0, " + relazione + " equivale a " +
                testodisequazione(s[0], true) + " " + algebra::testoverso(s[1].verso, true) + " " +
                testoespressione(s[1].destra, true) + ": il valore assoluto è " +
                (c.verso == algebra::MINORE ? "minore" : "minore o uguale") + " di " + k +
                " quando l'argomento sta tra −" + k + " e " + k + ".";
        break;
    }
    case Forma::ZERO:
        frase = "Un valore assoluto non è mai negativo: " + relazione + " solo dove " + argomento +
                " = 0, cioè dove " + argomento + " ≥ 0 e " + argomento + " ≤ 0.";
        break;
    case Forma::FUORI:
        frase = "Poiché " + k + " > 0, " + relazione + " equivale a " +
                testodisequazione(c.sistemi[0].front(), true) + " ∨ " +
                testodisequazione(c.sistemi[1].front(), true) +
                ": si risolvono le due disequazioni e si uniscono le soluzioni.";
        break;
    case Forma::DIVERSO:
        frase = "Un valore assoluto è positivo dove il suo argomento non è 0: " + relazione +
                " dove " + argomento + " ≠ 0, cioè " + argomento + " < 0 ∨ " + argomento + " > 0.";
        break;
    case Forma::MAI:
        frase =
            "Un valore assoluto non è mai negativo: " + relazione + " non è vera per nessuna x.";
        break;
    case Forma::SEMPRE: {
        const std::vector<esatto::Intervallo> &insieme = a.unione.unione.insieme;
        // True when the set is a single interval unbounded on both sides. Otherwise some x are
        // missing, which for a relation that always holds means that the argument does not exist
        // there, and the sentence says so.
        const bool tutti =
            insieme.size() == 1 && insieme.front().inizio.infinito && insieme.front().fine.infinito;
        frase = "Un valore assoluto non è mai negativo: " + relazione + " è vera per ogni x" +
                (tutti ? "." : " in cui " + argomento + " ha significato.");
        break;
    }
    // svolgimentoassoluti sends this form to scrivicasi, so it has no sentence here.
    case Forma::CASI:
        break;
    }
    accoda(righe, scrittura::impagina({frase}, colonne, unicode));
    switch (c.forma) {
    case Forma::DENTRO:
    case Forma::ZERO:
        // Only DENTRO is a double inequality; ZERO passes false because A ≥ 0 and A ≤ 0 are two
        // separate conditions.
        sistemadellaregola(righe, a, c.forma == Forma::DENTRO, colonne, unicode);
        return;
    case Forma::FUORI:
    case Forma::DIVERSO:
        unionedidue(righe, a, colonne, unicode);
        return;
    // MAI and SEMPRE are settled by the sentence alone, with nothing to solve: the set follows at
    // once.
    default:
        righe.emplace_back();
        righe.push_back(testoinsieme(a.unione.unione.insieme, unicode));
        return;
    }
}

// The chart of the arguments' signs: one row per argument, + where it is
// positive, − where negative, 0 where it is 0.
std::vector<std::string> graficosegni(const esercizi::Assoluti &a, const esercizi::Segni &segni,
                                      int colonne, bool unicode) {
    std::vector<RigaSegni> righe;
    const std::size_t posti = segni.posti.intersezione.size();
    for (std::size_t i = 0; i < a.casi.argomenti.size(); ++i) {
        RigaSegni riga{testoespressione(a.casi.argomenti[i], unicode), {}};
        for (std::size_t p = 0; p < posti; ++p) {
            // Each argument owns two consecutive rows of `dentro`, first where it is positive,
            // then where it is negative: the third argument (i = 2) reads rows 4 and 5. A place in
            // neither row gets 0.
            riga.segni.push_back(segni.posti.dentro[2 * i][p]       ? esatto::POSITIVO
                                 : segni.posti.dentro[2 * i + 1][p] ? esatto::NEGATIVO
                                                                    : esatto::NULLO);
        }
        righe.push_back(std::move(riga));
    }
    return disegno(segni.posti.estremi, righe, {}, colonne, unicode);
}

// Writes the general method: signs of the arguments with their chart, each case in turn, then the
// union. A case whose conditions share no x is only named and dismissed.
void scrivicasi(std::vector<std::string> &righe, const esercizi::Assoluti &a,
                const esercizi::Segni &segni, int colonne, bool unicode) {
    const riscritture::Casi &c = a.casi;
    std::vector<std::string> testo{"Si studia il segno dell'argomento di ogni valore assoluto:"};
    for (std::size_t i = 0; i < c.argomenti.size(); ++i) {
        testo.push_back(testoespressione(c.argomenti[i], true) + " ≥ 0 " +
                        insiemeindisequazioni(segni.nonnegativi[i]));
    }
    accoda(righe, scrittura::impagina(testo, colonne, unicode));
    accoda(righe, graficosegni(a, segni, colonne, unicode));
    righe.emplace_back();
    accoda(righe,
           scrittura::impagina(
               {"In ogni caso, cioè per ogni combinazione dei segni degli argomenti, ogni "
                "valore assoluto si sostituisce con il suo argomento, dove questo è ≥ 0, o con "
                "il suo opposto, dove è < 0; si risolve la disequazione che ne viene e se ne "
                "prendono le x che stanno nelle condizioni del caso. La soluzione è l'unione "
                "delle soluzioni dei casi."},
               colonne, unicode));
    // Two indices run side by side: `s` over all the cases, for `sistemi`, `condizioni` and
    // `sostituti`, and `risolto` over the solved ones, for `parti` and `intersezioni`. `a.risolti`
    // must list the solved cases in increasing order. With {0, 1, 3}, at s = 2 the next entry is
    // 3, so the third case is dismissed; at s = 3 it matches and reads parti[2]. An entry out of
    // order would block the counter and dismiss the cases after it.
    std::size_t risolto = 0;
    std::string casirisolti;
    for (std::size_t s = 0; s < c.sistemi.size(); ++s) {
        // The first n inequalities are the conditions, one per argument in the same order; the
        // last is the inequality to solve once the absolute values are replaced.
        const std::vector<linguaggio::Disequazione> &sistema = c.sistemi[s];
        const std::size_t n = c.argomenti.size();
        righe.emplace_back();
        const bool vivo = risolto < a.risolti.size() && a.risolti[risolto] == s;
        if (!vivo) {
            std::string condizioni;
            for (std::size_t i = 0; i < n; ++i) {
                // i == 0 is tested first, so a single condition gets no " e "; three are joined as
                // "A, B e C".
                condizioni += (i == 0       ? ""
                               : i + 1 == n ? " e "
                                            : ", ") +
                              testodisequazione(sistema[i], true);
            }
            accoda(righe, scrittura::impagina({nomecaso(s + 1) + ": " + condizioni +
                                               " non hanno x comuni, il caso non dà soluzioni."},
                                              colonne, unicode));
            continue;
        }
        // For a first case with x ≥ 1 and argument x − 1 the title reads "Primo caso, per x ≥ 1:
        // |x − 1| = x − 1".
        std::string titolo =
            nomecaso(s + 1) + ", " + insiemeindisequazioni(a.condizioni[s].insieme) + ":";
        // The absolute values as typed: the outer ones hold the inner.
        for (std::size_t i = 0; i < n; ++i) {
            titolo += (i == 0 ? " " : ", ") + std::string("|") +
                      testoespressione(c.argomenti[i], true) +
                      "| = " + testosostituto(c.sostituti[s][i]);
        }
        accoda(righe, scrittura::impagina({titolo}, colonne, unicode));
        // The conditions' set is known from the study of the signs: only
        // the case's inequality is worked, then joined to it.
        const sistema::Risoluzione &comuni = a.intersezioni[risolto];
        const std::vector<std::string> lavoro =
            svolgimentodi(sistema.back(), a.parti[risolto].back(), colonne, unicode);
        // The closing set is left out here too, because the next sentence gives it as S₂.
        righe.insert(righe.end(), lavoro.begin() + 1, lavoro.end() - 1);
        // substr(4) cuts "S = ", four ASCII characters and so four bytes, leaving the bare set to
        // follow "S₁ = " and "S₂ = ". These two names hold only within the case; in the final
        // union S₁, S₂… are the sets of the solved cases.
        accoda(
            righe,
            scrittura::impagina(
                {"Le x comuni alle condizioni del caso, S₁ = " +
                 testoinsieme(a.condizioni[s].insieme, true).substr(4) +
                 ", e alle soluzioni della disequazione, S₂ = " +
                 testoinsieme(sistema::insiemedi(a.parti[risolto].back()), true).substr(4) + ":"},
                colonne, unicode));
        accoda(righe, disegno(comuni, colonne, unicode));
        righe.emplace_back();
        accoda(righe, scrittura::impagina({"Quindi il " + nomecaso(s + 1, false) + " è vero " +
                                           insiemeindisequazioni(comuni.insieme) + "."},
                                          colonne, unicode));
        // The set is numbered among the solved cases but the case keeps its own ordinal: if the
        // third is dismissed, the fourth is listed as "S₃ del quarto caso". Each entry brings its
        // leading comma, ready to follow "casi" in the closing sentence.
        casirisolti += ", " + nomeinsieme(risolto + 1, true) + " del " + nomecaso(s + 1, false);
        // Advanced last, since the chart, the working and the set's name above all use the current
        // value.
        ++risolto;
    }
    righe.emplace_back();
    // The chart names the cases' sets S₁, S₂… in order.
    const std::string unione = "La soluzione è l'unione delle soluzioni dei casi" + casirisolti;
    accoda(righe, scrittura::impagina({unione + ":"}, colonne, unicode));
    accoda(righe, disegno(a.unione.unione, colonne, unicode));
    righe.emplace_back();
    righe.push_back(testoinsieme(a.unione.unione.insieme, unicode));
}

} // namespace

std::vector<std::string> svolgimentoassoluti(const linguaggio::Disequazione &disequazione,
                                             const esercizi::Assoluti &assoluti,
                                             const esercizi::Segni &segni, int colonne,
                                             bool unicode) {
    std::vector<std::string> righe = scrittura::impagina(
        {"Svolgimento", testodisequazione(disequazione, true)}, colonne, unicode);
    // The choice is made here because scriviregola handles only the forms with a rule.
    if (assoluti.casi.forma == Forma::CASI) {
        scrivicasi(righe, assoluti, segni, colonne, unicode);
    } else {
        scriviregola(righe, assoluti, colonne, unicode);
    }
    return righe;
}
