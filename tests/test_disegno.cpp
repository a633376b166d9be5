// The sign chart of a product: one row per factor under the roots' labels,
// 0 at a row's own roots and a bar at the others, the product's row, and
// the line with the set; in ASCII and in UTF-8, at the narrowest window and
// through a pipe.
#include "disegno.h"
#include "linguaggio.h"
#include "polinomiale.h"
#include "riduzione.h"
#include "simboli.h"
#include "testiesatti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The names of each test file live in a namespace of their own: CI builds
// the tests as one unit (CMAKE_UNITY_BUILD).
namespace test_disegno {

namespace {

using Lines = std::vector<std::string>;

polinomiale::Schema schema(const char *testo) {
    const auto d = std::get<linguaggio::Disequazione>(linguaggio::leggidisequazione(testo));
    return polinomiale::risolvipolinomio(std::get<algebra::Polinomio>(riscritture::riduci(d)),
                                         d.verso)
        .schema;
}

struct ChartCase {
    const char *name;
    const char *testo;
    int colonne;
    bool unicode;
    Lines lines;
};

void PrintTo(const ChartCase &value, std::ostream *out) {
    *out << value.name;
}

class Chart : public testing::TestWithParam<ChartCase> {};

TEST_P(Chart, HasOneRowPerFactorAndTheProductsLast) {
    const auto &c = GetParam();
    EXPECT_EQ(disegno(schema(c.testo), c.colonne, c.unicode), c.lines);
}

// (x - 1)(x + 2)(x - 3) >= 0: the factors in the order of their roots.
const char *const TRE = "(x - 1)(x + 2)(x - 3) >= 0";

INSTANTIATE_TEST_SUITE_P(
    Products, Chart,
    testing::Values(
        ChartCase{"three_factors_ascii_40",
                  TRE,
                  31,
                  false,
                  {"             -2    1    3", "x + 2      -  0 +  | +  | +",
                   "x - 1      -  | -  0 +  | +", "x - 3      -  | -  | -  0 +",
                   "prodotto   -  0 +  0 -  0 +", "          ----*====*----*==== x"}},
        ChartCase{"three_factors_unicode_40",
                  TRE,
                  31,
                  true,
                  {"             −2    1    3", "x + 2      −  0 +  │ +  │ +",
                   "x − 1      −  │ −  0 +  │ +", "x − 3      −  │ −  │ −  0 +",
                   "prodotto   −  0 +  0 −  0 +", "          ────●════●────●════ x"}},
        ChartCase{"three_factors_ascii_80",
                  TRE,
                  71,
                  false,
                  {"                       -2              1              3",
                   "x + 2           -       0      +       |      +       |      +",
                   "x - 1           -       |      -       0      +       |      +",
                   "x - 3           -       |      -       |      -       0      +",
                   "prodotto        -       0      +       0      -       0      +",
                   "          --------------*==============*--------------*============== x"}},
        ChartCase{"three_factors_unicode_80",
                  TRE,
                  71,
                  true,
                  {"                       −2              1              3",
                   "x + 2           −       0      +       │      +       │      +",
                   "x − 1           −       │      −       0      +       │      +",
                   "x − 3           −       │      −       │      −       0      +",
                   "prodotto        −       0      +       0      −       0      +",
                   "          "
                   "──────────────●"
                   "══════════════●"
                   "──────────────●"
                   "══════════════ x"}},
        // An even power never negative, a factor without real roots always
        // positive; the product's zeros out of a strict set.
        ChartCase{"square_and_no_real_root_40",
                  "(x - 1)^2 (x^2 + 1)(x + 2) < 0",
                  31,
                  true,
                  {"               −2     1", "x + 2       −   0  +  │  +",
                   "(x − 1)²    +   │  +  0  +", "x² + 1      +   │  +  │  +",
                   "prodotto    −   0  +  0  +", "          ══════○─────○────── x"}},
        // A negative constant factor: a row of its own, first, negative
        // everywhere.
        ChartCase{"negative_constant_40",
                  "-2(x - 1)(x + 2)(x - 3) > 0",
                  31,
                  false,
                  {"             -2    1    3", "-2         -  | -  | -  | -",
                   "x + 2      -  0 +  | +  | +", "x - 1      -  | -  0 +  | +",
                   "x - 3      -  | -  | -  0 +", "prodotto   +  0 -  0 +  0 -",
                   "          ====o----o====o---- x"}},
        // Roots too long for the line named x1, x2, x3, with their values
        // above.
        ChartCase{"long_roots_named_80",
                  "(x^2 - 1234567890123x - 1)(x - 1) > 0",
                  71,
                  false,
                  {"x1 = (1234567890123-sqrt(1524157875322755800955133))/2", "x2 = 1",
                   "x3 = (1234567890123+sqrt(1524157875322755800955133))/2",
                   "                                   x1         x2         x3",
                   "x - 1                         -     |    -     0    +     |    +",
                   "x^2 - 1234567890123x - 1      +     0    -     |    -     0    +",
                   "prodotto                      -     0    +     0    -     0    +",
                   "                          ----------o==========o----------o========== x"}},
        // And at 40 columns the factors too long for the labels' column.
        ChartCase{"long_factors_in_a_legend_40",
                  "(x^2 - 1234567890123x - 1)(x - 1) > 0",
                  31,
                  false,
                  {"f1 = x - 1", "f2 = x^2 - 1234567890123x - 1", "x1 =", "(1234567890123-sqrt(",
                   "1524157875322755800955133))/2", "x2 = 1", "x3 =", "(1234567890123+sqrt(",
                   "1524157875322755800955133))/2", "             x1   x2   x3",
                   "f1         -  | -  0 +  | +", "f2         +  0 -  | -  0 +",
                   "prodotto   -  0 +  0 -  0 +", "          ----o====o----o==== x"}}),
    [](const testing::TestParamInfo<ChartCase> &info) { return std::string(info.param.name); });

// The words of a row of labels with the cell each starts at.
std::vector<std::pair<int, std::string>> parole(const std::string &riga) {
    std::vector<std::pair<int, std::string>> trovate;
    int cella = 0;
    for (std::size_t i = 0; i < riga.size();) {
        std::size_t fine = i + 1;
        while (fine < riga.size() && (static_cast<unsigned char>(riga[fine]) & 0xC0U) == 0x80U) {
            ++fine;
        }
        if (riga[i] != ' ') {
            if (i == 0 || riga[i - 1] == ' ') {
                trovate.emplace_back(cella, "");
            }
            trovate.back().second += riga.substr(i, fine - i);
        }
        ++cella;
        i = fine;
    }
    return trovate;
}

// Labels that touch read as another number: on the rows of labels each word
// is one root's whole label, every root has one, left to right in the
// roots' order; the roots are named x1, x2… only with a legend of their
// values above.
TEST(ChartLabels, NeverTouchAndNamesComeWithTheirValues) {
    const char *const prodotti[] = {
        TRE,
        "(x^2 - x - 1)(x^2 - 3x + 1)(x^2 - 5x + 5) > 0",
        "(x^2 - x - 1)(x^2 - 3x + 1)(x^2 - 5x + 5)(x^2 - 7x + 11) > 0",
        "(x - 1)(x - 2)(x - 3)(x - 4)(x - 5)(x - 6)(x - 7)(x - 8)(x - 9)(x - 10) > 0",
        "(x^3 - 2)(x^2 - 2)(3x - 1)(5x + 7) > 0",
        "(1000x - 1000001)(1000x - 1000002)(1000x - 1000003) > 0",
        "(x^2 - 1234567890123x - 1)(x - 1) > 0",
    };
    for (const char *testo : prodotti) {
        const polinomiale::Schema s = schema(testo);
        for (const int colonne : {31, 47, 71, 120}) {
            for (const bool unicode : {false, true}) {
                SCOPED_TRACE(std::string(testo) + " at " + std::to_string(colonne) +
                             (unicode ? " in UTF-8" : " in ASCII"));
                const Lines righe = disegno(s, colonne, unicode);
                // Above the rows of signs (one per factor, the product's)
                // and the line: legends, then the labels.
                const std::size_t sopra = righe.size() - s.righe.size() - (s.costante < 0 ? 3 : 2);
                std::vector<std::string> valori;
                std::vector<std::string> nomi;
                for (std::size_t i = 0; i < s.radici.size(); ++i) {
                    valori.push_back(testoreale(s.radici[i], unicode));
                    nomi.push_back(nomeradice(i + 1, unicode));
                }
                // The labels: the one or two rows right above the signs,
                // all values or all names; above them, the legends, wrapped
                // to the width.
                const auto soloin = [](const std::string &riga,
                                       const std::vector<std::string> &testi) {
                    const auto p = parole(riga);
                    return !p.empty() && std::all_of(p.begin(), p.end(), [&](const auto &w) {
                        return std::find(testi.begin(), testi.end(), w.second) != testi.end();
                    });
                };
                const bool connomi = sopra > 0 && soloin(righe[sopra - 1], nomi);
                const std::vector<std::string> &attese = connomi ? nomi : valori;
                std::size_t prima = sopra;
                while (prima > 0 && sopra - prima < 2 && soloin(righe[prima - 1], attese)) {
                    --prima;
                }
                std::string legenda;
                for (std::size_t r = 0; r < prima; ++r) {
                    EXPECT_LE(colonnedi(righe[r]), std::max(colonne, 31)) << righe[r];
                    legenda += righe[r];
                }
                legenda.erase(std::remove(legenda.begin(), legenda.end(), ' '), legenda.end());
                std::vector<std::pair<int, std::string>> etichette;
                for (std::size_t r = prima; r < sopra; ++r) {
                    const auto p = parole(righe[r]);
                    etichette.insert(etichette.end(), p.begin(), p.end());
                }
                std::sort(etichette.begin(), etichette.end());
                std::vector<std::string> lette(etichette.size());
                std::transform(etichette.begin(), etichette.end(), lette.begin(),
                               [](const auto &e) { return e.second; });
                EXPECT_EQ(lette, attese);
                if (connomi) {
                    for (std::size_t i = 0; i < nomi.size(); ++i) {
                        std::string voce = nomi[i] + "=" + valori[i];
                        voce.erase(std::remove(voce.begin(), voce.end(), ' '), voce.end());
                        EXPECT_NE(legenda.find(voce), std::string::npos) << voce;
                    }
                }
            }
        }
    }
}

} // namespace

} // namespace test_disegno
