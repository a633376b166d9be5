// Fractions from the textbook, their sets worked out by hand: factors that
// cancel, even powers, a denominator without real roots, divisors inside
// divisors. Every place of each chart is checked against the fraction's
// value at a rational point of its stretch, and every value left out
// against the typed divisors.
#include "fratta.h"
#include "linguaggio.h"
#include "polinomi.h"
#include "puntodentro.h"
#include "riduzione.h"
#include "testiesatti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

// The names of each test file live in a namespace of their own: CI builds
// the tests as one unit (CMAKE_UNITY_BUILD).
namespace test_fratta {

namespace {

struct Fratta {
    const char *nome;
    const char *testo;
    const char *esclusi; // the values left out, ASCII, separated by spaces
    const char *insieme; // ASCII
};

std::ostream &operator<<(std::ostream &out, const Fratta &f) {
    return out << f.testo;
}

const Fratta fratte[] = {
    {"primo_grado", "(x - 1)/(x + 2) >= 0", "-2", "S = (-oo ; -2) U [1 ; +oo)"},
    {"fattore_che_si_semplifica", "(x^2 - 4)/(x^2 - 5x + 6) < 0", "2 3", "S = (-2 ; 2) U (2 ; 3)"},
    {"semplificato_ma_escluso", "(x^2 - 4)/(x - 2) > 0", "2", "S = (-2 ; 2) U (2 ; +oo)"},
    {"uno_su_x", "1/x > 1", "0", "S = (0 ; 1)"},
    {"somma_con_frazione", "x + 1/x >= 2", "0", "S = (0 ; +oo)"},
    {"due_frazioni", "3/(x - 1) <= 2/(x + 1)", "-1 1", "S = (-oo ; -5] U (-1 ; 1)"},
    {"quadrato_al_numeratore", "(x - 1)^2/(x + 2) <= 0", "-2", "S = (-oo ; -2) U {1}"},
    {"quadrato_al_numeratore_stretto", "(x - 1)^2/(x + 2) < 0", "-2", "S = (-oo ; -2)"},
    {"denominatore_senza_radici", "(x - 3)/(x^2 + 1) <= 0", "", "S = (-oo ; 3]"},
    {"quadrato_al_denominatore", "(x + 1)/(x - 2)^2 >= 0", "2", "S = [-1 ; 2) U (2 ; +oo)"},
    {"sempre_vera_tranne_dove_non_esiste", "x/x > 0", "0", "S = (-oo ; 0) U (0 ; +oo)"},
    {"mai_vera", "x/x < 0", "0", "S = {}"},
    {"zero_dove_esiste", "x/x - 1 >= 0", "0", "S = (-oo ; 0) U (0 ; +oo)"},
    {"divisore_di_un_divisore", "1/(1/x) > 0", "0", "S = (0 ; +oo)"},
    {"divisore_che_si_annulla_dopo", "1/(x - 1/x) > 0", "-1 0 1", "S = (-1 ; 0) U (1 ; +oo)"},
    {"radici_irrazionali", "1/(x^2 - 2) < 0", "-sqrt(2) sqrt(2)", "S = (-sqrt(2) ; sqrt(2))"},
    {"grado_tre_al_denominatore", "x/(x^3 - x) > 0", "-1 0 1", "S = (-oo ; -1) U (1 ; +oo)"},
    {"cubica_al_denominatore", "1/(x^3 - 2) > 0", "2^(1/3)", "S = (2^(1/3) ; +oo)"},
    {"denominatore_di_quarto_grado_senza_radici", "1/(x^4 + 1) > 0", "", "S = (-oo ; +oo)"},
    {"alfa_al_numeratore", "(x^3 - x - 1)/(x - 2) <= 0", "2",
     "S = [alfa ; 2), alfa ~ 1.324718 radice di x^3 - x - 1"},
    {"alfa_escluso", "x/(x^3 - x - 1) >= 0", "alfa",
     "S = (-oo ; 0] U (alfa ; +oo), alfa ~ 1.324718 radice di x^3 - x - 1"},
    // 0^0 has no value, so neither has (x - 1)^0 at 1
    {"potenza_zero_di_una_base_con_x", "(x - 1)^0 > 0", "1", "S = (-oo ; 1) U (1 ; +oo)"},
};

class Fratte : public testing::TestWithParam<Fratta> {};

TEST_P(Fratte, GivesTheSetWorkedOutByHand) {
    const Fratta &f = GetParam();
    const linguaggio::Lettura lettura = linguaggio::leggidisequazione(f.testo);
    const auto &d = std::get<linguaggio::Disequazione>(lettura);
    const riscritture::RiduzioneFratta riduzione = riscritture::riducifratta(d);
    ASSERT_TRUE(std::holds_alternative<riscritture::Fratta>(riduzione));
    const auto &fr = std::get<riscritture::Fratta>(riduzione);
    ASSERT_FALSE(fr.divisori.empty());
    const fratta::Risoluzione r =
        fratta::risolvifratta(fr.numeratore, fr.denominatore, fr.divisori, d.verso);
    EXPECT_EQ(testoinsieme(r.insieme, false), f.insieme);

    std::string esclusi;
    for (const algebra::Reale &x : r.esclusi) {
        esclusi += (esclusi.empty() ? "" : " ") + testoreale(x, false);
    }
    EXPECT_EQ(esclusi, f.esclusi);
    // Each value left out makes a typed divisor 0, and is marked on the chart.
    const polinomiale::Schema &s = r.schema;
    ASSERT_EQ(r.escluso.size(), s.radici.size());
    for (std::size_t k = 0; k < s.radici.size(); ++k) {
        const bool fuori = std::any_of(r.esclusi.begin(), r.esclusi.end(), [&](const auto &x) {
            return algebra::confronta(x, s.radici[k]) == 0;
        });
        EXPECT_EQ(r.escluso[k], fuori) << "radice " << k;
    }
    // The fraction's sign on each stretch and at each rational root where it
    // exists, against N/D there.
    ASSERT_EQ(s.prodotto.size(), 2 * s.radici.size() + 1);
    for (std::size_t i = 0; i < s.prodotto.size(); ++i) {
        const bool radice = i % 2 == 1;
        if (radice && (r.escluso[i / 2] || !algebra::erazionale(s.radici[i / 2]))) {
            continue;
        }
        const algebra::Razionale x = radice
                                         ? algebra::frazione(s.radici[i / 2].p, s.radici[i / 2].d)
                                         : puntodentro(s.radici, i / 2);
        const algebra::Razionale v =
            algebra::valuta(fr.numeratore, x) / algebra::valuta(fr.denominatore, x);
        EXPECT_EQ(s.prodotto[i], v.sign()) << "posto " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Esercizi, Fratte, testing::ValuesIn(fratte),
                         [](const testing::TestParamInfo<Fratta> &info) {
                             return std::string(info.param.nome);
                         });

TEST(Fratte, ReducesToLowestTermsAndKeepsEveryDivisor) {
    const auto d = std::get<linguaggio::Disequazione>(
        linguaggio::leggidisequazione("(2x^2 - 8)/(4x - 8) > 1/(x - 2)"));
    const auto f = std::get<riscritture::Fratta>(riscritture::riducifratta(d));
    // (x + 2)/2 − 1/(x − 2) = (x² − 6)/(2(x − 2)): the denominator monic.
    EXPECT_EQ(f.numeratore, algebra::Polinomio({algebra::frazione(-3, 1), algebra::Razionale(0),
                                                algebra::frazione(1, 2)}));
    EXPECT_EQ(f.denominatore, algebra::dainteri({-2, 1}));
    ASSERT_EQ(f.divisori.size(), 2U);
    EXPECT_EQ(algebra::monico(f.divisori[0]), algebra::dainteri({-2, 1}));
    EXPECT_EQ(algebra::monico(f.divisori[1]), algebra::dainteri({-2, 1}));
    // A factor that cancels is gone from the fraction, not from the divisors.
    const auto e =
        std::get<linguaggio::Disequazione>(linguaggio::leggidisequazione("(x^2 - 4)/(x - 2) > 0"));
    const auto g = std::get<riscritture::Fratta>(riscritture::riducifratta(e));
    EXPECT_EQ(g.numeratore, algebra::dainteri({2, 1}));
    EXPECT_EQ(g.denominatore, algebra::dainteri({1}));
    EXPECT_EQ(g.divisori, std::vector<algebra::Polinomio>{algebra::dainteri({-2, 1})});
}

TEST(Fratte, RefusesADivisorThatIsZeroForEveryX) {
    for (const char *testo : {"1/(x - x) > 0", "x/((x + 1)^2 - x^2 - 2x - 1) < 1"}) {
        const auto d = std::get<linguaggio::Disequazione>(linguaggio::leggidisequazione(testo));
        const riscritture::RiduzioneFratta r = riscritture::riducifratta(d);
        ASSERT_TRUE(std::holds_alternative<linguaggio::Errore>(r)) << testo;
        EXPECT_EQ(std::get<linguaggio::Errore>(r).messaggio, "divisione per zero");
    }
}

} // namespace

} // namespace test_fratta
