// The steps from a typed polynomial inequality to its reduced polynomial:
// the denominators cleared by their least common multiple, each product
// expanded and named, the brackets removed, the terms carried to the left,
// the like terms summed, in UTF-8 and in ASCII.
#include "linguaggio.h"
#include "polinomiale.h"
#include "riduzione.h"
#include "svolgimentotipato.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

// The names of each test file live in a namespace of their own: CI builds
// the tests as one unit (CMAKE_UNITY_BUILD).
namespace test_sviluppo {

namespace {

using Lines = std::vector<std::string>;

// One exercise: the text to read, the signs to write it in and the lines that must come out. Two
// cases may share a text, as the first two do, so a case is told apart by its name.
struct Case {
    // Becomes the last part of the test's name through the lambda at the end of the suite.
    // GoogleTest takes letters, digits and underscores there, and each name must be unique within
    // the suite.
    const char *name;
    const char *text;
    // Goes straight to the writer as its last argument. It changes the signs and not the steps:
    // the first two cases expect the same ten lines, once with ≥ and ², once with >= and ^2.
    bool unicode;
    // The lines after the typed inequality, up to the reduced polynomial.
    Lines expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failing case would be printed as the raw bytes of the struct.
std::ostream &operator<<(std::ostream &out, const Case &c) {
    return out << c.text;
}

// Holds no state: it ties the tests to the parameter type, and a fresh one is built for every
// case.
class Steps : public testing::TestWithParam<Case> {};

// Runs the whole chain, reading, reducing, solving and writing, but compares just the stretch
// between the typed inequality and the last expected line. What the working goes on to do with the
// reduced polynomial can change without touching these cases.
TEST_P(Steps, AreTheClasssOwn) {
    const Case &c = GetParam();
    // A variant. It has to be a named variable, because the next line keeps a reference into it.
    const linguaggio::Lettura lettura = linguaggio::leggidisequazione(c.text);
    // Throws std::bad_variant_access, and so fails the test, when the text was not read as an
    // inequality.
    const auto &d = std::get<linguaggio::Disequazione>(lettura);
    // A copy, not a reference: std::get on the temporary returned by riduci hands back a reference
    // into it, which would dangle after this line.
    const auto p = std::get<algebra::Polinomio>(riscritture::riduci(d));
    // The writer gets both the inequality as typed, which still has its brackets and denominators,
    // and the solution of its reduced form. At 200 columns every expected line fits whole, so the
    // cases need no regard for wrapping.
    const Lines lines =
        svolgimentotipato(d, polinomiale::risolvipolinomio(p, d.verso), 200, c.unicode);
    // The 2 stands for the heading "Svolgimento" and the typed inequality, which come before the
    // expected lines. It must be an ASSERT: with fewer lines the iterators below would run past
    // the end.
    ASSERT_GE(lines.size(), c.expected.size() + 2);
    EXPECT_EQ(Lines(lines.begin() + 2, lines.begin() + 2 + static_cast<long>(c.expected.size())),
              c.expected);
}

// NOLINTBEGIN(bugprone-suspicious-missing-comma)
INSTANTIATE_TEST_SUITE_P(
    Exercises, Steps,
    testing::Values(
        Case{"square_and_sum_by_difference",
             "(2x - 1)^2 - (x + 1)(x - 1) >= 3x",
             true,
             {"Si sviluppano i prodotti:",
              "(2x \u2212 1)\u00B2 = 4x\u00B2 \u2212 4x + 1, quadrato di binomio",
              "(x + 1)(x \u2212 1) = x\u00B2 \u2212 1, somma per differenza",
              "4x\u00B2 \u2212 4x + 1 \u2212 (x\u00B2 \u2212 1) \u2265 3x",
              "Si tolgono le parentesi:", "4x\u00B2 \u2212 4x + 1 \u2212 x\u00B2 + 1 \u2265 3x",
              "Si porta tutto al primo membro, cambiando segno ai termini del secondo:",
              "4x\u00B2 \u2212 4x + 1 \u2212 x\u00B2 + 1 \u2212 3x \u2265 0",
              "Si sommano i termini simili:", "3x\u00B2 \u2212 7x + 2 \u2265 0"}},
        Case{"square_and_sum_by_difference_ascii",
             "(2x - 1)^2 - (x + 1)(x - 1) >= 3x",
             false,
             {"Si sviluppano i prodotti:", "(2x - 1)^2 = 4x^2 - 4x + 1, quadrato di binomio",
              "(x + 1)(x - 1) = x^2 - 1, somma per differenza", "4x^2 - 4x + 1 - (x^2 - 1) >= 3x",
              "Si tolgono le parentesi:", "4x^2 - 4x + 1 - x^2 + 1 >= 3x",
              "Si porta tutto al primo membro, cambiando segno ai termini del secondo:",
              "4x^2 - 4x + 1 - x^2 + 1 - 3x >= 0",
              "Si sommano i termini simili:", "3x^2 - 7x + 2 >= 0"}},
        Case{"cubes_of_binomials",
             "(x + 1)^3 - (x - 1)^3 > 0",
             false,
             {"Si sviluppano i prodotti:", "(x + 1)^3 = x^3 + 3x^2 + 3x + 1, cubo di binomio",
              "(x - 1)^3 = x^3 - 3x^2 + 3x - 1, cubo di binomio",
              "x^3 + 3x^2 + 3x + 1 - (x^3 - 3x^2 + 3x - 1) > 0",
              "Si tolgono le parentesi:", "x^3 + 3x^2 + 3x + 1 - x^3 + 3x^2 - 3x + 1 > 0",
              "Si sommano i termini simili:", "6x^2 + 2 > 0"}},
        Case{"term_by_term",
             "(x + 2)(x - 3) > -6",
             true,
             {"Si sviluppano i prodotti:",
              "(x + 2)(x \u2212 3) = x\u00B2 \u2212 3x + 2x \u2212 6 = x\u00B2 \u2212 x \u2212 6",
              "x\u00B2 \u2212 x \u2212 6 > \u22126",
              "Si porta tutto al primo membro, cambiando segno ai termini del secondo:",
              "x\u00B2 \u2212 x \u2212 6 + 6 > 0",
              "Si sommano i termini simili:", "x\u00B2 \u2212 x > 0"}},
        Case{"cubes_summed",
             "(2x + 1)(4x^2 - 2x + 1) > 1",
             false,
             {"Si sviluppano i prodotti:", "(2x + 1)(4x^2 - 2x + 1) = 8x^3 + 1, somma di cubi",
              "8x^3 + 1 > 1",
              "Si porta tutto al primo membro, cambiando segno ai termini del secondo:",
              "8x^3 + 1 - 1 > 0", "Si sommano i termini simili:", "8x^3 > 0"}},
        Case{"a_monomial_in_front",
             "3(x - 1)^2 + x(x + 2)(x - 2) <= 2x^3",
             false,
             {"Si sviluppano i prodotti:", "(x - 1)^2 = x^2 - 2x + 1, quadrato di binomio",
              "(x + 2)(x - 2) = x^2 - 4, somma per differenza",
              "3(x^2 - 2x + 1) + x(x^2 - 4) <= 2x^3",
              "Si tolgono le parentesi:", "3x^2 - 6x + 3 + x^3 - 4x <= 2x^3",
              "Si porta tutto al primo membro, cambiando segno ai termini del secondo:",
              "3x^2 - 6x + 3 + x^3 - 4x - 2x^3 <= 0",
              "Si sommano i termini simili:", "-x^3 + 3x^2 - 10x + 3 <= 0"}},
        Case{"a_minus_before_a_bracket",
             "-(x - 3) + 2(x + 1) > x^2",
             false,
             {"Si tolgono le parentesi:", "-x + 3 + 2x + 2 > x^2",
              "Si porta tutto al primo membro, cambiando segno ai termini del secondo:",
              "-x + 3 + 2x + 2 - x^2 > 0", "Si sommano i termini simili:", "-x^2 + x + 5 > 0"}},
        Case{"denominators_and_a_decimal",
             "0.5x^2 - x/3 > 1/6",
             true,
             {"Si moltiplica per 6, il m.c.m. dei denominatori; il verso resta:",
              "3x\u00B2 \u2212 2x > 1",
              "Si porta tutto al primo membro e si riduce:", "3x\u00B2 \u2212 2x \u2212 1 > 0"}},
        Case{"denominators_then_a_square",
             "(x + 1)^2/4 - x/2 > 1/4",
             false,
             {"Si moltiplica per 4, il m.c.m. dei denominatori; il verso resta:",
              "(x + 1)^2 - 2x > 1", "Si sviluppano i prodotti:",
              "(x + 1)^2 = x^2 + 2x + 1, quadrato di binomio", "x^2 + 2x + 1 - 2x > 1",
              "Si porta tutto al primo membro, cambiando segno ai termini del secondo:",
              "x^2 + 2x + 1 - 2x - 1 > 0", "Si sommano i termini simili:", "x^2 > 0"}},
        // 012 is twelve, not an octal number.
        Case{"a_number_with_a_leading_zero",
             "012x + 1/2 > 0",
             false,
             {"Si moltiplica per 2, il m.c.m. dei denominatori; il verso resta:", "24x + 1 > 0"}},
        // A denominator that cancels in the sum is not the one the working
        // goes on with: the terms are reduced first.
        Case{"denominators_that_cancel",
             "x/2 + x/2 > 1",
             false,
             {"Si porta tutto al primo membro, cambiando segno ai termini del secondo:",
              "x/2 + x/2 - 1 > 0", "Si sommano i termini simili:", "x - 1 > 0"}},
        // A product against 0 is studied factor by factor, not expanded.
        Case{"a_product_against_zero",
             "(x - 1)(x + 2)(x - 3) > 0",
             false,
             {"Si porta tutto al primo membro e si riduce:", "x^3 - 2x^2 - 5x + 6 > 0",
              "Si scompone in fattori:"}}),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });
// NOLINTEND(bugprone-suspicious-missing-comma)

} // namespace

} // namespace test_sviluppo
