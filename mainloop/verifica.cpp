// --verifica: a student's answer checked against the exercise's set, one on
// the command line or a teacher's sheet from standard input.
#include "comandi.h"
#include "confrontoinsiemi.h"
#include "console.h"
#include "lavoro.h"
#include "letturarisposta.h"
#include "verdetto.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <variant>

namespace {

// NONLETTA covers an exercise or an answer that was refused, a sheet line without an arrow's
// verdict to give, and a failure during the work.
enum class Esito { GIUSTA, SBAGLIATA, NONLETTA };

// The exit status of the verdicts given: 1 when an answer is wrong, else 2
// when one could not be read, else 0.
int stato(bool sbagliate, bool nonlette) {
    // A wrong answer outweighs an unread one: a sheet with both ends with 1.
    return sbagliate ? 1 : nonlette ? 2 : 0;
}

// The set the answer names: its pieces joined, or a step's own solution.
bool insiemerisposta(std::string_view testo, const linguaggio::Risposta &risposta,
                     std::vector<esatto::Intervallo> &insieme, linguaggio::Errore &rifiuto) {
    if (risposta.passo) {
        esercizi::Risolto passo;
        // The step's inequalities are solved in their own right and their set is what gets
        // compared, so a step is judged by its solutions and not by its wording.
        if (!risolviletto(testo, risposta.disequazioni, passo, &rifiuto)) {
            return false;
        }
        insieme = passo.insieme;
        return true;
    }
    // Sized in advance because the transform writes over existing elements.
    std::vector<esatto::Intervallo> pezzi(risposta.tratti.size());
    std::transform(risposta.tratti.begin(), risposta.tratti.end(), pezzi.begin(),
                   [](const linguaggio::Tratto &t) {
                       return esatto::Intervallo{
                           {t.inizio.infinito, t.inizio.valore, t.inizio.chiuso},
                           {t.fine.infinito, t.fine.valore, t.fine.chiuso}};
                   });
    insieme = confrontoinsiemi::unione(pezzi);
    return true;
}

void scrivi(const std::string &riga) {
    consolewritetext(riga);
    std::cout << '\n';
}

// One exercise and its answer: the verdict, or the refusal of what cannot be
// read; `numero` 0 on the command line, else the sheet's line number.
Esito verificauna(std::string_view esercizio, std::string_view testo, std::size_t numero,
                  bool svolgimento) {
    const bool unicode = consoleunicode();
    esercizi::Risolto risolto;
    linguaggio::Errore rifiuto;
    if (!risolvi(esercizio, risolto, &rifiuto)) {
        // numero 0 means there is no sheet, so no numbered line is written for the refusal.
        if (numero > 0) {
            scrivi(scrittura::rigarifiuto(numero, false, rifiuto, unicode));
        }
        return Esito::NONLETTA;
    }
    const linguaggio::LetturaRisposta lettura = linguaggio::leggirisposta(testo);
    if (const auto *errore = std::get_if<linguaggio::Errore>(&lettura)) {
        rifiuta(testo, errore, errore->messaggio);
        // Copied so that the sheet's refusal line below reads rifiuto, whether the reading or the
        // solving of the answer failed.
        rifiuto = *errore;
    }
    std::vector<esatto::Intervallo> insieme;
    const auto *risposta = std::get_if<linguaggio::Risposta>(&lettura);
    // The null test must come first: it keeps *risposta from being evaluated when the reading gave
    // an error.
    if (risposta == nullptr || !insiemerisposta(testo, *risposta, insieme, rifiuto)) {
        if (numero > 0) {
            scrivi(scrittura::rigarifiuto(numero, true, rifiuto, unicode));
        }
        return Esito::NONLETTA;
    }
    const confrontoinsiemi::Confronto confronto =
        confrontoinsiemi::confronta(risolto.insieme, insieme);
    const scrittura::Verdetto verdetto{risolto.letto, risolto.insieme, *risposta, confronto};
    if (numero > 0) {
        scrivi(scrittura::rigaverdetto(numero, verdetto, unicode));
    } else {
        for (const std::string &riga : scrittura::righeverdetto(verdetto, unicode)) {
            scrivi(riga);
        }
    }
    if (svolgimento) {
        scrivirisolto(risolto, true);
    }
    // A point in the comparison marks the answer as wrong; without one it counts as right.
    return confronto.punto ? Esito::SBAGLIATA : Esito::GIUSTA;
}

// Within the work a line may take; a failure inside refuses that line, and
// the sheet goes on.
Esito verificasola(std::string_view esercizio, std::string_view risposta, std::size_t numero,
                   bool svolgimento) {
    // Declared outside the try because the refusal is written after it.
    std::string motivo;
    try {
        // Each call starts a budget of its own. It is destroyed as the try block is left, so the
        // refusal below is written outside it.
        const algebra::Budget budget;
        return verificauna(esercizio, risposta, numero, svolgimento);
    } catch (const std::exception &e) {
        motivo = motivodi(e);
    }
    rifiuta(esercizio, nullptr, motivo);
    if (numero > 0) {
        scrivi(
            scrittura::rigarifiuto(numero, false, linguaggio::Errore{0, motivo}, consoleunicode()));
    }
    return Esito::NONLETTA;
}

// Either arrow may separate the two parts of a sheet line.
const char *const FRECCIA = "=>";
const char *const FRECCIAUNICODE = "\u21D2";

// The sheet: exercise => answer on each line.
int foglio(bool svolgimento) {
    std::size_t numero = 0;
    std::size_t giuste = 0;
    bool sbagliate = false;
    bool nonlette = false;
    std::string riga;
    while (prossimariga(riga)) {
        if (dasaltare(riga)) {
            continue;
        }
        // Skipped lines do not advance the number: after one skipped line, the second line of the
        // input is number 1. The same counter is the total at the end.
        ++numero;
        std::size_t dove = riga.find(FRECCIA);
        std::size_t lunghezza = std::char_traits<char>::length(FRECCIA);
        // The arrow that comes first splits the line. npos is the largest size_t, so the
        // comparison also holds when => is absent.
        if (const std::size_t altra = riga.find(FRECCIAUNICODE);
            altra != std::string::npos && altra < dove) {
            dove = altra;
            lunghezza = std::char_traits<char>::length(FRECCIAUNICODE);
        }
        if (dove == std::string::npos) {
            const linguaggio::Errore errore{0, "manca => tra l'esercizio e la risposta"};
            rifiuta(riga, nullptr, errore.messaggio);
            scrivi(scrittura::rigarifiuto(numero, true, errore, consoleunicode()));
            nonlette = true;
            continue;
        }
        // For "x>1 => x>1", dove is 4 and lunghezza 2: the exercise is "x>1 " and the answer "
        // x>1", spaces included.
        const std::string esercizio = riga.substr(0, dove);
        const std::string risposta = riga.substr(dove + lunghezza);
        switch (verificasola(esercizio, risposta, numero, svolgimento)) {
        case Esito::GIUSTA:
            ++giuste;
            break;
        case Esito::SBAGLIATA:
            sbagliate = true;
            break;
        case Esito::NONLETTA:
            nonlette = true;
            break;
        }
    }
    // Unread lines count in the total too, so giuste can fall short of numero without a wrong
    // answer.
    scrivi(scrittura::testoconteggio(giuste, numero));
    return stato(sbagliate, nonlette);
}

} // namespace

int verifica(const std::vector<std::string> &testi, bool svolgimento) {
    int uscita = 0;
    // A single text selects the sheet, and its content is not used here. Otherwise testi must hold
    // at least two, the exercise and then the answer.
    if (testi.size() == 1) {
        uscita = foglio(svolgimento);
    } else {
        const Esito esito = verificasola(testi[0], testi[1], 0, svolgimento);
        uscita = stato(esito == Esito::SBAGLIATA, esito == Esito::NONLETTA);
    }
    consoleflush();
    return uscita;
}
