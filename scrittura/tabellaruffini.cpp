/*
 * Draws Ruffini's table as four lines of text. The numbers are first turned into cells, then laid
 * out with two blanks between columns and, if that is too wide, with one. Everything is measured
 * and built in UTF-8, and the conversion to ASCII comes last.
 */
#include "tabellaruffini.h"

#include "inascii.h"
#include "reale.h"
#include "simboli.h"
#include "testiesatti.h"

#include <algorithm>
#include <cstddef>

namespace {

const char *const VERTICALE = "\u2502";
const char *const ORIZZONTALE = "\u2500";
const char *const INCROCIO = "\u253C";

std::string destra(const std::string &testo, int larghezza) {
    // Pads by displayed columns, not bytes: "−12" takes three columns but five bytes in UTF-8.
    return std::string(static_cast<std::size_t>(std::max(0, larghezza - colonnedi(testo))), ' ') +
           testo;
}

std::string tratto(int lunghezza) {
    std::string testo;
    for (int i = 0; i < lunghezza; ++i) {
        testo += ORIZZONTALE;
    }
    return testo;
}

// The rows as cells: the label on the left, then one cell per coefficient
// (the last one past the second rule).
struct Righe {
    std::string radice;
    std::vector<std::string> sopra;
    std::vector<std::string> mezzo; // empty under the first coefficient
    std::vector<std::string> sotto;
};

std::vector<std::string> disegna(const Righe &r, int spazi) {
    // The last column is the remainder's and is drawn apart, so n counts the columns before it.
    // The three rows must all have n + 1 cells.
    const std::size_t n = r.sopra.size() - 1;
    const int sinistra = colonnedi(r.radice);
    std::vector<int> larghezza(n + 1, 0);
    for (std::size_t j = 0; j <= n; ++j) {
        larghezza[j] =
            std::max({colonnedi(r.sopra[j]), colonnedi(r.mezzo[j]), colonnedi(r.sotto[j])});
    }
    const std::string blanco(static_cast<std::size_t>(spazi), ' ');
    const auto riga = [&](const std::string &etichetta, const std::vector<std::string> &celle) {
        std::string testo = destra(etichetta, sinistra) + " " + VERTICALE;
        for (std::size_t j = 0; j < n; ++j) {
            testo += blanco + destra(celle[j], larghezza[j]);
        }
        return testo + " " + VERTICALE + " " + destra(celle[n], larghezza[n]);
    };
    // Starts at 1 for the blank before the second vertical rule; with widths 1, 2, 2 and two
    // blanks it comes to 1 + 3 + 4 + 4 = 12, so the crossings fall under the rules.
    int mezzo = 1;
    for (std::size_t j = 0; j < n; ++j) {
        mezzo += spazi + larghezza[j];
    }
    const std::string regola =
        tratto(sinistra + 1) + INCROCIO + tratto(mezzo) + INCROCIO + tratto(1 + larghezza[n]);
    return {riga("", r.sopra), riga(r.radice, r.mezzo), regola, riga("", r.sotto)};
}

} // namespace

std::vector<std::string> tabellaruffini(const algebra::TabellaRuffini &tabella, int colonne,
                                        bool unicode) {
    Righe r;
    r.radice = testoreale(algebra::razionale(tabella.radice), true);
    for (const algebra::Intero &c : tabella.coefficienti) {
        r.sopra.push_back(testointero(c));
    }
    // The first coefficient comes down with no product under it; this empty cell shifts the
    // products one column right.
    r.mezzo.emplace_back();
    for (const algebra::Intero &c : tabella.prodotti) {
        r.mezzo.push_back(testointero(c));
    }
    for (const algebra::Intero &c : tabella.quoziente) {
        r.sotto.push_back(testointero(c));
    }
    r.sotto.emplace_back("0");
    for (const int spazi : {2, 1}) {
        std::vector<std::string> righe = disegna(r, spazi);
        // The four lines are equally wide, so measuring the first is enough.
        if (colonnedi(righe[0]) <= colonne) {
            if (!unicode) {
                std::transform(righe.begin(), righe.end(), righe.begin(), scrittura::inascii);
            }
            return righe;
        }
    }
    // An empty result tells the caller to go on without a table.
    return {};
}
