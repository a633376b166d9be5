// The solver of typed inequalities against textbook exercises whose sets
// were worked out by hand: products, even powers, biquadratics, quadratic
// factors with and without real roots, fractions and decimals, constants,
// and the refusals. Every cell of each chart is checked against the
// factor's value at a rational point of its stretch.
#include "linguaggio.h"
#include "polinomi.h"
#include "polinomiale.h"
#include "riduzione.h"
#include "testiesatti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

// The names of each test file live in a namespace of their own: CI builds
// the tests as one unit (CMAKE_UNITY_BUILD).
namespace test_polinomiale {

namespace {

using polinomiale::Esito;

struct Esercizio {
    const char *nome;
    const char *testo;
    Esito esito;
    int radici;          // the chart's columns, -1 when there is no chart (degree ≤ 2)
    const char *insieme; // ASCII; "" when refused
};

std::ostream &operator<<(std::ostream &out, const Esercizio &e) {
    return out << e.testo;
}

const Esercizio esercizi[] = {
    {"prodotto_di_tre", "(x - 1)(x + 2)(x - 3) >= 0", Esito::risolta, 3,
     "S = [-2 ; 1] U [3 ; +oo)"},
    {"cubica_sviluppata", "x^3 - 6x^2 + 11x - 6 > 0", Esito::risolta, 3, "S = (1 ; 2) U (3 ; +oo)"},
    {"biquadratica", "x⁴ − 5x² + 4 ≤ 0", Esito::risolta, 4, "S = [-2 ; -1] U [1 ; 2]"},
    {"quadrato_pari_maggiore", "(x - 1)^2 (x + 2) > 0", Esito::risolta, 2,
     "S = (-2 ; 1) U (1 ; +oo)"},
    {"quadrato_pari_minoreuguale", "(x - 1)^2 (x + 2) <= 0", Esito::risolta, 2,
     "S = (-oo ; -2] U {1}"},
    {"quarta_potenza", "(x - 3)^4 < 0", Esito::risolta, 1, "S = {}"},
    {"quarta_potenza_uguale", "x^4 <= 0", Esito::risolta, 1, "S = {0}"},
    {"fattore_senza_radici", "(x^2 + 1)(x - 2) < 0", Esito::risolta, 1, "S = (-oo ; 2)"},
    {"fattore_con_radici_irrazionali", "x^3 - 2x > 0", Esito::risolta, 3,
     "S = (-sqrt(2) ; 0) U (sqrt(2) ; +oo)"},
    {"due_quadratici", "x^4 - 6x^2 + 1 < 0", Esito::risolta, 4,
     "S = (-1-sqrt(2) ; 1-sqrt(2)) U (-1+sqrt(2) ; 1+sqrt(2))"},
    {"costante_negativa", "-2x^3 + 2x >= 0", Esito::risolta, 3, "S = (-oo ; -1] U [0 ; 1]"},
    {"frazioni", "x^3/2 - x/8 > 0", Esito::risolta, 3, "S = (-1/2 ; 0) U (1/2 ; +oo)"},
    {"virgola_decimale", "0,5x^3 > 0,5x", Esito::risolta, 3, "S = (-1 ; 0) U (1 ; +oo)"},
    {"due_membri", "x^3 > x^2", Esito::risolta, 2, "S = (1 ; +oo)"},
    {"secondo_grado_due_membri", "x(x-2) > 3", Esito::risolta, -1, "S = (-oo ; -1) U (3 ; +oo)"},
    {"secondo_grado_frazione", "x^2/4 - 1 <= 0", Esito::risolta, -1, "S = [-2 ; 2]"},
    {"quadrato_di_binomio", "(2x - 1)^2 >= 4x", Esito::risolta, -1,
     "S = (-oo ; (2-sqrt(3))/2] U [(2+sqrt(3))/2 ; +oo)"},
    {"primo_grado", "3x - 1 < x + 2", Esito::risolta, -1, "S = (-oo ; 3/2)"},
    {"costante_vera", "5 > 2", Esito::risolta, -1, "S = (-oo ; +oo)"},
    {"identita_zero", "x - x > 0", Esito::risolta, -1, "S = {}"},
    {"identita_zero_uguale", "0 >= 0", Esito::risolta, -1, "S = (-oo ; +oo)"},
    {"cubica_irriducibile", "x^3 - 2 > 0", Esito::nonscomposto, -1, ""},
    {"irriducibile_con_fattore", "(x - 1)(x^3 + x + 1) > 0", Esito::nonscomposto, -1, ""},
};

class Polinomiale : public testing::TestWithParam<Esercizio> {};

// A rational strictly between two reals (nullptr: an infinity).
algebra::Razionale tra(const algebra::Reale *da, const algebra::Reale *a) {
    if (da == nullptr && a == nullptr) {
        return 0;
    }
    if (da == nullptr) {
        return algebra::Razionale(std::floor(algebra::approssima(*a))) - 1;
    }
    if (a == nullptr) {
        return algebra::Razionale(std::ceil(algebra::approssima(*da))) + 1;
    }
    algebra::Razionale x((algebra::approssima(*da) + algebra::approssima(*a)) / 2);
    EXPECT_LT(algebra::confronta(*da, algebra::razionale(x)), 0);
    EXPECT_LT(algebra::confronta(algebra::razionale(x), *a), 0);
    return x;
}

int potenza(int segno, unsigned esponente) {
    return esponente % 2 == 0 ? segno * segno : segno;
}

TEST_P(Polinomiale, GivesTheSetWorkedOutByHand) {
    const Esercizio &e = GetParam();
    const linguaggio::Lettura lettura = linguaggio::leggidisequazione(e.testo);
    ASSERT_TRUE(std::holds_alternative<linguaggio::Disequazione>(lettura));
    const auto &d = std::get<linguaggio::Disequazione>(lettura);
    const linguaggio::Riduzione riduzione = linguaggio::riduci(d);
    ASSERT_TRUE(std::holds_alternative<algebra::Polinomio>(riduzione));
    const auto &p = std::get<algebra::Polinomio>(riduzione);
    const polinomiale::Risoluzione r = polinomiale::risolvipolinomio(p, d.verso);
    ASSERT_EQ(r.esito, e.esito);
    EXPECT_EQ(r.intero, p * algebra::Razionale(r.denominatore));
    for (const algebra::Razionale &c : r.intero.data()) {
        EXPECT_EQ(denominator(c), 1);
    }
    if (e.esito != Esito::risolta) {
        EXPECT_GE(algebra::grado(r.nonscomposto.polinomio), 3);
        EXPECT_TRUE(algebra::divide(r.nonscomposto.polinomio, r.intero));
        return;
    }
    EXPECT_EQ(testoinsieme(r.insieme, false), e.insieme);
    if (e.radici < 0) {
        EXPECT_TRUE(r.schema.righe.empty());
        return;
    }
    const polinomiale::Schema &s = r.schema;
    ASSERT_EQ(static_cast<int>(s.radici.size()), e.radici);
    const std::size_t posti = 2 * s.radici.size() + 1;
    ASSERT_EQ(s.prodotto.size(), posti);
    // Each cell against the factor's power (and the whole polynomial) at a
    // point of its stretch; at a rational root the value there.
    for (std::size_t i = 0; i < posti; ++i) {
        const std::size_t k = i / 2;
        const bool radice = i % 2 == 1;
        if (radice && !algebra::erazionale(s.radici[k])) {
            for (const polinomiale::RigaSchema &riga : s.righe) {
                const bool propria =
                    std::any_of(riga.studio.radici.begin(), riga.studio.radici.end(),
                                [&](const algebra::Reale &x) {
                                    return algebra::confronta(x, s.radici[k]) == 0;
                                });
                EXPECT_EQ(riga.segni[i] == esatto::NULLO, propria) << "posto " << i;
            }
            EXPECT_EQ(s.prodotto[i], esatto::NULLO);
            continue;
        }
        const algebra::Razionale x =
            radice ? algebra::Razionale(algebra::frazione(s.radici[k].p, s.radici[k].d))
                   : tra(k == 0 ? nullptr : &s.radici[k - 1],
                         k == s.radici.size() ? nullptr : &s.radici[k]);
        for (const polinomiale::RigaSchema &riga : s.righe) {
            EXPECT_EQ(riga.segni[i],
                      potenza(algebra::segno(riga.fattore.polinomio, x), riga.fattore.esponente))
                << "posto " << i;
        }
        EXPECT_EQ(s.prodotto[i], algebra::segno(p, x)) << "posto " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Esercizi, Polinomiale, testing::ValuesIn(esercizi),
                         [](const testing::TestParamInfo<Esercizio> &info) {
                             return std::string(info.param.nome);
                         });

TEST(Polinomiale, KeepsTheLeastCommonDenominator) {
    // x^2/4 - x/6 + 1/3: the common denominator is 12, not 72.
    const algebra::Polinomio p(std::vector<algebra::Razionale>{
        algebra::frazione(1, 3), algebra::frazione(-1, 6), algebra::frazione(1, 4)});
    const polinomiale::Risoluzione r = polinomiale::risolvipolinomio(p, algebra::MAGGIORE);
    EXPECT_EQ(r.denominatore, 12);
    EXPECT_EQ(r.intero, algebra::dainteri({4, -2, 3}));
    EXPECT_EQ(r.quadratica.a0.cifre, 3);
}

} // namespace

} // namespace test_polinomiale
