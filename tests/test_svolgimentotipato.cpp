// The working of a typed inequality, line by line: the normal form, the
// clearing of fractions, the factors and each one's sign, the constant
// factor's sign, in UTF-8 and in ASCII, wrapped to the terminal's width; and
// a fraction's, with its conditions of existence and the values left out
// marked on its chart.
#include "fratta.h"
#include "linguaggio.h"
#include "polinomi.h"
#include "polinomiale.h"
#include "riduzione.h"
#include "svolgimentofratta.h"
#include "svolgimentotipato.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The names of each test file live in a namespace of their own: CI builds
// the tests as one unit (CMAKE_UNITY_BUILD).
namespace test_svolgimentotipato {

namespace {

using Lines = std::vector<std::string>;

// One inequality with the width and the signs to write it in. The same text may come back with
// other settings: -(x-1)(x+2)(x^2-3) >= 0 is here in UTF-8 and in ASCII at 80 columns, and again
// in UTF-8 at 40.
struct TypedCase {
    // Used as the test's name, so it is limited to letters, digits and underscores and must be
    // unique in the suite.
    const char *name;
    const char *text;
    // Both the width asked of the writer and the limit the test holds the lines to. Changing it
    // may move the line breaks, and the expected lines have to follow.
    int columns;
    // When false, the test also requires plain ASCII in the whole output, chart and set included.
    bool unicode;
    // The working's first lines, up to the blank line before the chart.
    Lines expected;
};

// Lets GoogleTest name the inequality in a failure message; it is found through the namespace of
// TypedCase.
std::ostream &operator<<(std::ostream &out, const TypedCase &c) {
    return out << c.text;
}

// Takes a text from typing to the finished working. It serves inequalities that reduce to a
// polynomial: either std::get throws std::bad_variant_access on any other outcome, which fails the
// calling test. Fractions go through frazione instead.
Lines working(const char *text, int columns, bool unicode) {
    const linguaggio::Lettura lettura = linguaggio::leggidisequazione(text);
    const auto &d = std::get<linguaggio::Disequazione>(lettura);
    // Copied out of the temporary that riduci returns; a reference would be left dangling.
    const auto p = std::get<algebra::Polinomio>(riscritture::riduci(d));
    // The direction is the typed one. When the working multiplies by -1 and turns it round, that
    // happens later, in the writing, and the caller does not prepare for it.
    const polinomiale::Risoluzione r = polinomiale::risolvipolinomio(p, d.verso);
    return svolgimentotipato(d, r, columns, unicode);
}

// Columns on a terminal: each UTF-8 character is one.
int width(const std::string &line) {
    // Counts the bytes that begin a character. A UTF-8 continuation byte has the form 10xxxxxx, so
    // its two top bits, kept by 0xC0, give 0x80. For ≥, the bytes E2 89 A5 give C0, 80, 80: one
    // column. This holds for signs one column wide, without combining marks.
    return static_cast<int>(std::count_if(line.begin(), line.end(), [](char byte) {
        // The cast keeps the byte between 0 and 255 even where char is signed.
        return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
    }));
}

// Carries the parameter and nothing else. The plain TEST further down that also says Typed does
// not use this class; the cases run under the suite name Exercises/Typed, so the two do not
// collide.
class Typed : public testing::TestWithParam<TypedCase> {};

// Checks the output in two ways: the working, line by line, against the case, and then the rules
// that hold for every line, including those of the chart, which the cases do not list.
TEST_P(Typed, WritesTheWorkingAsAClassWritesIt) {
    const TypedCase &c = GetParam();
    const Lines lines = working(c.text, c.columns, c.unicode);
    // Strictly more, since the line just after the expected ones is read too.
    ASSERT_GT(lines.size(), c.expected.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(c.expected.size())),
              c.expected);
    // The blank line has to come right here. This makes the expected list complete: one more line
    // of working before the chart would fail at this point.
    EXPECT_EQ(lines[c.expected.size()], "");
    // The loop variable must stay a reference: the last line is recognised by its address, and a
    // copy would have an address of its own.
    for (const std::string &line : lines) {
        // The set, the last line, stays on one line for the scripts that
        // read it, however long.
        if (&line != &lines.back()) {
            // Measured in columns, not in bytes, since one sign may take three bytes. At 40
            // columns "Si porta tutto al primo membro e si" takes 35, and "riduce:" would bring it
            // to 43, so that word goes to the next line.
            EXPECT_LE(width(line), c.columns) << line;
        }
        if (!c.unicode) {
            // Every byte of a character outside ASCII has its top bit set in UTF-8, so testing
            // that bit finds a stray √ or è wherever it stands. This is why the ASCII cases expect
            // sqrt(3) and e'.
            EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char byte) {
                return (byte & 0x80) == 0;
            })) << line;
        }
    }
    // With 0 as its second argument rfind looks at the start of the string and nowhere else, so
    // the result is 0 when the line begins with "S = " and npos otherwise.
    EXPECT_EQ(lines.back().rfind("S = ", 0), 0U);
}

// NOLINTBEGIN(bugprone-suspicious-missing-comma): lines split by clang-format.
INSTANTIATE_TEST_SUITE_P(
    Exercises, Typed,
    testing::Values(
        TypedCase{
            "negative_constant_utf8",
            "-(x-1)(x+2)(x^2-3) >= 0",
            80,
            true,
            {"Svolgimento",
             "\u2212(x \u2212 1)(x + 2)(x\u00B2 \u2212 3) \u2265 0",
             "Si porta tutto al primo membro e si riduce:",
             "\u2212x\u2074 \u2212 x\u00B3 + 5x\u00B2 + 3x \u2212 6 \u2265 0",
             "Si scompone in fattori:",
             "Raccoglimento totale: \u2212x\u2074 \u2212 x\u00B3 + 5x\u00B2 + 3x \u2212 6 = "
             "\u2212(x\u2074 + x\u00B3 \u2212 5x\u00B2 \u2212 3x + 6)",
             "Regola di Ruffini, P(x) = x\u2074 + x\u00B3 \u2212 5x\u00B2 \u2212 3x + 6:",
             "P(1) = 1 + 1 \u2212 5 \u2212 3 + 6 = 0, si divide per x \u2212 1:",
             "  \u2502  1  1  \u22125  \u22123 \u2502  6",
             "1 \u2502     1   2  \u22123 \u2502 \u22126",
             "\u2500\u2500\u253C\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500"
             "\u2500\u2500\u2500\u2500\u253C\u2500\u2500\u2500",
             "  \u2502  1  2  \u22123  \u22126 \u2502  0",
             "x\u2074 + x\u00B3 \u2212 5x\u00B2 \u2212 3x + 6 = (x \u2212 1)(x\u00B3 + 2x\u00B2 "
             "\u2212 3x \u2212 6)",
             "Raccoglimento parziale: x\u00B3 + 2x\u00B2 \u2212 3x \u2212 6 = x\u00B2(x + 2) "
             "\u2212 3(x + 2) = (x + 2)(x\u00B2 \u2212",
             "3)",
             "\u2212x\u2074 \u2212 x\u00B3 + 5x\u00B2 + 3x \u2212 6 = \u2212(x + 2)(x "
             "\u2212 1)(x\u00B2 \u2212 3)",
             "Il fattore numerico \u22121 \u00E8 negativo: cambia il segno del prodotto.",
             "Si studia il segno di ogni fattore:",
             "x + 2 > 0  per x > \u22122",
             "x \u2212 1 > 0  per x > 1",
             "x\u00B2 \u2212 3 > 0  per x < \u2212\u221A3 \u2228 x > \u221A3  (\u0394 = "
             "12)"}},
        TypedCase{
            "negative_constant_ascii",
            "-(x-1)(x+2)(x^2-3) >= 0",
            80,
            false,
            {"Svolgimento",
             "-(x - 1)(x + 2)(x^2 - 3) >= 0",
             "Si porta tutto al primo membro e si riduce:",
             "-x^4 - x^3 + 5x^2 + 3x - 6 >= 0",
             "Si scompone in fattori:",
             "Raccoglimento totale: -x^4 - x^3 + 5x^2 + 3x - 6 = -(x^4 + x^3 - 5x^2 - 3x + 6)",
             "Regola di Ruffini, P(x) = x^4 + x^3 - 5x^2 - 3x + 6:",
             "P(1) = 1 + 1 - 5 - 3 + 6 = 0, si divide per x - 1:",
             "  |  1  1  -5  -3 |  6",
             "1 |     1   2  -3 | -6",
             "--+---------------+---",
             "  |  1  2  -3  -6 |  0",
             "x^4 + x^3 - 5x^2 - 3x + 6 = (x - 1)(x^3 + 2x^2 - 3x - 6)",
             "Raccoglimento parziale: x^3 + 2x^2 - 3x - 6 = x^2(x + 2) - 3(x + 2) = (x +",
             "2)(x^2 - 3)",
             "-x^4 - x^3 + 5x^2 + 3x - 6 = -(x + 2)(x - 1)(x^2 - 3)",
             "Il fattore numerico -1 e' negativo: cambia il segno del prodotto.",
             "Si studia il segno di ogni fattore:",
             "x + 2 > 0  per x > -2",
             "x - 1 > 0  per x > 1",
             "x^2 - 3 > 0  per x < -sqrt(3) V x > sqrt(3)  (Delta = 12)"}},
        // A fraction's denominator after the power: -x^2/3, never -1/3x^2,
        // which reads as -1/(3x^2).
        TypedCase{
            "coefficients_that_are_fractions_ascii",
            "x/2 - (x^2 - 1)/3 < 1",
            80,
            false,
            {"Svolgimento", "x/2 - (x^2 - 1)/3 < 1",
             "Si moltiplica per 6, il m.c.m. dei denominatori; il verso resta:",
             "3x - 2(x^2 - 1) < 6", "Si tolgono le parentesi:", "3x - 2x^2 + 2 < 6",
             "Si porta tutto al primo membro, cambiando segno ai termini del secondo:",
             "3x - 2x^2 + 2 - 6 < 0", "Si sommano i termini simili:", "-2x^2 + 3x - 4 < 0",
             "a < 0: si moltiplica per -1 e il verso cambia.",
             "-2x^2 + 3x - 4 < 0 diventa 2x^2 - 3x + 4 > 0",
             "Equazione associata: 2x^2 - 3x + 4 = 0",
             "Delta = b^2 - 4ac = (-3)^2 - 4*2*4 = 9 - 32 = -23",
             "Delta < 0: l'equazione associata non ha radici reali.",
             "a > 0 e Delta < 0: il trinomio ha sempre il segno di a, e' positivo per ogni x.",
             "Quindi 2x^2 - 3x + 4 > 0 per ogni x reale."}},
        TypedCase{"fractions_and_an_even_power",
                  "x^3/2 - x^2/2 < 0",
                  80,
                  true,
                  {"Svolgimento", "x\u00B3/2 \u2212 x\u00B2/2 < 0",
                   "Si moltiplica per 2, il m.c.m. dei denominatori; il verso resta:",
                   "x\u00B3 \u2212 x\u00B2 < 0", "Si scompone in fattori (raccoglimento totale):",
                   "x\u00B3 \u2212 x\u00B2 = x\u00B2(x \u2212 1)",
                   "Si studia il segno di ogni fattore:", "x\u00B2 > 0  per x \u2260 0",
                   "x \u2212 1 > 0  per x > 1"}},
        TypedCase{
            "wrapped_at_40",
            "-(x-1)(x+2)(x^2-3) >= 0",
            40,
            true,
            {"Svolgimento",
             "\u2212(x \u2212 1)(x + 2)(x\u00B2 \u2212 3) \u2265 0",
             "Si porta tutto al primo membro e si",
             "riduce:",
             "\u2212x\u2074 \u2212 x\u00B3 + 5x\u00B2 + 3x \u2212 6 \u2265 0",
             "Si scompone in fattori:",
             "Raccoglimento totale: \u2212x\u2074 \u2212 x\u00B3 + 5x\u00B2 +",
             "3x \u2212 6 = \u2212(x\u2074 + x\u00B3 \u2212 5x\u00B2 \u2212 3x + 6)",
             "Regola di Ruffini, P(x) = x\u2074 + x\u00B3 \u2212 5x\u00B2",
             "\u2212 3x + 6:",
             "P(1) = 1 + 1 \u2212 5 \u2212 3 + 6 = 0, si divide",
             "per x \u2212 1:",
             "  \u2502  1  1  \u22125  \u22123 \u2502  6",
             "1 \u2502     1   2  \u22123 \u2502 \u22126",
             "\u2500\u2500\u253C\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500"
             "\u2500\u2500\u2500\u2500\u253C\u2500\u2500\u2500",
             "  \u2502  1  2  \u22123  \u22126 \u2502  0",
             "x\u2074 + x\u00B3 \u2212 5x\u00B2 \u2212 3x + 6 = (x \u2212 1)(x\u00B3 +",
             "2x\u00B2 \u2212 3x \u2212 6)",
             "Raccoglimento parziale: x\u00B3 + 2x\u00B2 \u2212 3x \u2212",
             "6 = x\u00B2(x + 2) \u2212 3(x + 2) = (x + 2)(x\u00B2 \u2212",
             "3)",
             "\u2212x\u2074 \u2212 x\u00B3 + 5x\u00B2 + 3x \u2212 6 = \u2212(x + 2)(x \u2212",
             "1)(x\u00B2 \u2212 3)",
             "Il fattore numerico \u22121 \u00E8 negativo:",
             "cambia il segno del prodotto.",
             "Si studia il segno di ogni fattore:",
             "x + 2 > 0  per x > \u22122",
             "x \u2212 1 > 0  per x > 1",
             "x\u00B2 \u2212 3 > 0  per x < \u2212\u221A3 \u2228 x > \u221A3  (\u0394 =",
             "12)"}},
        // A factor without real roots, said so; no "P = P" for one that stays whole.
        TypedCase{"factor_without_real_roots",
                  "x^5 - 32 > 0",
                  71,
                  false,
                  {"Svolgimento", "x^5 - 32 > 0", "Si porta tutto al primo membro e si riduce:",
                   "x^5 - 32 > 0", "Si scompone in fattori:", "Regola di Ruffini, P(x) = x^5 - 32:",
                   "P(2) = 32 - 32 = 0, si divide per x - 2:", "  |  1  0  0  0   0 | -32",
                   "2 |     2  4  8  16 |  32", "--+-----------------+----",
                   "  |  1  2  4  8  16 |   0", "x^5 - 32 = (x - 2)(x^4 + 2x^3 + 4x^2 + 8x + 16)",
                   "Si studia il segno di ogni fattore:", "x - 2 > 0  per x > 2",
                   "x^4 + 2x^3 + 4x^2 + 8x + 16 non ha radici reali: e' sempre positivo."}},
        TypedCase{"biquadratic_through_t",
                  "x^4 - 10x^2 + 1 < 0",
                  71,
                  false,
                  {"Svolgimento", "x^4 - 10x^2 + 1 < 0",
                   "Si porta tutto al primo membro e si riduce:", "x^4 - 10x^2 + 1 < 0",
                   "Si studia il segno del polinomio:",
                   "x^4 - 10x^2 + 1: si pone t = x^2, t^2 - 10t + 1 = 0 per t = 5-2*sqrt(6)",
                   "V t = 5+2*sqrt(6).",
                   "x^2 = 5-2*sqrt(6) per x = -sqrt(3)+sqrt(2) V x = sqrt(3)-sqrt(2).",
                   "x^2 = 5+2*sqrt(6) per x = -sqrt(3)-sqrt(2) V x = sqrt(3)+sqrt(2).",
                   "x^4 - 10x^2 + 1 > 0  per x < -sqrt(3)-sqrt(2) V -sqrt(3)+sqrt(2) < x <",
                   "sqrt(3)-sqrt(2) V x > sqrt(3)+sqrt(2)"}},
        TypedCase{"trinomial_into_binomials",
                  "x^6 - 7x^3 + 6 > 0",
                  71,
                  false,
                  {"Svolgimento", "x^6 - 7x^3 + 6 > 0",
                   "Si porta tutto al primo membro e si riduce:", "x^6 - 7x^3 + 6 > 0",
                   "Si scompone in fattori:",
                   "Trinomio in x^3, si pone t = x^3: t^2 - 7t + 6 = (t - 1)(t - 6).",
                   "x^6 - 7x^3 + 6 = (x^3 - 1)(x^3 - 6)",
                   "Differenza di cubi: x^3 - 1 = (x - 1)(x^2 + x + 1)",
                   "x^6 - 7x^3 + 6 = (x - 1)(x^2 + x + 1)(x^3 - 6)",
                   "Si studia il segno di ogni fattore:", "x - 1 > 0  per x > 1",
                   "x^2 + x + 1 > 0  per ogni x  (Delta = -3 < 0)",
                   "x^3 - 6 = 0 per x^3 = 6, cioe' x = 6^(1/3).", "x^3 - 6 > 0  per x > 6^(1/3)"}},
        TypedCase{
            "three_roots_by_bisection",
            "x^3 - 3x + 1 >= 0",
            71,
            true,
            {"Svolgimento", "x\u00B3 \u2212 3x + 1 \u2265 0",
             "Si porta tutto al primo membro e si riduce:", "x\u00B3 \u2212 3x + 1 \u2265 0",
             "Si studia il segno del polinomio:",
             "x\u00B3 \u2212 3x + 1 ha tre radici reali, trovate per bisezione: \u03B1\u2081 tra",
             "\u22121.879386 e \u22121.879385, \u03B1\u2082 tra 0.3472963 e 0.3472964, "
             "\u03B1\u2083 tra 1.532088 e",
             "1.532089.",
             "x\u00B3 \u2212 3x + 1 > 0  per \u03B1\u2081 < x < \u03B1\u2082 \u2228 x > "
             "\u03B1\u2083"}}),
    [](const testing::TestParamInfo<TypedCase> &info) { return std::string(info.param.name); });
// NOLINTEND(bugprone-suspicious-missing-comma)

// Up to degree two the quadratic's working follows the normal form, its
// picture named by the trinomial whose signs it shows.
TEST(Typed, SecondDegreeGoesOnWithTheQuadraticsWorking) {
    // By hand: x(x - 1) - 2 opens to x^2 - x - 2; carried to the left it gives 3 - 2x^2 - x^2 + x
    // + 2 < 0, which sums to -3x^2 + x + 5 < 0. At 80 columns the longest heading here, 71
    // characters, stays on one line, which the fixed indices below rely on.
    const Lines lines = working("3 - 2x^2 < x(x - 1) - 2", 80, true);
    // Guards the indices read below, which go up to 8.
    ASSERT_GE(lines.size(), 10U);
    EXPECT_EQ(lines[2], "Si tolgono le parentesi:");
    EXPECT_EQ(lines[3], "3 \u2212 2x\u00B2 < x\u00B2 \u2212 x \u2212 2");
    EXPECT_EQ(lines[4], "Si porta tutto al primo membro, cambiando segno ai termini del secondo:");
    EXPECT_EQ(lines[5], "3 \u2212 2x\u00B2 \u2212 x\u00B2 + x + 2 < 0");
    EXPECT_EQ(lines[6], "Si sommano i termini simili:");
    EXPECT_EQ(lines[7], "\u22123x\u00B2 + x + 5 < 0");
    EXPECT_EQ(lines[8], "a < 0: si moltiplica per \u22121 e il verso cambia.");
    // Searched for rather than indexed, so the lines of the quadratic's working in between may
    // change in number. The name is that of the trinomial after the multiplication by -1: 3x^2 - x
    // - 5, not -3x^2 + x + 5.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Segno di 3x\u00B2 \u2212 x \u2212 5:"),
              lines.end());
}

// A typed fraction reduced and solved.
fratta::Risoluzione frazione(const linguaggio::Disequazione &d) {
    // The fraction is copied out of the temporary variant, so it lives on into the next line. Text
    // that does not reduce to a Fratta throws here.
    const auto f = std::get<riscritture::Fratta>(riscritture::riducifratta(d));
    // The divisors go in beside the denominator because the values they leave out outlast a
    // cancelled factor: (x^2 - 4)/(x - 2) > 0 ends as x + 2 > 0, yet 2 stays excluded.
    return fratta::risolvifratta(f.numeratore, f.denominatore, f.divisori, d.verso);
}

// 71 columns: 80 through a pipe, less the tab and the last column.
TEST(Fraction, WritesTheConditionsTheStudyAndTheValuesLeftOut) {
    const auto d =
        std::get<linguaggio::Disequazione>(linguaggio::leggidisequazione("3/(x-1) <= 2/(x+1)"));
    // Solved once and used for both writings below, which differ in their signs alone.
    const fratta::Risoluzione r = frazione(d);
    // The entire output, so any change in wording, order or spacing shows up here. The numerator
    // 3(x + 1) - 2(x - 1) comes to x + 5. It is studied with >= because its zero is a solution,
    // and the denominator with > because its zeros are not. Left of -5 three minus signs give a
    // minus, between -5 and -1 two give a plus, between -1 and 1 one gives a minus. The stretches
    // drawn with = are the solutions, * is an end that belongs to them and # one that cannot.
    const Lines expected{
        "Svolgimento",
        "3/(x - 1) <= 2/(x + 1)",
        "C.E.: x != -1, x != 1.",
        "Si porta tutto al primo membro:",
        "3/(x - 1) - 2/(x + 1) <= 0",
        "Denominatore comune: (x - 1)(x + 1)",
        "Si moltiplica ogni numeratore per cio' che manca al suo denominatore:",
        "(3(x + 1) - 2(x - 1))/((x - 1)(x + 1)) <= 0",
        "Si svolgono i prodotti e si riduce:",
        "(3x + 3 - 2x + 2)/((x - 1)(x + 1)) <= 0",
        "(x + 5)/((x - 1)(x + 1)) <= 0",
        "Numeratore: x + 5 >= 0",
        "x + 5 > 0  per x > -5",
        "Denominatore: x^2 - 1 > 0",
        "Si scompone in fattori:",
        "Differenza di quadrati: x^2 - 1 = (x - 1)(x + 1)",
        "x^2 - 1 = (x + 1)(x - 1)",
        "x + 1 > 0  per x > -1",
        "x - 1 > 0  per x > 1",
        "",
        "# = valore escluso dalle C.E.: la frazione non esiste.",
        "                       -5             -1              1",
        "x + 5           -       0      +       |      +       |      +",
        "x + 1           -       |      -       0      +       |      +",
        "x - 1           -       |      -       |      -       0      +",
        "frazione        -       0      +       #      -       #      +",
        "          ==============*--------------#==============#-------------- x",
        "",
        "S = (-oo ; -5] U (-1 ; 1)",
    };
    EXPECT_EQ(svolgimentofratta(d, r, 71, false), expected);
    // In UTF-8 the same lines in the board's signs, the values left out as ×.
    Lines utf8 = svolgimentofratta(d, r, 71, true);
    // The lines are then read by index, so the count must match first: the UTF-8 signs may not add
    // or remove a line break.
    ASSERT_EQ(utf8.size(), expected.size());
    EXPECT_EQ(utf8[2], "C.E.: x \u2260 \u22121, x \u2260 1.");
    // Index 20 is the legend, just after the blank line that closes the working.
    EXPECT_EQ(utf8[20], "\u00D7 = valore escluso dalle C.E.: la frazione non esiste.");
    // The gaps are those of the ASCII row, although − and × take more than one byte: the columns
    // have to be padded by characters, or the chart would shift in UTF-8.
    EXPECT_EQ(utf8[25], "frazione        \u2212       0      +       \u00D7      \u2212       "
                        "\u00D7      +");
}

// The numerator and the denominator are factored by the class's methods,
// Ruffini's table drawn whole, as a polynomial's working factors it.
TEST(Fraction, FactorsTheNumeratorByTheClasssMethods) {
    const auto d = std::get<linguaggio::Disequazione>(
        linguaggio::leggidisequazione("(x^3 - 6x^2 + 11x - 6)/(x + 4) > 0"));
    const Lines lines = svolgimentofratta(d, frazione(d), 71, false);
    // The heading marks where the part under test begins. Finding it by its text leaves the lines
    // about the conditions and the common denominator out of this test.
    const auto numerator =
        std::find(lines.begin(), lines.end(), "Numeratore: x^3 - 6x^2 + 11x - 6 > 0");
    // Has to stop the test here: without the heading, the position computed from this iterator
    // would mean nothing.
    ASSERT_NE(numerator, lines.end());
    // The table, followed by hand: 1 comes down; 1 times 1 is 1, and -6 + 1 = -5; 1 times -5 is
    // -5, and 11 - 5 = 6; 1 times 6 is 6, and -6 + 6 = 0, the remainder on the right of the bar.
    // The bottom row is the quotient, x^2 - 5x + 6. The sentence on the sum and the product breaks
    // after "con somma -5 e" because of the 71 columns.
    const Lines expected{"Si scompone in fattori:",
                         "Regola di Ruffini, P(x) = x^3 - 6x^2 + 11x - 6:",
                         "P(1) = 1 - 6 + 11 - 6 = 0, si divide per x - 1:",
                         "  |  1  -6  11 | -6",
                         "1 |      1  -5 |  6",
                         "--+------------+---",
                         "  |  1  -5   6 |  0",
                         "x^3 - 6x^2 + 11x - 6 = (x - 1)(x^2 - 5x + 6)",
                         "Trinomio notevole (somma e prodotto): due numeri con somma -5 e",
                         "prodotto 6: -2 e -3.",
                         "x^2 - 5x + 6 = (x - 2)(x - 3)",
                         "x^3 - 6x^2 + 11x - 6 = (x - 1)(x - 2)(x - 3)",
                         "x - 1 > 0  per x > 1"};
    // The lines after it, as many as expected where there are that many.
    const auto first = static_cast<std::size_t>(numerator - lines.begin()) + 1;
    // Collected one by one, so that an output that is too short gives a shorter list and a
    // readable difference, not iterators past the end.
    Lines after;
    // Both limits matter: the first protects the read, the second leaves out the rest of the study
    // and the chart.
    for (std::size_t i = first; i < lines.size() && after.size() < expected.size(); ++i) {
        after.push_back(lines[i]);
    }
    EXPECT_EQ(after, expected);
}

// The conditions as typed when one is not x − c, even when no value is
// left out.
TEST(Fraction, NamesEachDenominatorWhenItIsNotXMinusAValue) {
    // The first pair spells out its type because the braces of the second give the loop nothing to
    // deduce one from. The two cases differ in outcome: x^2 + 1 has no real zero, so nothing is
    // excluded, while 2x - 1 is zero at 1/2, a value to be worked out and shown.
    for (const auto &[text, conditions] :
         {std::pair<const char *, const char *>{"1/(x^2 + 1) > 0",
                                                "C.E.: x^2 + 1 != 0, vero per ogni x reale."},
          {"x/(2x - 1) < 1", "C.E.: 2x - 1 != 0, cioe' x != 1/2."}}) {
        const auto d = std::get<linguaggio::Disequazione>(linguaggio::leggidisequazione(text));
        const fratta::Risoluzione r = frazione(d);
        EXPECT_EQ(svolgimentofratta(d, r, 71, false).at(2), conditions);
    }
}

// Whether `testo` holds at x, nothing where one of its divisors is 0.
std::optional<bool> vale(const std::string &testo, const algebra::Razionale &x) {
    // Works out an inequality at one point from its text alone, without the solver's set, so it
    // can judge the lines of a working independently of the solution they lead to. It takes typed
    // text and written lines alike; one that cannot be read as an inequality throws.
    const auto d = std::get<linguaggio::Disequazione>(linguaggio::leggidisequazione(testo));
    const auto f = std::get<riscritture::Fratta>(riscritture::riducifratta(d));
    // Looked at before the signs, because the signs alone may not tell: x + 2 > 0 holds at 2,
    // where (x^2 - 4)/(x - 2) has no value.
    for (const algebra::Polinomio &divisore : f.divisori) {
        if (algebra::segno(divisore, x) == 0) {
            // Empty is kept distinct from false: "has no value here" and "does not hold here" are
            // different answers, and the callers treat them differently.
            return std::nullopt;
        }
    }
    // Away from the zeros of the denominator, n/d and n times d have the same sign, so no division
    // is needed. For 3/(x - 1) <= 2/(x + 1) at 0 the fraction is (x + 5)/(x^2 - 1): 5 and -1 give
    // a negative product, and the inequality holds.
    return algebra::soddisfa(algebra::segno(f.numeratore, x) * algebra::segno(f.denominatore, x),
                             d.verso);
}

// A fraction and the stretch of its working to compare, always in ASCII and at 71 columns. It has
// no name because one test runs all of them in a loop.
struct CancelCase {
    const char *text;
    Lines expected; // from the common denominator to the fraction in lowest terms
};

// A fraction that simplifies is shown factored over the least common
// denominator, then the factor cancelled with the value it still leaves
// out; each of these lines has the typed inequality's solutions within its
// C.E., checked at every quarter from -6 to 6.
TEST(Fraction, ShowsTheFactorItCancelsAndTheValueThatStaysOut) {
    // A constant may go as well as a factor: (2x^2 - x)/(4x - 2) is x(2x - 1) over 2(2x - 1), and
    // the positive 2 is dropped, since it does not affect the sign against 0. In the second case x
    // - 2 goes and x - 3 stays, so the last line still has a denominator although 2 no longer
    // shows in it.
    const CancelCase cases[] = {
        {"(x^2 - 4)/(x - 2) > 0",
         {"Si porta tutto al primo membro, allo stesso denominatore:", "(x - 2)(x + 2)/(x - 2) > 0",
          "Si semplifica x - 2, ferma la C.E. x != 2:", "x + 2 > 0"}},
        {"(x^2 - 4)/(x^2 - 5x + 6) < 0",
         {"Si porta tutto al primo membro, allo stesso denominatore:",
          "(x - 2)(x + 2)/((x - 2)(x - 3)) < 0",
          "Si semplifica x - 2, ferma la C.E. x != 2:", "(x + 2)/(x - 3) < 0"}},
        // A monomial in front; the denominator the factor alone.
        {"x^2/x > 1",
         {"Si porta tutto al primo membro:", "x^2/x - 1 > 0", "Denominatore comune: x",
          "Si moltiplica ogni numeratore per cio' che manca al suo denominatore:",
          "(x^2 - x)/x > 0", "x(x - 1)/x > 0",
          "Si semplifica x, ferma la C.E. x != 0:", "x - 1 > 0"}},
        {"(2x^2 - x)/(4x - 2) >= 0",
         {"Si porta tutto al primo membro, allo stesso denominatore:", "x(2x - 1)/(2x - 1) >= 0",
          "Si semplifica 2x - 1, ferma la C.E. x != 1/2:", "x >= 0"}},
        // A factor without real zeros: its condition as it is.
        {"(x^3 + x)/(x^2 + 1) >= 0",
         {"Si porta tutto al primo membro, allo stesso denominatore:", "x(x^2 + 1)/(x^2 + 1) >= 0",
          "Si semplifica x^2 + 1, ferma la C.E. x^2 + 1 != 0:", "x >= 0"}},
        // Nothing cancels: no such step.
        {"1/(x - 1) - 2/(x + 1) >= 1",
         {"Si porta tutto al primo membro:", "1/(x - 1) - 2/(x + 1) - 1 >= 0",
          "Denominatore comune: (x - 1)(x + 1)",
          "Si moltiplica ogni numeratore per cio' che manca al suo denominatore:",
          "(1*(x + 1) - 2(x - 1) - (x - 1)(x + 1))/((x - 1)(x + 1)) >= 0",
          "Si svolgono i prodotti e si riduce:", "(x + 1 - 2x + 2 - x^2 + 1)/((x - 1)(x + 1)) >= 0",
          "(-x^2 - x + 4)/((x - 1)(x + 1)) >= 0"}},
        // A product of fractions: the denominators multiply, none cancels.
        {"(1/x)(1/x) > 0",
         {"Si porta tutto al primo membro, allo stesso denominatore:", "1/x^2 > 0"}},
    };
    for (const CancelCase &c : cases) {
        // Adds the typed fraction to every failure in this round of the loop, which a single test
        // would not otherwise tell apart.
        SCOPED_TRACE(c.text);
        const auto d = std::get<linguaggio::Disequazione>(linguaggio::leggidisequazione(c.text));
        const Lines lines = svolgimentofratta(d, frazione(d), 71, false);
        // Three lines come before the compared ones, and at least one must follow them. A failure
        // here leaves the test, so the remaining cases are not run.
        ASSERT_GE(lines.size(), 4 + c.expected.size());
        // Skips the heading, the typed fraction and the conditions.
        const Lines written(lines.begin() + 3,
                            lines.begin() + 3 + static_cast<long>(c.expected.size()));
        EXPECT_EQ(written, c.expected);
        // A second check, on meaning instead of wording: an expected line copied with a wrong sign
        // would match the output above and still be caught here if its solutions differ at one of
        // the points.
        for (const std::string &line : written) {
            // Every line but the headings and the common denominator reads
            // as an inequality.
            if (line.back() != ':' && line.rfind("Denominatore comune: ", 0) != 0) {
                // Quarters land exactly on the values these fractions leave out: 2 is k = 8, 1/2
                // is k = 2, -1 is k = -4. The points just beside them are tried as well.
                for (int k = -24; k <= 24; ++k) {
                    // An exact fraction, not a floating-point number, so the test for a zero
                    // divisor is exact too.
                    const algebra::Razionale x(k, 4);
                    const std::optional<bool> typed = vale(c.text, x);
                    const std::optional<bool> step = vale(line, x);
                    // Points where the typed fraction has no value are passed over. After the
                    // cancelling, x + 2 > 0 does hold at 2; it is the C.E. line that keeps 2 out,
                    // not the step itself.
                    if (typed) {
                        // A step without a value where the typed fraction has one is given the
                        // opposite answer, so that it fails. A step may gain points that the
                        // conditions exclude, but it may not lose one.
                        EXPECT_EQ(step.value_or(!*typed), *typed) << line << " at x = " << x;
                    }
                }
            }
        }
    }
}

// A second-degree inequality with a term missing, its working and its solution set. Unlike
// TypedCase it has no width, because these are all written at the same one.
struct IncompleteCase {
    const char *name;
    const char *text;
    // Affects the comparison with the expected lines and the set; the check on the solutions runs
    // in ASCII whichever value this has.
    bool unicode;
    // From the normal form to the blank line before the chart.
    Lines expected;
    // The last line of the output, compared whole, with its brackets: [ and ] for ends that belong
    // to the set, ( and ) for those that do not.
    const char *set;
};

// Shows the inequality in GoogleTest's messages in place of the bytes of the struct.
std::ostream &operator<<(std::ostream &out, const IncompleteCase &c) {
    return out << c.text;
}

// Carries the parameter alone. The cases run as Exercises/Incomplete, apart from the plain tests
// below that use the name Incomplete.
class Incomplete : public testing::TestWithParam<IncompleteCase> {};

// Degree 2 without b or c, worked as a class works it, without Δ; every
// line of it that reads as one inequality has the typed one's solutions,
// checked at every quarter from -6 to 6 (each root of these cases among
// them when it is rational).
TEST_P(Incomplete, WorksItWithoutTheDiscriminant) {
    const IncompleteCase &c = GetParam();
    // Wide enough that no line is wrapped.
    const Lines lines = working(c.text, 200, c.unicode);
    // The first blank line separates the working from the chart. If there were none this would be
    // the end of the output, and the comparison below would fail on the extra lines.
    const auto blank = std::find(lines.begin(), lines.end(), "");
    ASSERT_GE(blank - lines.begin(), 3);
    EXPECT_EQ(Lines(lines.begin() + 3, blank), c.expected);
    EXPECT_EQ(lines.back(), c.set);
    // Written again in ASCII, the notation the cases are typed in, because the lines are now read
    // back as input. The list returned by the call lives until the loop ends.
    for (const std::string &line : working(c.text, 200, false)) {
        const linguaggio::Lettura step = linguaggio::leggidisequazione(line);
        // The reader decides what counts as a step. Whatever it does not return as an inequality,
        // such as a heading, is passed over and not treated as an error.
        if (!std::holds_alternative<linguaggio::Disequazione>(step)) {
            continue;
        }
        for (int k = -24; k <= 24; ++k) {
            const algebra::Razionale x(k, 4);
            // Compares the optionals themselves, so a point without a value must be without one on
            // both sides. It catches a multiplication by -1 that forgets to turn the direction: at
            // 4, -x^2 + 9 >= 0 is -7 >= 0 and x^2 - 9 <= 0 is 7 <= 0, both false, while x^2 - 9 >=
            // 0 would be true.
            EXPECT_EQ(vale(line, x), vale(c.text, x)) << line << " at x = " << x;
        }
    }
}

// NOLINTBEGIN(bugprone-suspicious-missing-comma): lines split by clang-format.
INSTANTIATE_TEST_SUITE_P(
    Exercises, Incomplete,
    testing::Values(
        // Without b: x² alone against k, the roots ±√k when k > 0.
        IncompleteCase{"pure_outside_utf8",
                       "x^2 - 2 > 0",
                       true,
                       {"x\u00B2 \u2212 2 > 0", "Manca il termine in x: si isola x\u00B2.",
                        "x\u00B2 > 2",
                        "x\u00B2 = 2 per x = \u00B1\u221A2: x\u00B2 > 2 per i valori esterni.",
                        "Quindi x\u00B2 \u2212 2 > 0 per x < \u2212\u221A2 \u2228 x > \u221A2."},
                       "S = (\u2212\u221E ; \u2212\u221A2) \u222A (\u221A2 ; +\u221E)"},
        IncompleteCase{"pure_outside_ascii",
                       "x^2 - 2 > 0",
                       false,
                       {"x^2 - 2 > 0", "Manca il termine in x: si isola x^2.", "x^2 > 2",
                        "x^2 = 2 per x = +-sqrt(2): x^2 > 2 per i valori esterni.",
                        "Quindi x^2 - 2 > 0 per x < -sqrt(2) V x > sqrt(2)."},
                       "S = (-oo ; -sqrt(2)) U (sqrt(2) ; +oo)"},
        IncompleteCase{"pure_inside_with_the_ends",
                       "x^2 - 9 <= 0",
                       false,
                       {"x^2 - 9 <= 0", "Manca il termine in x: si isola x^2.", "x^2 <= 9",
                        "x^2 = 9 per x = +-3: x^2 <= 9 per i valori interni, estremi compresi.",
                        "Quindi x^2 - 9 <= 0 per -3 <= x <= 3."},
                       "S = [-3 ; 3]"},
        IncompleteCase{"pure_outside_with_the_ends_a_root_over_two",
                       "2x^2 >= 3",
                       false,
                       {"2x^2 - 3 >= 0", "Manca il termine in x: si isola x^2.", "2x^2 >= 3",
                        "x^2 >= 3/2   (dividendo per 2 > 0 il verso resta)",
                        "x^2 = 3/2 per x = +-sqrt(6)/2: x^2 >= 3/2 per i valori esterni, estremi "
                        "compresi.",
                        "Quindi 2x^2 - 3 >= 0 per x <= -sqrt(6)/2 V x >= sqrt(6)/2."},
                       "S = (-oo ; -sqrt(6)/2] U [sqrt(6)/2 ; +oo)"},
        IncompleteCase{"pure_a_fraction",
                       "4x^2 - 1 < 0",
                       true,
                       {"4x\u00B2 \u2212 1 < 0", "Manca il termine in x: si isola x\u00B2.",
                        "4x\u00B2 < 1", "x\u00B2 < 1/4   (dividendo per 4 > 0 il verso resta)",
                        "x\u00B2 = 1/4 per x = \u00B11/2: x\u00B2 < 1/4 per i valori interni.",
                        "Quindi 4x\u00B2 \u2212 1 < 0 per \u22121/2 < x < 1/2."},
                       "S = (\u22121/2 ; 1/2)"},
        // a < 0: the sign changed first, as in the working with Δ.
        IncompleteCase{"pure_a_negative",
                       "9 - x^2 >= 0",
                       false,
                       {"-x^2 + 9 >= 0", "a < 0: si moltiplica per -1 e il verso cambia.",
                        "-x^2 + 9 >= 0 diventa x^2 - 9 <= 0",
                        "Manca il termine in x: si isola x^2.", "x^2 <= 9",
                        "x^2 = 9 per x = +-3: x^2 <= 9 per i valori interni, estremi compresi.",
                        "Quindi x^2 - 9 <= 0 per -3 <= x <= 3."},
                       "S = [-3 ; 3]"},
        // k < 0 or k = 0: a square's sign, no roots.
        IncompleteCase{"pure_always_true",
                       "x^2 + 4 > 0",
                       true,
                       {"x\u00B2 + 4 > 0", "Manca il termine in x: si isola x\u00B2.",
                        "x\u00B2 > \u22124",
                        "Un quadrato non \u00E8 mai negativo: x\u00B2 > \u22124 per ogni x.",
                        "Quindi x\u00B2 + 4 > 0 per ogni x reale."},
                       "S = (\u2212\u221E ; +\u221E)"},
        IncompleteCase{"pure_impossible",
                       "x^2 + 4 < 0",
                       false,
                       {"x^2 + 4 < 0", "Manca il termine in x: si isola x^2.", "x^2 < -4",
                        "Un quadrato non e' mai negativo: x^2 < -4 e' impossibile.",
                        "Quindi x^2 + 4 < 0 per nessun x reale."},
                       "S = {}"},
        IncompleteCase{"pure_only_zero",
                       "x^2 <= 0",
                       false,
                       {"x^2 <= 0", "Un quadrato non e' mai negativo: x^2 <= 0 solo per x = 0.",
                        "Quindi x^2 <= 0 per x = 0."},
                       "S = {0}"},
        IncompleteCase{"pure_all_but_zero",
                       "3x^2 > 0",
                       false,
                       {"3x^2 > 0", "x^2 > 0   (dividendo per 3 > 0 il verso resta)",
                        "x^2 = 0 solo per x = 0: un quadrato e' positivo per ogni altro x.",
                        "Quindi 3x^2 > 0 per x != 0."},
                       "S = (-oo ; 0) U (0 ; +oo)"},
        IncompleteCase{"pure_zero_or_more",
                       "x^2 >= 0",
                       false,
                       {"x^2 >= 0", "Un quadrato non e' mai negativo: x^2 >= 0 per ogni x.",
                        "Quindi x^2 >= 0 per ogni x reale."},
                       "S = (-oo ; +oo)"},
        IncompleteCase{"pure_below_zero_a_negative",
                       "-5x^2 > 0",
                       false,
                       {"-5x^2 > 0", "a < 0: si moltiplica per -1 e il verso cambia.",
                        "-5x^2 > 0 diventa 5x^2 < 0",
                        "x^2 < 0   (dividendo per 5 > 0 il verso resta)",
                        "Un quadrato non e' mai negativo: x^2 < 0 e' impossibile.",
                        "Quindi 5x^2 < 0 per nessun x reale."},
                       "S = {}"},
        // Without c: x collected, then each factor's sign.
        IncompleteCase{"collected_utf8",
                       "3x^2 - 6x >= 0",
                       true,
                       {"3x\u00B2 \u2212 6x \u2265 0",
                        "Manca il termine noto: si raccoglie 3x a fattor comune.",
                        "3x(x \u2212 2) \u2265 0", "Si studia il segno di ogni fattore:",
                        "x > 0  per x > 0", "x \u2212 2 > 0  per x > 2"},
                       "S = (\u2212\u221E ; 0] \u222A [2 ; +\u221E)"},
        IncompleteCase{"collected_ascii",
                       "3x^2 - 6x >= 0",
                       false,
                       {"3x^2 - 6x >= 0", "Manca il termine noto: si raccoglie 3x a fattor comune.",
                        "3x(x - 2) >= 0", "Si studia il segno di ogni fattore:", "x > 0  per x > 0",
                        "x - 2 > 0  per x > 2"},
                       "S = (-oo ; 0] U [2 ; +oo)"},
        IncompleteCase{
            "collected_a_negative",
            "-x^2 + 5x > 0",
            true,
            {"\u2212x\u00B2 + 5x > 0", "a < 0: si moltiplica per \u22121 e il verso cambia.",
             "\u2212x\u00B2 + 5x > 0 diventa x\u00B2 \u2212 5x < 0",
             "Manca il termine noto: si raccoglie x a fattor comune.", "x(x \u2212 5) < 0",
             "Si studia il segno di ogni fattore:", "x > 0  per x > 0",
             "x \u2212 5 > 0  per x > 5"},
            "S = (0 ; 5)"},
        // x first as it is collected, though the other factor's root is
        // smaller.
        IncompleteCase{"collected_x_first",
                       "x^2 + x <= 0",
                       false,
                       {"x^2 + x <= 0", "Manca il termine noto: si raccoglie x a fattor comune.",
                        "x(x + 1) <= 0", "Si studia il segno di ogni fattore:", "x > 0  per x > 0",
                        "x + 1 > 0  per x > -1"},
                       "S = [-1 ; 0]"},
        IncompleteCase{"collected_after_the_fractions",
                       "x^2/2 > x/3",
                       false,
                       {"3x^2 > 2x", "Si porta tutto al primo membro e si riduce:", "3x^2 - 2x > 0",
                        "Manca il termine noto: si raccoglie x a fattor comune.", "x(3x - 2) > 0",
                        "Si studia il segno di ogni fattore:", "x > 0  per x > 0",
                        "3x - 2 > 0  per x > 2/3"},
                       "S = (-oo ; 0) U (2/3 ; +oo)"}),
    [](const testing::TestParamInfo<IncompleteCase> &info) {
        // Must return a std::string made only of characters allowed in a test's name, which is why
        // the names use underscores and not the inequality's own text.
        return std::string(info.param.name);
    });
// NOLINTEND(bugprone-suspicious-missing-comma)

// The charts: the trinomial's one row for x² against k, a row per factor
// and the product's when x is collected; the sign shown is the trinomial's
// after the multiplication by -1.
TEST(Incomplete, DrawsTheTrinomialsSignOrEachFactors) {
    // Multiplied by -1 this is x^2 - 2 >= 0, so the chart shows a plus outside the roots and the
    // solutions are where the plus is, ends included.
    const Lines pure = working("-x^2 + 2 <= 0", 71, false);
    // The seven closing lines, from the blank one that ends the working to the set. Both roots
    // carry * because >= admits them, and the = stretches lie outside them.
    const Lines pureChart{"",
                          "Segno di x^2 - 2:",
                          "                   -sqrt(2)                sqrt(2)",
                          "           +           0          -           0          +",
                          "=======================*----------------------*====================== x",
                          "",
                          "S = (-oo ; -sqrt(2)] U [sqrt(2) ; +oo)"};
    // Ensures that stepping back from the end by the chart's length stays inside the output, with
    // some working left before it.
    ASSERT_GT(pure.size(), pureChart.size());
    EXPECT_EQ(Lines(pure.end() - static_cast<long>(pureChart.size()), pure.end()), pureChart);
    // Turned into x^2 - 5x < 0, so the solutions are where the product is negative: between 0 and
    // 5, x is positive and x - 5 negative.
    const Lines collected = working("-x^2 + 5x > 0", 71, false);
    // In a factor's row 0 marks its own root and | the root of the other one; the product's row
    // has 0 at both. The roots carry o because < leaves them out, as the round brackets of the set
    // do.
    const Lines collectedChart{
        "",
        "                             0                   5",
        "x                  -         0         +         |         +",
        "x - 5              -         |         -         0         +",
        "prodotto           +         0         -         0         +",
        "          -------------------o===================o------------------- x",
        "",
        "S = (0 ; 5)"};
    ASSERT_GT(collected.size(), collectedChart.size());
    EXPECT_EQ(Lines(collected.end() - static_cast<long>(collectedChart.size()), collected.end()),
              collectedChart);
}

// Roots too long to stand above the line are named x1 and x2 there, and,
// as this working does not name them, a legend says which is which.
TEST(Incomplete, NamesInALegendTheRootsThatDoNotFit) {
    // The constant has thirty digits, more than a 64-bit integer holds. Divided by 3 it is
    // 41152263004115226300411522630, that is 9 times 4572473667123914033379058070, hence roots of
    // 3 times a square root. The 28 digits and the closing bracket take 29 columns and fit in 31,
    // but not with 3*sqrt( before them, so the line breaks after the opening bracket.
    const Lines lines = working("3x^2 - 123456789012345678901234567890 < 0", 31, false);
    // The last entry is the chart's own line with the names above the roots: it is part of the run
    // so that the legend has to stand directly over it.
    const Lines legend{"x1 =",
                       "-3*sqrt(",
                       "4572473667123914033379058070)",
                       "x2 =",
                       "3*sqrt(",
                       "4572473667123914033379058070)",
                       "        x1        x2"};
    // Looks for the lines as one unbroken run, wherever it starts, so the working before it and
    // the chart after it are free to change.
    EXPECT_NE(std::search(lines.begin(), lines.end(), legend.begin(), legend.end()), lines.end());
}

} // namespace

} // namespace test_svolgimentotipato
