#include "comandi.h"

#include "acapo.h"
#include "console.h"
#include "espressione.h"
#include "inascii.h"
#include "lavoro.h"
#include "linguaggio.h"
#include "radicireali.h"
#include "simboli.h"
#include "svolgimentoassoluti.h"
#include "svolgimentoirrazionale.h"
#include "svolgimentoradicali.h"
#include "svolgimentosistema.h"
#include "testiesatti.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <optional>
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

} // namespace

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

// Each reading of the line that may surprise (1/2x as (1/2)·x), one line
// each, before the answer.
void avvisa(const linguaggio::Sistema &letto) {
    if (letto.dubbie.empty()) {
        return;
    }
    std::cout.flush();
    for (const linguaggio::LetturaDubbia &dubbia : letto.dubbie) {
        const std::string frase = scrittura::testoletturadubbia(dubbia);
        std::cerr << NOME << (consoleunicode() ? frase : scrittura::inascii(frase)) << '\n';
    }
    std::cerr.flush();
}

namespace {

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

// The same readings as the working's first lines, after its heading.
void premetti(const linguaggio::Sistema &letto, int colonne, bool unicode,
              std::vector<std::string> &righe) {
    std::vector<std::string> frasi(letto.dubbie.size());
    std::transform(letto.dubbie.begin(), letto.dubbie.end(), frasi.begin(),
                   [](const linguaggio::LetturaDubbia &dubbia) {
                       return scrittura::testoletturadubbia(dubbia) + ".";
                   });
    const std::vector<std::string> scritte = scrittura::impagina(frasi, colonne, unicode);
    righe.insert(righe.begin() + 1, scritte.begin(), scritte.end());
}

void scriviinsieme(const std::vector<esatto::Intervallo> &insieme, bool unicode) {
    consolewritetext(testoinsieme(insieme, unicode));
    std::cout << '\n';
}

// The refusal written, and kept where the caller asks.
bool rifiutata(std::string_view testo, const linguaggio::Errore &errore,
               linguaggio::Errore *rifiuto) {
    rifiuta(testo, &errore, errore.messaggio);
    if (rifiuto != nullptr) {
        *rifiuto = errore;
    }
    return false;
}

bool conrisposta(std::string_view testo, esercizi::RigaRisolta risolta, esercizi::Risolto &risolto,
                 linguaggio::Errore *rifiuto) {
    if (const auto *errore = std::get_if<linguaggio::Errore>(&risolta)) {
        return rifiutata(testo, *errore, rifiuto);
    }
    risolto = std::move(std::get<esercizi::Risolto>(risolta));
    return true;
}

} // namespace

bool risolvi(std::string_view testo, esercizi::Risolto &risolto, linguaggio::Errore *rifiuto) {
    return conrisposta(testo, esercizi::risolviriga(testo), risolto, rifiuto);
}

bool risolviletto(std::string_view testo, linguaggio::Sistema letto, esercizi::Risolto &risolto,
                  linguaggio::Errore *rifiuto) {
    return conrisposta(testo, esercizi::risolviletta(std::move(letto)), risolto, rifiuto);
}

void scrivirisolto(const esercizi::Risolto &risolto, bool svolgimento) {
    avvisa(risolto.letto);
    const bool unicode = consoleunicode();
    if (!svolgimento) {
        scriviinsieme(risolto.insieme, unicode);
        return;
    }
    // The terminal's width is asked for only when the working is written.
    const int colonne = consolewidth() - TAB - 1;
    std::vector<std::string> righe;
    if (risolto.assoluti) {
        righe = svolgimentoassoluti(risolto.letto.parti.front(), risolto.assoluti->assoluti,
                                    risolto.assoluti->segni, colonne, unicode);
    } else if (risolto.radicale) {
        righe = svolgimentoradicali(risolto.letto.parti.front(), risolto.radicale->lettura,
                                    risolto.radicale->risolto, colonne, unicode);
    } else if (risolto.irrazionale) {
        righe = svolgimentoirrazionale(risolto.letto.parti.front(), *risolto.irrazionale, colonne,
                                       unicode);
    } else if (risolto.parti.size() == 1) {
        righe = svolgimentodi(risolto.letto.parti.front(), risolto.parti.front(), colonne, unicode);
    } else {
        righe =
            svolgimentosistema(risolto.letto, risolto.parti, risolto.risoluzione, colonne, unicode);
    }
    premetti(risolto.letto, colonne, unicode, righe);
    scrivisvolgimento(righe);
}

namespace {

// Solves one line; false when it is refused.
bool risolviuna(std::string_view testo, bool svolgimento) {
    esercizi::Risolto risolto;
    if (!risolvi(testo, risolto)) {
        return false;
    }
    scrivirisolto(risolto, svolgimento);
    return true;
}

} // namespace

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
    // A byte-order mark may come before the first line of a file.
    const std::size_t marca = riga.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    const std::size_t primo = riga.find_first_not_of(" \t", marca);
    return primo == std::string::npos || riga[primo] == '#';
}

std::string motivodi(const std::exception &e) {
    if (dynamic_cast<const algebra::Radicitroppovicine *>(&e) != nullptr) {
        return "radici reali troppo vicine tra loro: separarle richiede troppi calcoli per una "
               "riga";
    }
    if (dynamic_cast<const algebra::Troppolavoro *>(&e) != nullptr) {
        return "troppo lavoro per questa riga: i calcoli esatti che chiede vanno oltre quelli "
               "che si fanno per una riga";
    }
    return std::string("errore interno: ") + e.what();
}

// One line answered or refused on its own, within the work a line may
// take: a failure inside refuses that line, and the sheet goes on.
bool risolvisolo(std::string_view testo, bool svolgimento) {
    try {
        const algebra::Budget budget;
        return risolviuna(testo, svolgimento);
    } catch (const std::exception &e) {
        rifiuta(testo, nullptr, motivodi(e));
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
