#include "comandi.h"

#include "acapo.h"
#include "assoluti.h"
#include "casiassoluti.h"
#include "console.h"
#include "disequazioni.h"
#include "espressione.h"
#include "fratta.h"
#include "inascii.h"
#include "irrazionale.h"
#include "irrazionali.h"
#include "lavoro.h"
#include "linguaggio.h"
#include "polinomiale.h"
#include "radicali.h"
#include "radicireali.h"
#include "riduzione.h"
#include "simboli.h"
#include "sistema.h"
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

// Each inequality of the list solved, as a polynomial or, with the unknown
// in a denominator, as a fraction; false, with the refusal written, when
// one cannot be read.
bool risolviparti(std::string_view testo, const std::vector<linguaggio::Disequazione> &disequazioni,
                  std::vector<sistema::Parte> &parti, linguaggio::Errore *rifiuto) {
    esercizi::Parti risolte = esercizi::risolvidisequazioni(disequazioni);
    if (const auto *errore = std::get_if<linguaggio::Errore>(&risolte)) {
        rifiuta(testo, errore, errore->messaggio);
        if (rifiuto != nullptr) {
            *rifiuto = *errore;
        }
        return false;
    }
    parti = std::move(std::get<std::vector<sistema::Parte>>(risolte));
    return true;
}

} // namespace

bool risolvi(std::string_view testo, Risolto &risolto, linguaggio::Errore *rifiuto) {
    const linguaggio::LetturaSistema lettura = linguaggio::leggisistema(testo);
    if (const auto *errore = std::get_if<linguaggio::Errore>(&lettura)) {
        rifiuta(testo, errore, errore->messaggio);
        if (rifiuto != nullptr) {
            *rifiuto = *errore;
        }
        return false;
    }
    return risolviletto(testo, std::get<linguaggio::Sistema>(lettura), risolto, rifiuto);
}

namespace {

// Whether the line is one inequality whose coefficients hold a square root
// that is no fraction (√2·x − 1 ≥ 0), which the rational reduction refuses.
bool coefficientiirrazionali(const linguaggio::Sistema &letto) {
    return letto.parti.size() == 1 &&
           linguaggio::contiene(letto.parti[0], linguaggio::Tipo::RADICE) &&
           !linguaggio::conincognita(letto.parti[0], linguaggio::Tipo::RADICE) &&
           !std::holds_alternative<riscritture::Fratta>(riscritture::riducifratta(letto.parti[0]));
}

} // namespace

// An inequality with a radical of the unknown: its conditions of existence
// and its systems, each solved, the systems joined.
bool risolviradicale(std::string_view testo, Risolto &risolto, linguaggio::Errore *rifiuto) {
    const riscritture::LetturaRadicale lettura = riscritture::radicali(risolto.letto.parti.front());
    if (const auto *errore = std::get_if<linguaggio::Errore>(&lettura)) {
        rifiuta(testo, errore, errore->messaggio);
        if (rifiuto != nullptr) {
            *rifiuto = *errore;
        }
        return false;
    }
    Radicalerisolto &r = risolto.radicale.emplace();
    r.lettura = std::get<riscritture::Radicale>(lettura);
    for (const std::vector<linguaggio::Disequazione> &sistema : r.lettura.sistemi) {
        r.risolto.sistemi.emplace_back();
        if (!risolviparti(testo, sistema, r.risolto.sistemi.back(), rifiuto)) {
            return false;
        }
    }
    r.risolto.unione = sistema::unionedisistemi(r.risolto.sistemi);
    if (!risolviparti(testo, r.lettura.esistenza, r.risolto.esistenza, rifiuto)) {
        return false;
    }
    std::vector<std::vector<esatto::Intervallo>> insiemi(r.risolto.esistenza.size());
    std::transform(r.risolto.esistenza.begin(), r.risolto.esistenza.end(), insiemi.begin(),
                   sistema::insiemedi);
    r.risolto.condizioni = sistema::interseca(insiemi);
    risolto.insieme = r.risolto.unione.unione.insieme;
    return true;
}

// One inequality with absolute values of the unknown: by the rule or by
// cases, with the signs of the arguments for the working's chart.
bool risolviassoluti(std::string_view testo, Risolto &risolto, linguaggio::Errore *rifiuto) {
    const esercizi::RisoluzioneAssoluti risolta =
        esercizi::risolviassoluti(risolto.letto.parti.front());
    const auto *errore = std::get_if<linguaggio::Errore>(&risolta);
    const auto *assoluti = std::get_if<esercizi::Assoluti>(&risolta);
    esercizi::LetturaSegni segni = esercizi::Segni{};
    if (assoluti != nullptr && assoluti->casi.forma == riscritture::Forma::CASI) {
        segni = esercizi::segniargomenti(assoluti->casi.argomenti);
        errore = std::get_if<linguaggio::Errore>(&segni);
    }
    if (errore != nullptr) {
        rifiuta(testo, errore, errore->messaggio);
        if (rifiuto != nullptr) {
            *rifiuto = *errore;
        }
        return false;
    }
    risolto.assoluti = Assolutirisolti{*assoluti, std::get<esercizi::Segni>(segni)};
    risolto.insieme = assoluti->unione.unione.insieme;
    return true;
}

bool risolviletto(std::string_view testo, linguaggio::Sistema letto, Risolto &risolto,
                  linguaggio::Errore *rifiuto) {
    risolto.letto = std::move(letto);
    const std::vector<linguaggio::Disequazione> &parti = risolto.letto.parti;
    if (parti.size() == 1 && riscritture::conassoluti(parti.front())) {
        return risolviassoluti(testo, risolto, rifiuto);
    }
    if (std::any_of(parti.begin(), parti.end(),
                    [](const linguaggio::Disequazione &d) { return riscritture::conassoluti(d); })) {
        // The reduction's refusal points at the absolute value.
        const esercizi::Parti ridotte = esercizi::risolvidisequazioni(parti);
        const auto *errore = std::get_if<linguaggio::Errore>(&ridotte);
        rifiuta(testo, errore,
                "valore assoluto in un sistema: qui una disequazione con valori assoluti si "
                "risolve da sola");
        if (rifiuto != nullptr && errore != nullptr) {
            *rifiuto = *errore;
        }
        return false;
    }
    if (risolto.letto.parti.size() == 1 &&
        riscritture::radicaleconincognita(risolto.letto.parti.front())) {
        return risolviradicale(testo, risolto, rifiuto);
    }
    if (coefficientiirrazionali(risolto.letto)) {
        const linguaggio::Disequazione &d = risolto.letto.parti[0];
        const riscritture::RiduzioneIrrazionale riduzione = riscritture::riduciirrazionale(d);
        if (const auto *errore = std::get_if<linguaggio::Errore>(&riduzione)) {
            rifiuta(testo, errore, errore->messaggio);
            if (rifiuto != nullptr) {
                *rifiuto = *errore;
            }
            return false;
        }
        const auto &ridotta = std::get<riscritture::Irrazionale>(riduzione);
        risolto.irrazionale =
            irrazionale::risolviirrazionale(ridotta.d, ridotta.polinomio, d.verso);
        risolto.insieme = risolto.irrazionale->insieme;
        return true;
    }
    if (!risolviparti(testo, risolto.letto.parti, risolto.parti, rifiuto)) {
        return false;
    }
    if (risolto.parti.size() == 1) {
        risolto.insieme = sistema::insiemedi(risolto.parti.front());
        return true;
    }
    std::vector<std::vector<esatto::Intervallo>> insiemi(risolto.parti.size());
    std::transform(risolto.parti.begin(), risolto.parti.end(), insiemi.begin(), sistema::insiemedi);
    risolto.risoluzione = sistema::interseca(insiemi);
    risolto.insieme = risolto.risoluzione.insieme;
    return true;
}

void scrivirisolto(const Risolto &risolto, bool svolgimento) {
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
    Risolto risolto;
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
