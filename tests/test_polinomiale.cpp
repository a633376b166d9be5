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

// One exercise: the line as a user would type it and what the solver must return for it. `radici`
// counts distinct real roots, so (x - 1)^2 (x + 2) has 2; 0 still means a chart, with a single
// cell for the whole line, while -1 means no chart at all.
struct Esercizio {
    const char *nome;
    const char *testo;
    int radici;          // the chart's columns, -1 when there is no chart (degree ≤ 2)
    const char *insieme; // ASCII; "" when refused
};

// GoogleTest finds this by argument-dependent lookup and prints the typed inequality when a case
// fails, instead of the raw bytes of the struct.
std::ostream &operator<<(std::ostream &out, const Esercizio &e) {
    return out << e.testo;
}

// `nome` becomes part of the test's name, so each must be unique and made of letters, digits and
// underscores. `insieme` is compared character by character, spaces included.
const Esercizio esercizi[] = {
    {"prodotto_di_tre", "(x - 1)(x + 2)(x - 3) >= 0", 3, "S = [-2 ; 1] U [3 ; +oo)"},
    {"cubica_sviluppata", "x^3 - 6x^2 + 11x - 6 > 0", 3, "S = (1 ; 2) U (3 ; +oo)"},
    {"biquadratica", "x⁴ − 5x² + 4 ≤ 0", 4, "S = [-2 ; -1] U [1 ; 2]"},
    {"quadrato_pari_maggiore", "(x - 1)^2 (x + 2) > 0", 2, "S = (-2 ; 1) U (1 ; +oo)"},
    {"quadrato_pari_minoreuguale", "(x - 1)^2 (x + 2) <= 0", 2, "S = (-oo ; -2] U {1}"},
    {"quarta_potenza", "(x - 3)^4 < 0", 1, "S = {}"},
    {"quarta_potenza_uguale", "x^4 <= 0", 1, "S = {0}"},
    {"fattore_senza_radici", "(x^2 + 1)(x - 2) < 0", 1, "S = (-oo ; 2)"},
    {"fattore_con_radici_irrazionali", "x^3 - 2x > 0", 3, "S = (-sqrt(2) ; 0) U (sqrt(2) ; +oo)"},
    {"due_quadratici", "x^4 - 6x^2 + 1 < 0", 4,
     "S = (-1-sqrt(2) ; 1-sqrt(2)) U (-1+sqrt(2) ; 1+sqrt(2))"},
    {"costante_negativa", "-2x^3 + 2x >= 0", 3, "S = (-oo ; -1] U [0 ; 1]"},
    {"frazioni", "x^3/2 - x/8 > 0", 3, "S = (-1/2 ; 0) U (1/2 ; +oo)"},
    {"virgola_decimale", "0,5x^3 > 0,5x", 3, "S = (-1 ; 0) U (1 ; +oo)"},
    {"due_membri", "x^3 > x^2", 2, "S = (1 ; +oo)"},
    {"secondo_grado_due_membri", "x(x-2) > 3", -1, "S = (-oo ; -1) U (3 ; +oo)"},
    {"secondo_grado_frazione", "x^2/4 - 1 <= 0", -1, "S = [-2 ; 2]"},
    {"quadrato_di_binomio", "(2x - 1)^2 >= 4x", -1,
     "S = (-oo ; (2-sqrt(3))/2] U [(2+sqrt(3))/2 ; +oo)"},
    {"primo_grado", "3x - 1 < x + 2", -1, "S = (-oo ; 3/2)"},
    {"costante_vera", "5 > 2", -1, "S = (-oo ; +oo)"},
    {"identita_zero", "x - x > 0", -1, "S = {}"},
    {"identita_zero_uguale", "0 >= 0", -1, "S = (-oo ; +oo)"},
    {"cubica_binomio", "x^3 - 2 > 0", 1, "S = (2^(1/3) ; +oo)"},
    {"irriducibile_con_fattore", "(x - 1)(x^3 + x + 1) > 0", 2,
     "S = (-oo ; alfa) U (1 ; +oo), alfa ~ -0.6823278 radice di x^3 + x + 1"},
    {"quinta_con_fattore_senza_radici", "x^5 - 32 > 0", 1, "S = (2 ; +oo)"},
    {"biquadratica_annidata", "x^4 - 10x^2 + 1 < 0", 4,
     "S = (-sqrt(3)-sqrt(2) ; -sqrt(3)+sqrt(2)) U (sqrt(3)-sqrt(2) ; sqrt(3)+sqrt(2))"},
    {"tre_alfa", "x^3 - 3x + 1 >= 0", 3,
     "S = [alfa1 ; alfa2] U [alfa3 ; +oo), alfa1 ~ -1.879385, alfa2 ~ 0.3472964, alfa3 ~ "
     "1.532089 radici di x^3 - 3x + 1"},
    {"radici_irrazionali_doppie", "(x^2 - 2)^2 (x - 1) >= 0", 3, "S = {-sqrt(2)} U [1 ; +oo)"},
    {"divisori_oltre_due_alla_sedici", "(x - 65537)(x + 65537)(x + 2) > 0", 3,
     "S = (-65537 ; -2) U (65537 ; +oo)"},
    {"quarta_senza_radici", "x^4 + 1 > 0", 0, "S = (-oo ; +oo)"},
    {"dieci_quadratici_digitati",
     "(x^2 + 1)(x^2 + 2)(x^2 + 3)(x^2 + 4)(x^2 + 5)(x^2 + 6)(x^2 + 7)(x^2 + 8)(x^2 + 9)(x^2 + 10) "
     "> 0",
     0, "S = (-oo ; +oo)"},
};

class Polinomiale : public testing::TestWithParam<Esercizio> {};

// A rational strictly between two reals (nullptr: an infinity).
algebra::Razionale tra(const algebra::Reale *da, const algebra::Reale *a) {
    // No root on either side: the stretch is the whole line and any point will do.
    if (da == nullptr && a == nullptr) {
        return 0;
    }
    // Going a whole unit past the floor keeps the point clear of the root even if the
    // approximation is slightly off: for -sqrt(2) the floor is -2 and the point -3.
    if (da == nullptr) {
        return algebra::Razionale(std::floor(algebra::approssima(*a))) - 1;
    }
    if (a == nullptr) {
        return algebra::Razionale(std::ceil(algebra::approssima(*da))) + 1;
    }
    // The midpoint comes from approximations, so the two exact comparisons below confirm that it
    // really falls between the roots; with roots too close together they would fail rather than
    // let a wrong point pass unnoticed.
    algebra::Razionale x((algebra::approssima(*da) + algebra::approssima(*a)) / 2);
    EXPECT_LT(algebra::confronta(*da, algebra::razionale(x)), 0);
    EXPECT_LT(algebra::confronta(algebra::razionale(x), *a), 0);
    return x;
}

// Sign of a power from the sign of its base: an even exponent turns -1 into 1 but leaves 0 at 0,
// an odd one changes nothing.
int potenza(int segno, unsigned esponente) {
    return esponente % 2 == 0 ? segno * segno : segno;
}

// Takes each exercise along the whole path, from text to inequality to polynomial to solution,
// then checks the set and, where there is one, the chart. The ASSERTs on the variants come before
// each std::get, which would throw on the wrong alternative.
TEST_P(Polinomiale, GivesTheSetWorkedOutByHand) {
    const Esercizio &e = GetParam();
    const linguaggio::Lettura lettura = linguaggio::leggidisequazione(e.testo);
    ASSERT_TRUE(std::holds_alternative<linguaggio::Disequazione>(lettura));
    const auto &d = std::get<linguaggio::Disequazione>(lettura);
    const riscritture::Riduzione riduzione = riscritture::riduci(d);
    ASSERT_TRUE(std::holds_alternative<algebra::Polinomio>(riduzione));
    const auto &p = std::get<algebra::Polinomio>(riduzione);
    const polinomiale::Risoluzione r = polinomiale::risolvipolinomio(p, d.verso);
    // The integer polynomial must be exactly p scaled by the denominator: x^3/2 - x/8 times 8 is
    // 4x^3 - x.
    EXPECT_EQ(r.intero, p * algebra::Razionale(r.denominatore));
    for (const algebra::Razionale &c : r.intero.data()) {
        EXPECT_EQ(denominator(c), 1);
    }
    EXPECT_EQ(testoinsieme(r.insieme, false), e.insieme);
    // Up to degree two no chart is drawn, so its rows must be empty and there are no cells to
    // check.
    if (e.radici < 0) {
        EXPECT_TRUE(r.schema.righe.empty());
        return;
    }
    const polinomiale::Schema &s = r.schema;
    ASSERT_EQ(static_cast<int>(s.radici.size()), e.radici);
    // n roots cut the line into n + 1 stretches, and the cells alternate between the two: with 3
    // roots there are 7 cells, the even ones stretches and the odd ones roots.
    const std::size_t posti = 2 * s.radici.size() + 1;
    ASSERT_EQ(s.prodotto.size(), posti);
    // Each cell against the factor's power (and the whole polynomial) at a
    // point of its stretch; at a rational root the value there.
    for (std::size_t i = 0; i < posti; ++i) {
        // For an odd i, k is the root itself; for an even i it is the root that closes the stretch
        // on the right. So i = 3 is radici[1], and i = 4 lies between radici[1] and radici[2].
        const std::size_t k = i / 2;
        const bool radice = i % 2 == 1;
        // An irrational root cannot be substituted as a rational, so here a row's cell is only
        // tested for being zero exactly when the root is among that factor's own.
        if (radice && !algebra::erazionale(s.radici[k])) {
            for (const polinomiale::RigaSchema &riga : s.righe) {
                const bool propria = std::any_of(riga.radici.begin(), riga.radici.end(),
                                                 [&](const algebra::Reale &x) {
                                                     return algebra::confronta(x, s.radici[k]) == 0;
                                                 });
                EXPECT_EQ(riga.segni[i] == esatto::NULLO, propria) << "posto " << i;
            }
            EXPECT_EQ(s.prodotto[i], esatto::NULLO);
            continue;
        }
        // The outer stretches have no root on one side, which `tra` takes as nullptr.
        const algebra::Razionale x =
            radice ? algebra::Razionale(algebra::frazione(s.radici[k].p, s.radici[k].d))
                   : tra(k == 0 ? nullptr : &s.radici[k - 1],
                         k == s.radici.size() ? nullptr : &s.radici[k]);
        for (const polinomiale::RigaSchema &riga : s.righe) {
            EXPECT_EQ(riga.segni[i],
                      potenza(algebra::segno(riga.fattore.polinomio, x), riga.fattore.esponente))
                << "posto " << i;
        }
        // Evaluated on p itself rather than by multiplying the rows, so a constant factor's sign
        // counts too: -2x^3 + 2x at x = 2 is -12, hence -1.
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
    // Coefficients run from x^0 up: 12 times 1/3, -1/6 and 1/4 gives 4, -2 and 3.
    EXPECT_EQ(r.intero, algebra::dainteri({4, -2, 3}));
    EXPECT_EQ(r.quadratica.a0.cifre, 3);
}

} // namespace

} // namespace test_polinomiale
