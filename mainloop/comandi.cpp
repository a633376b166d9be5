#include "comandi.h"

#include "console.h"
#include "linguaggio.h"
#include "polinomiale.h"
#include "rifiuto.h"
#include "svolgimentotipato.h"
#include "testiesatti.h"

#include <iostream>
#include <string_view>
#include <utility>

namespace {

constexpr const char *NOME = "disequazione: ";
constexpr std::size_t CELLENOME = 14; // the screen cells of NOME

// A line longer than this is kept only this long: it is refused for its
// length all the same (each character takes at most 4 bytes), and a line of
// gigabytes never fills the memory.
constexpr std::size_t MASSIMIBYTE = 8 * linguaggio::MASSIMOCARATTERI;

// The text of a refused line, then under it a caret at `colonna` (none when
// the reason concerns the whole line) and the reason.
void rifiuta(std::string_view testo, const linguaggio::Errore *errore, const std::string &motivo) {
    const std::string righe = linguaggio::indicazione(testo, errore ? errore->colonna : 0);
    const std::size_t acapo = righe.find('\n');
    std::cout.flush();
    std::cerr << NOME << righe.substr(0, acapo + 1) << std::string(CELLENOME, ' ');
    if (errore != nullptr) {
        std::cerr << righe.substr(acapo + 1, righe.size() - acapo - 2) << ' ';
    }
    std::cerr << motivo << '\n';
    std::cerr.flush();
}

// Solves one text; false when it is refused.
bool risolviuna(std::string_view testo, bool svolgimento) {
    const linguaggio::Lettura lettura = linguaggio::leggidisequazione(testo);
    if (const auto *errore = std::get_if<linguaggio::Errore>(&lettura)) {
        rifiuta(testo, errore, errore->messaggio);
        return false;
    }
    const auto &disequazione = std::get<linguaggio::Disequazione>(lettura);
    const linguaggio::Riduzione riduzione = linguaggio::riduci(disequazione);
    if (const auto *errore = std::get_if<linguaggio::Errore>(&riduzione)) {
        rifiuta(testo, errore, errore->messaggio);
        return false;
    }
    const polinomiale::Risoluzione risoluzione =
        polinomiale::risolvipolinomio(std::get<algebra::Polinomio>(riduzione), disequazione.verso);
    const bool unicode = consoleunicode();
    if (risoluzione.esito != polinomiale::Esito::risolta) {
        rifiuta(testo, nullptr, motivorifiuto(risoluzione, unicode));
        return false;
    }
    if (!svolgimento) {
        consolewritetext(testoinsieme(risoluzione.insieme, unicode));
        std::cout << '\n';
        return true;
    }
    // After a tab, and the last column left free, as the main loop's working.
    constexpr int TAB = 8;
    std::cout << '\n';
    for (const std::string &riga :
         svolgimentotipato(disequazione, risoluzione, consolewidth() - TAB - 1, unicode)) {
        if (!riga.empty()) {
            std::cout << '\t';
            consolewritetext(riga);
        }
        std::cout << '\n';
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

int comandi(const std::vector<std::string> &testi, bool svolgimento) {
    bool rifiutata = false;
    for (const std::string &testo : testi) {
        if (testo != "-") {
            rifiutata = !risolviuna(testo, svolgimento) || rifiutata;
            continue;
        }
        std::string riga;
        while (prossimariga(riga)) {
            if (!dasaltare(riga)) {
                rifiutata = !risolviuna(riga, svolgimento) || rifiutata;
            }
        }
    }
    consoleflush();
    return rifiutata ? 1 : 0;
}
