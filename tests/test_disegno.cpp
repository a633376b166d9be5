// The sign chart of a product: one row per factor under the roots' labels,
// 0 at a row's own roots and a bar at the others, the product's row, and
// the line with the set; in ASCII and in UTF-8, at the narrowest window and
// through a pipe.
#include "disegno.h"
#include "linguaggio.h"
#include "polinomiale.h"
#include "riduzione.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

// The names of each test file live in a namespace of their own: CI builds
// the tests as one unit (CMAKE_UNITY_BUILD).
namespace test_disegno {

namespace {

using Lines = std::vector<std::string>;

polinomiale::Schema schema(const char *testo) {
    const auto d = std::get<linguaggio::Disequazione>(linguaggio::leggidisequazione(testo));
    return polinomiale::risolvipolinomio(std::get<algebra::Polinomio>(linguaggio::riduci(d)),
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
        // Roots too long for the line named x1, x2, x3.
        ChartCase{"long_roots_named_80",
                  "(x^2 - 1234567890123x - 1)(x - 1) > 0",
                  71,
                  false,
                  {"                                   x1         x2         x3",
                   "x - 1                         -     |    -     0    +     |    +",
                   "x^2 - 1234567890123x - 1      +     0    -     |    -     0    +",
                   "prodotto                      -     0    +     0    -     0    +",
                   "                          ----------o==========o----------o========== x"}},
        // And at 40 columns the factors too long for the labels' column.
        ChartCase{"long_factors_in_a_legend_40",
                  "(x^2 - 1234567890123x - 1)(x - 1) > 0",
                  31,
                  false,
                  {"f1 = x - 1", "f2 = x^2 - 1234567890123x - 1", "             x1   x2   x3",
                   "f1         -  | -  0 +  | +", "f2         +  0 -  | -  0 +",
                   "prodotto   -  0 +  0 -  0 +", "          ----o====o----o==== x"}}),
    [](const testing::TestParamInfo<ChartCase> &info) { return std::string(info.param.name); });

} // namespace

} // namespace test_disegno
