// The working of a typed inequality, line by line: the normal form, the
// clearing of fractions, the factors and each one's sign, the constant
// factor's sign, in UTF-8 and in ASCII, wrapped to the terminal's width.
#include "linguaggio.h"
#include "polinomiale.h"
#include "svolgimentotipato.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct TypedCase {
    const char *name;
    const char *text;
    int columns;
    bool unicode;
    // The working's first lines, up to the blank line before the chart.
    Lines expected;
};

std::ostream &operator<<(std::ostream &out, const TypedCase &c) {
    return out << c.text;
}

Lines working(const char *text, int columns, bool unicode) {
    const linguaggio::Lettura lettura = linguaggio::leggidisequazione(text);
    const auto &d = std::get<linguaggio::Disequazione>(lettura);
    const auto p = std::get<algebra::Polinomio>(linguaggio::riduci(d));
    const polinomiale::Risoluzione r = polinomiale::risolvipolinomio(p, d.verso);
    EXPECT_EQ(r.esito, polinomiale::Esito::risolta);
    return svolgimentotipato(d, r, columns, unicode);
}

// Columns on a terminal: each UTF-8 character is one.
int width(const std::string &line) {
    return static_cast<int>(std::count_if(line.begin(), line.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
    }));
}

class Typed : public testing::TestWithParam<TypedCase> {};

TEST_P(Typed, WritesTheWorkingAsAClassWritesIt) {
    const TypedCase &c = GetParam();
    const Lines lines = working(c.text, c.columns, c.unicode);
    ASSERT_GT(lines.size(), c.expected.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(c.expected.size())),
              c.expected);
    EXPECT_EQ(lines[c.expected.size()], "");
    for (const std::string &line : lines) {
        EXPECT_LE(width(line), c.columns) << line;
        if (!c.unicode) {
            EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char byte) {
                return (byte & 0x80) == 0;
            })) << line;
        }
    }
    EXPECT_EQ(lines.back().rfind("S = ", 0), 0U);
}

// NOLINTBEGIN(bugprone-suspicious-missing-comma): lines split by clang-format.
INSTANTIATE_TEST_SUITE_P(
    Exercises, Typed,
    testing::Values(
        TypedCase{"negative_constant_utf8",
                  "-(x-1)(x+2)(x^2-3) >= 0",
                  80,
                  true,
                  {"Svolgimento", "\u2212(x \u2212 1)(x + 2)(x\u00B2 \u2212 3) \u2265 0",
                   "Si porta tutto al primo membro e si riduce:",
                   "\u2212x\u2074 \u2212 x\u00B3 + 5x\u00B2 + 3x \u2212 6 \u2265 0",
                   "Si scompone in fattori:",
                   "\u2212x\u2074 \u2212 x\u00B3 + 5x\u00B2 + 3x \u2212 6 = \u2212(x + 2)(x "
                   "\u2212 1)(x\u00B2 \u2212 3)",
                   "Il fattore numerico \u22121 \u00E8 negativo: cambia il segno del prodotto.",
                   "Si studia il segno di ogni fattore:", "x + 2 > 0  per x > \u22122",
                   "x \u2212 1 > 0  per x > 1",
                   "x\u00B2 \u2212 3 > 0  per x < \u2212\u221A3 \u2228 x > \u221A3  (\u0394 = "
                   "12)"}},
        TypedCase{
            "negative_constant_ascii",
            "-(x-1)(x+2)(x^2-3) >= 0",
            80,
            false,
            {"Svolgimento", "-(x - 1)(x + 2)(x^2 - 3) >= 0",
             "Si porta tutto al primo membro e si riduce:", "-x^4 - x^3 + 5x^2 + 3x - 6 >= 0",
             "Si scompone in fattori:", "-x^4 - x^3 + 5x^2 + 3x - 6 = -(x + 2)(x - 1)(x^2 - 3)",
             "Il fattore numerico -1 e' negativo: cambia il segno del prodotto.",
             "Si studia il segno di ogni fattore:", "x + 2 > 0  per x > -2", "x - 1 > 0  per x > 1",
             "x^2 - 3 > 0  per x < -sqrt(3) V x > sqrt(3)  (Delta = 12)"}},
        TypedCase{
            "fractions_and_an_even_power",
            "x^3/2 - x^2/2 < 0",
            80,
            true,
            {"Svolgimento", "x\u00B3/2 \u2212 x\u00B2/2 < 0",
             "Si porta tutto al primo membro e si riduce:", "1/2x\u00B3 \u2212 1/2x\u00B2 < 0",
             "Si moltiplica per 2, il denominatore comune (positivo: il verso resta):",
             "x\u00B3 \u2212 x\u00B2 < 0", "Si scompone in fattori:",
             "x\u00B3 \u2212 x\u00B2 = x\u00B2(x \u2212 1)", "Si studia il segno di ogni fattore:",
             "x\u00B2 > 0  per x \u2260 0", "x \u2212 1 > 0  per x > 1"}},
        TypedCase{
            "wrapped_at_40",
            "-(x-1)(x+2)(x^2-3) >= 0",
            40,
            true,
            {"Svolgimento", "\u2212(x \u2212 1)(x + 2)(x\u00B2 \u2212 3) \u2265 0",
             "Si porta tutto al primo membro e si",
             "riduce:", "\u2212x\u2074 \u2212 x\u00B3 + 5x\u00B2 + 3x \u2212 6 \u2265 0",
             "Si scompone in fattori:",
             "\u2212x\u2074 \u2212 x\u00B3 + 5x\u00B2 + 3x \u2212 6 = \u2212(x + 2)(x \u2212",
             "1)(x\u00B2 \u2212 3)", "Il fattore numerico \u22121 \u00E8 negativo:",
             "cambia il segno del prodotto.", "Si studia il segno di ogni fattore:",
             "x + 2 > 0  per x > \u22122", "x \u2212 1 > 0  per x > 1",
             "x\u00B2 \u2212 3 > 0  per x < \u2212\u221A3 \u2228 x > \u221A3  (\u0394 =", "12)"}}),
    [](const testing::TestParamInfo<TypedCase> &info) { return std::string(info.param.name); });
// NOLINTEND(bugprone-suspicious-missing-comma)

// Up to degree two the quadratic's working follows the normal form, its
// picture named by the trinomial whose signs it shows.
TEST(Typed, SecondDegreeGoesOnWithTheQuadraticsWorking) {
    const Lines lines = working("3 - 2x^2 < x(x - 1) - 2", 80, true);
    ASSERT_GE(lines.size(), 6U);
    EXPECT_EQ(lines[2], "Si porta tutto al primo membro e si riduce:");
    EXPECT_EQ(lines[3], "\u22123x\u00B2 + x + 5 < 0");
    EXPECT_EQ(lines[4], "a < 0: si moltiplica per \u22121 e il verso cambia.");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Segno di 3x\u00B2 \u2212 x \u2212 5:"),
              lines.end());
}

} // namespace
