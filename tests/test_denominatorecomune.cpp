// A sum of fractions brought to one denominator in the working, each case
// worked by hand: two coprime linear denominators, one that factors, a
// repeated factor, a numeric factor, a polynomial term, the right side not
// 0, a minus before a bracket or a denominator, a factor that cancels. Every
// step that reads as an inequality has the typed one's solutions within its
// conditions of existence; a text that is no plain sum of fractions keeps
// the single step to N/D.
#include "denominatorecomune.h"
#include "fratta.h"
#include "linguaggio.h"
#include "polinomi.h"
#include "riduzione.h"
#include "svolgimentofratta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace test_denominatorecomune {

namespace {

using Lines = std::vector<std::string>;

struct Caso {
    const char *nome;
    const char *testo;
    // From the line after the conditions of existence up to the one before
    // the numerator's study.
    Lines righe;
};

std::ostream &operator<<(std::ostream &out, const Caso &c) {
    return out << c.testo;
}

const char *const MOLTIPLICA = "Si moltiplica ogni numeratore per cio' che manca al suo "
                               "denominatore:";
const char *const SVOLGE = "Si svolgono i prodotti e si riduce:";

// NOLINTBEGIN(bugprone-suspicious-missing-comma)
const Caso casi[] = {
    {"due_denominatori_lineari_coprimi",
     "1/(x + 2) + 1/(x - 3) < 0",
     {"Denominatore comune: (x + 2)(x - 3)", MOLTIPLICA,
      "(1*(x - 3) + 1*(x + 2))/((x + 2)(x - 3)) < 0", SVOLGE,
      "(x - 3 + x + 2)/((x + 2)(x - 3)) < 0", "(2x - 1)/((x + 2)(x - 3)) < 0"}},
    {"un_denominatore_che_si_scompone",
     "x/(x^2 - 1) >= 1/(x - 1)",
     {"Si porta tutto al primo membro:", "x/(x^2 - 1) - 1/(x - 1) >= 0",
      "Si scompone il denominatore:", "x^2 - 1 = (x + 1)(x - 1)",
      "Denominatore comune: (x + 1)(x - 1)", MOLTIPLICA, "(x - 1*(x + 1))/((x + 1)(x - 1)) >= 0",
      SVOLGE, "(x - x - 1)/((x + 1)(x - 1)) >= 0", "-1/((x + 1)(x - 1)) >= 0"}},
    {"fattore_ripetuto",
     "1/(x^2 - 4x + 4) - 1/(x - 2) < 0",
     {"Si scompone il denominatore:", "x^2 - 4x + 4 = (x - 2)^2", "Denominatore comune: (x - 2)^2",
      MOLTIPLICA, "(1 - 1*(x - 2))/(x - 2)^2 < 0", SVOLGE, "(1 - x + 2)/(x - 2)^2 < 0",
      "(-x + 3)/(x - 2)^2 < 0"}},
    {"fattore_ripetuto_in_due_denominatori",
     "x/(x^2 - 4) > 1/(x^2 - 4x + 4)",
     {"Si porta tutto al primo membro:", "x/(x^2 - 4) - 1/(x^2 - 4x + 4) > 0",
      "Si scompongono i denominatori:", "x^2 - 4 = (x + 2)(x - 2)", "x^2 - 4x + 4 = (x - 2)^2",
      "Denominatore comune: (x + 2)(x - 2)^2", MOLTIPLICA,
      "(x(x - 2) - 1*(x + 2))/((x + 2)(x - 2)^2) > 0", SVOLGE,
      "(x^2 - 2x - x - 2)/((x + 2)(x - 2)^2) > 0", "(x^2 - 3x - 2)/((x + 2)(x - 2)^2) > 0"}},
    // The common denominator keeps the 2; the fraction's study drops it.
    {"fattore_numerico",
     "1/(2x - 4) + 3/(x - 2) > 0",
     {"Si scompone il denominatore:", "2x - 4 = 2(x - 2)", "Denominatore comune: 2(x - 2)",
      MOLTIPLICA, "(1 + 3*2)/(2(x - 2)) > 0", SVOLGE, "(1 + 6)/(2(x - 2)) > 0", "7/(2(x - 2)) > 0",
      "1/(x - 2) > 0"}},
    {"termine_polinomiale",
     "x - 4/x > 0",
     {"Denominatore comune: x", MOLTIPLICA, "(x*x - 4)/x > 0", SVOLGE, "(x^2 - 4)/x > 0"}},
    {"termine_polinomiale_e_secondo_membro",
     "x + 1/x >= 2",
     {"Si porta tutto al primo membro:", "x + 1/x - 2 >= 0", "Denominatore comune: x", MOLTIPLICA,
      "(x*x + 1 - 2x)/x >= 0", SVOLGE, "(x^2 + 1 - 2x)/x >= 0", "(x^2 - 2x + 1)/x >= 0"}},
    {"secondo_membro_non_zero",
     "1/(x - 1) - 2/(x + 1) >= 1",
     {"Si porta tutto al primo membro:", "1/(x - 1) - 2/(x + 1) - 1 >= 0",
      "Denominatore comune: (x - 1)(x + 1)", MOLTIPLICA,
      "(1*(x + 1) - 2(x - 1) - (x - 1)(x + 1))/((x - 1)(x + 1)) >= 0", SVOLGE,
      "(x + 1 - 2x + 2 - x^2 + 1)/((x - 1)(x + 1)) >= 0", "(-x^2 - x + 4)/((x - 1)(x + 1)) >= 0"}},
    // Numbers over numbers: the least common multiple of 2 and 3 with x.
    {"denominatori_numerici",
     "-2/x + x/2 > 1/3",
     {"Si porta tutto al primo membro:", "-2/x + x/2 - 1/3 > 0", "Denominatore comune: 6x",
      MOLTIPLICA, "(-2*6 + x*3x - 1*2x)/(6x) > 0", SVOLGE, "(-12 + 3x^2 - 2x)/(6x) > 0",
      "(3x^2 - 2x - 12)/(6x) > 0", "(3x^2 - 2x - 12)/x > 0"}},
    // −(a − b) is −a + b; 1 − x is −(x − 1), its sign before the term.
    {"segni_davanti",
     "-(1/x - 2) > 1/(x + 1)",
     {"Si porta tutto al primo membro:", "-1/x + 2 - 1/(x + 1) > 0",
      "Denominatore comune: x(x + 1)", MOLTIPLICA, "(-1*(x + 1) + 2x(x + 1) - 1*x)/(x(x + 1)) > 0",
      SVOLGE, "(-x - 1 + 2x^2 + 2x - x)/(x(x + 1)) > 0", "(2x^2 - 1)/(x(x + 1)) > 0"}},
    {"denominatore_col_segno_meno",
     "1/(1 - x) + 2/x <= 0",
     {"Si scompone il denominatore:", "-x + 1 = -(x - 1)", "Denominatore comune: x(x - 1)",
      MOLTIPLICA, "(-1*x + 2(x - 1))/(x(x - 1)) <= 0", SVOLGE, "(-x + 2x - 2)/(x(x - 1)) <= 0",
      "(x - 2)/(x(x - 1)) <= 0"}},
    // (−x)/(x + 1) is written − x: never + −x.
    {"numeratore_negativo",
     "1 + (-x)/(x + 1) < 2",
     {"Si porta tutto al primo membro:", "1 + (-x)/(x + 1) - 2 < 0", "Denominatore comune: x + 1",
      MOLTIPLICA, "((x + 1) - x - 2(x + 1))/(x + 1) < 0", SVOLGE,
      "(x + 1 - x - 2x - 2)/(x + 1) < 0", "(-2x - 1)/(x + 1) < 0"}},
    // The cancellation after the sum, as for a single fraction.
    {"si_semplifica",
     "x/(x - 2) - 4/(x^2 - 2x) > 0",
     {"Si scompone il denominatore:", "x^2 - 2x = x(x - 2)", "Denominatore comune: x(x - 2)",
      MOLTIPLICA, "(x*x - 4)/(x(x - 2)) > 0", SVOLGE, "(x^2 - 4)/(x(x - 2)) > 0",
      "(x - 2)(x + 2)/(x(x - 2)) > 0",
      "Si semplifica x - 2, ferma la C.E. x != 2:", "(x + 2)/x > 0"}},
    // Nothing left to add up: each line once.
    {"numeratore_zero",
     "1/x - 1/x > 0",
     {"Denominatore comune: x", MOLTIPLICA, "(1 - 1)/x > 0", SVOLGE, "0/x > 0", "0 > 0"}},
};
// NOLINTEND(bugprone-suspicious-missing-comma)

fratta::Risoluzione risolta(const linguaggio::Disequazione &d) {
    const auto f = std::get<riscritture::Fratta>(riscritture::riducifratta(d));
    return fratta::risolvifratta(f.numeratore, f.denominatore, f.divisori, d.verso);
}

linguaggio::Disequazione letta(const std::string &testo) {
    return std::get<linguaggio::Disequazione>(linguaggio::leggidisequazione(testo));
}

// The working from the line after the conditions of existence to the one
// before "Numeratore:".
Lines passi(const char *testo, bool unicode) {
    const linguaggio::Disequazione d = letta(testo);
    const Lines tutte = svolgimentofratta(d, risolta(d), 71, unicode);
    const auto fine = std::find_if(tutte.begin(), tutte.end(), [](const std::string &riga) {
        return riga.rfind("Numeratore:", 0) == 0;
    });
    return fine - tutte.begin() < 3 ? Lines{} : Lines(tutte.begin() + 3, fine);
}

// Whether `testo` holds at x; nothing where one of its divisors is 0.
std::optional<bool> vale(const std::string &testo, const algebra::Razionale &x) {
    const linguaggio::Disequazione d = letta(testo);
    const auto f = std::get<riscritture::Fratta>(riscritture::riducifratta(d));
    for (const algebra::Polinomio &divisore : f.divisori) {
        if (algebra::segno(divisore, x) == 0) {
            return std::nullopt;
        }
    }
    return algebra::soddisfa(algebra::segno(f.numeratore, x) * algebra::segno(f.denominatore, x),
                             d.verso);
}

class Somme : public testing::TestWithParam<Caso> {};

TEST_P(Somme, WritesEachStepWorkedOutByHand) {
    EXPECT_EQ(passi(GetParam().testo, false), GetParam().righe);
}

// Each line but the headings, the factorisations and the common
// denominator reads as an inequality, which exists wherever the typed one
// does and holds exactly where it holds: checked at every eighth from -6
// to 6.
TEST_P(Somme, EachStepHasTheTypedSolutions) {
    const Caso &c = GetParam();
    for (const std::string &riga : passi(c.testo, false)) {
        if (riga.back() == ':' || riga.find(" = ") != std::string::npos ||
            riga.rfind("Denominatore comune: ", 0) == 0) {
            continue;
        }
        SCOPED_TRACE(riga);
        ASSERT_TRUE(
            std::holds_alternative<linguaggio::Disequazione>(linguaggio::leggidisequazione(riga)));
        for (int k = -48; k <= 48; ++k) {
            const algebra::Razionale x(k, 8);
            const std::optional<bool> tipata = vale(c.testo, x);
            if (tipata) {
                EXPECT_EQ(vale(riga, x), tipata) << "x = " << x;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Esercizi, Somme, testing::ValuesIn(casi),
                         [](const testing::TestParamInfo<Caso> &info) {
                             return std::string(info.param.nome);
                         });

// In UTF-8 the same steps with −, · and the powers raised.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
TEST(Somme, WritesTheStepsInUtf8) {
    EXPECT_EQ(passi("1/(x - 1) - 2/(x + 1) >= 1", true),
              (Lines{"Si porta tutto al primo membro:",
                     "1/(x \u2212 1) \u2212 2/(x + 1) \u2212 1 \u2265 0",
                     "Denominatore comune: (x \u2212 1)(x + 1)",
                     "Si moltiplica ogni numeratore per ci\u00F2 che manca al suo denominatore:",
                     "(1\u00B7(x + 1) \u2212 2(x \u2212 1) \u2212 (x \u2212 1)(x + 1))/((x \u2212 "
                     "1)(x + 1)) \u2265 0",
                     "Si svolgono i prodotti e si riduce:",
                     "(x + 1 \u2212 2x + 2 \u2212 x\u00B2 + 1)/((x \u2212 1)(x + 1)) \u2265 0",
                     "(\u2212x\u00B2 \u2212 x + 4)/((x \u2212 1)(x + 1)) \u2265 0"}));
    EXPECT_EQ(passi("x/(x^2 - 4) > 1/(x^2 - 4x + 4)", true),
              (Lines{"Si porta tutto al primo membro:",
                     "x/(x\u00B2 \u2212 4) \u2212 1/(x\u00B2 \u2212 4x + 4) > 0",
                     "Si scompongono i denominatori:", "x\u00B2 \u2212 4 = (x + 2)(x \u2212 2)",
                     "x\u00B2 \u2212 4x + 4 = (x \u2212 2)\u00B2",
                     "Denominatore comune: (x + 2)(x \u2212 2)\u00B2",
                     "Si moltiplica ogni numeratore per ci\u00F2 che manca al suo denominatore:",
                     "(x(x \u2212 2) \u2212 1\u00B7(x + 2))/((x + 2)(x \u2212 2)\u00B2) > 0",
                     "Si svolgono i prodotti e si riduce:",
                     "(x\u00B2 \u2212 2x \u2212 x \u2212 2)/((x + 2)(x \u2212 2)\u00B2) > 0",
                     "(x\u00B2 \u2212 3x \u2212 2)/((x + 2)(x \u2212 2)\u00B2) > 0"}));
}
// NOLINTEND(bugprone-suspicious-missing-comma)

// What the working writes comes from these values: the common denominator
// and, for each term, what its denominator lacks and the product.
TEST(Somme, BuildsTheCommonDenominatorFactorByFactor) {
    const auto d = riscritture::denominatorecomune(letta("1/(2x - 4) - x/(x^2 - 4x + 4) > 3"));
    ASSERT_TRUE(d.has_value());
    const algebra::Polinomio due = algebra::dainteri({-2, 1});
    EXPECT_EQ(d->comune.costante, 2);
    ASSERT_EQ(d->comune.fattori.size(), 1U);
    EXPECT_EQ(d->comune.fattori[0].polinomio, due);
    EXPECT_EQ(d->comune.fattori[0].esponente, 2U);
    EXPECT_EQ(d->denominatore, algebra::dainteri({8, -8, 2}));
    ASSERT_EQ(d->addendi.size(), 3U);
    // 1/(2(x − 2)) lacks x − 2; x/(x − 2)² lacks 2; 3 lacks all of it.
    const unsigned esponenti[] = {1, 0, 2};
    const int costanti[] = {1, 2, 2};
    const bool sottratti[] = {false, true, true};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const riscritture::Addendo &a = d->addendi[i];
        EXPECT_EQ(a.mancante.costante, costanti[i]);
        EXPECT_EQ(a.mancante.fattori.size(), esponenti[i] > 0 ? 1U : 0U);
        if (esponenti[i] > 0) {
            EXPECT_EQ(a.mancante.fattori[0].polinomio, due);
            EXPECT_EQ(a.mancante.fattori[0].esponente, esponenti[i]);
        }
        EXPECT_EQ(a.sottratto, sottratti[i]);
    }
    // (x − 2) − 2x − 6(x − 2)² = −6x² + 23x − 26.
    EXPECT_EQ(d->numeratore, algebra::dainteri({-26, 23, -6}));
}

// A fraction of fractions, a product or a power of fractions, a single
// fraction, a numerator with fractions: N/D in one step, as before.
TEST(Somme, KeepsOneStepForAnyOtherText) {
    for (const char *testo :
         {"1/(1/x + 1) + 1 > 0", "(1/x)(1/x) + 1 > 0", "(1/x)^2 - 1 > 0", "(x^2 - 4)/(x - 2) > 0",
          "(x/2)/(x + 1) + 1 > 0", "(x - 1)^0 + 1/x > 0", "1/x > 0"}) {
        SCOPED_TRACE(testo);
        EXPECT_FALSE(riscritture::denominatorecomune(letta(testo)).has_value());
        const Lines righe = passi(testo, false);
        ASSERT_FALSE(righe.empty());
        EXPECT_EQ(righe[0], "Si porta tutto al primo membro, allo stesso denominatore:");
    }
}

} // namespace

} // namespace test_denominatorecomune
