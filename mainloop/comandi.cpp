#include "comandi.h"

#include "assoluti.h"
#include "casiassoluti.h"
#include "console.h"
#include "disequazioni.h"
#include "fratta.h"
#include "inascii.h"
#include "linguaggio.h"
#include "polinomiale.h"
#include "radicireali.h"
#include "riduzione.h"
#include "simboli.h"
#include "sistema.h"
#include "svolgimentoassoluti.h"
#include "svolgimentosistema.h"
#include "testiesatti.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <string_view>
#include <utility>
#include <variant>

namespace {

constexpr const char *NOME = "disequazione: ";
constexpr std::size_t CELLENOME = 14; // the screen cells of NOME

// A line longer than this is kept only this long: it is refused for its
// length all the same (each character takes at most 4 bytes), and a line of
// gigabytes never fills the memory.
constexpr std::size_t MASSIMIBYTE = 8 * linguaggio::MASSIMOCARATTERI;

// The first `n` characters of UTF-8 text.
std::string primicaratteri(const std::string &testo, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t c = 0; c < n && i < testo.size(); ++c) {
        do {
            ++i;
        } while (i < testo.size() && (static_cast<unsigned char>(testo[i]) & 0xC0U) == 0x80U);
    }
    return testo.substr(0, i);
}

// The text of a refused line, then under it a caret at `colonna` (none when
// the reason concerns the whole line) and the reason; in plain ASCII where
// the console cannot show UTF-8, as every other text, the caret under the
// same character of the line as turned.
void rifiuta(std::string_view testo, const linguaggio::Errore *errore, std::string motivo) {
    std::size_t colonna = errore ? errore->colonna : 0;
    std::string riga = linguaggio::indicazione(testo, colonna);
    riga.erase(riga.find('\n'));
    if (!consoleunicode()) {
        colonna =
            static_cast<std::size_t>(colonnedi(scrittura::inascii(primicaratteri(riga, colonna))));
        riga = scrittura::inascii(riga);
        motivo = scrittura::inascii(motivo);
    }
    std::cout.flush();
    std::cerr << NOME << riga << '\n' << std::string(CELLENOME, ' ');
    if (errore != nullptr) {
        std::cerr << std::string(colonna, ' ') << "^ ";
    }
    std::cerr << motivo << '\n';
    std::cerr.flush();
}

// The working after a tab, and the last column left free, as the main
// loop's working.
constexpr int TAB = 8;

void scrivisvolgimento(const std::vector<std::string> &righe) {
    std::cout << '\n';
    for (const std::string &riga : righe) {
        if (!riga.empty()) {
            std::cout << '\t';
            consolewritetext(riga);
        }
        std::cout << '\n';
    }
}

void scriviinsieme(const std::vector<esatto::Intervallo> &insieme, bool unicode) {
    consolewritetext(testoinsieme(insieme, unicode));
    std::cout << '\n';
}

// Each inequality of the line solved, as a polynomial or, with the unknown
// in a denominator, as a fraction; false, with the refusal written, when
// one cannot be read.
bool risolviparti(std::string_view testo, const std::vector<linguaggio::Disequazione> &disequazioni,
                  std::vector<sistema::Parte> &parti) {
    sistema::Parti risolte = sistema::risolvidisequazioni(disequazioni);
    if (const auto *errore = std::get_if<linguaggio::Errore>(&risolte)) {
        rifiuta(testo, errore, errore->messaggio);
        return false;
    }
    parti = std::move(std::get<std::vector<sistema::Parte>>(risolte));
    return true;
}

// One inequality with absolute values of the unknown: by the rule or by
// cases, the signs of the arguments worked out only for the working.
bool risolviassoluti(std::string_view testo, const linguaggio::Disequazione &disequazione,
                     bool svolgimento) {
    const sistema::RisoluzioneAssoluti risolta = sistema::risolviassoluti(disequazione);
    const auto *errore = std::get_if<linguaggio::Errore>(&risolta);
    const auto *assoluti = std::get_if<sistema::Assoluti>(&risolta);
    sistema::LetturaSegni segni;
    if (assoluti != nullptr && svolgimento && assoluti->casi.forma == linguaggio::Forma::CASI) {
        segni = sistema::segniargomenti(assoluti->casi.argomenti);
        errore = std::get_if<linguaggio::Errore>(&segni);
    }
    if (errore != nullptr) {
        rifiuta(testo, errore, errore->messaggio);
        return false;
    }
    const bool unicode = consoleunicode();
    if (svolgimento) {
        scrivisvolgimento(svolgimentoassoluti(disequazione, *assoluti,
                                              std::get<sistema::Segni>(segni),
                                              consolewidth() - TAB - 1, unicode));
    } else {
        scriviinsieme(assoluti->unione.unione.insieme, unicode);
    }
    return true;
}

// Solves one line; false when it is refused.
bool risolviuna(std::string_view testo, bool svolgimento) {
    const linguaggio::LetturaSistema lettura = linguaggio::leggisistema(testo);
    if (const auto *errore = std::get_if<linguaggio::Errore>(&lettura)) {
        rifiuta(testo, errore, errore->messaggio);
        return false;
    }
    const auto &letto = std::get<linguaggio::Sistema>(lettura);
    if (letto.parti.size() == 1 && linguaggio::conassoluti(letto.parti.front())) {
        return risolviassoluti(testo, letto.parti.front(), svolgimento);
    }
    if (std::any_of(letto.parti.begin(), letto.parti.end(),
                    [](const linguaggio::Disequazione &d) { return linguaggio::conassoluti(d); })) {
        // The reduction's refusal points at the absolute value.
        const sistema::Parti ridotte = sistema::risolvidisequazioni(letto.parti);
        rifiuta(testo, std::get_if<linguaggio::Errore>(&ridotte),
                "valore assoluto in un sistema: qui una disequazione con valori assoluti si "
                "risolve da sola");
        return false;
    }
    std::vector<sistema::Parte> parti;
    if (!risolviparti(testo, letto.parti, parti)) {
        return false;
    }
    const bool unicode = consoleunicode();
    // The terminal's width is asked for only when the working is written.
    const int colonne = svolgimento ? consolewidth() - TAB - 1 : 0;
    if (parti.size() == 1) {
        if (svolgimento) {
            scrivisvolgimento(svolgimentodi(letto.parti.front(), parti.front(), colonne, unicode));
        } else {
            scriviinsieme(sistema::insiemedi(parti.front()), unicode);
        }
        return true;
    }
    std::vector<std::vector<esatto::Intervallo>> insiemi(parti.size());
    std::transform(parti.begin(), parti.end(), insiemi.begin(), sistema::insiemedi);
    const sistema::Risoluzione risoluzione = sistema::interseca(insiemi);
    if (svolgimento) {
        scrivisvolgimento(svolgimentosistema(letto, parti, risoluzione, colonne, unicode));
    } else {
        scriviinsieme(risoluzione.insieme, unicode);
    }
    return true;
}

// The next line of standard input, without its line end (LF or CR LF);
// false at the end of input.
bool prossimariga(std::string &riga) {
    using traits = std::char_traits<char>;
    // Asked for only where someone types and sees the question.
    const bool chiedi = consolekeyboard() && consoleoutput() >= 0;
    const char *const invito = chiedi ? "> " : "";
    std::cout << invito;
    std::streambuf &in = consoleinput(invito);
    riga.clear();
    traits::int_type c = in.sbumpc();
    if (c == traits::eof()) {
        return false;
    }
    for (; c != traits::eof() && c != '\n'; c = in.sbumpc()) {
        if (riga.size() < MASSIMIBYTE) {
            riga += traits::to_char_type(c);
        }
    }
    if (!riga.empty() && riga.back() == '\r') {
        riga.pop_back();
    }
    return true;
}

bool dasaltare(const std::string &riga) {
    const std::size_t primo = riga.find_first_not_of(" \t");
    return primo == std::string::npos || riga[primo] == '#';
}

} // namespace

// One line answered or refused on its own: a failure inside (an internal
// check, memory running out) refuses that line, and the sheet goes on.
bool risolvisolo(std::string_view testo, bool svolgimento) {
    try {
        return risolviuna(testo, svolgimento);
    } catch (const algebra::Radicitroppovicine &) {
        rifiuta(testo, nullptr,
                "radici reali troppo vicine tra loro: separarle richiede troppi calcoli per una "
                "riga");
        return false;
    } catch (const std::exception &e) {
        rifiuta(testo, nullptr, std::string("errore interno: ") + e.what());
        return false;
    }
}

int comandi(const std::vector<std::string> &testi, bool svolgimento) {
    bool rifiutata = false;
    for (const std::string &testo : testi) {
        if (testo != "-") {
            rifiutata = !risolvisolo(testo, svolgimento) || rifiutata;
            continue;
        }
        std::string riga;
        while (prossimariga(riga)) {
            if (!dasaltare(riga)) {
                rifiutata = !risolvisolo(riga, svolgimento) || rifiutata;
            }
        }
    }
    consoleflush();
    return rifiutata ? 1 : 0;
}
