// Factoring written as a class writes it: each step with its method named,
// Ruffini's table drawn whole, and every equality written exact.
#include "linguaggio.h"
#include "polinomi.h"
#include "polinomiale.h"
#include "riduzione.h"
#include "scomposizione.h"
#include "svolgimentotipato.h"
#include "tabellaruffini.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

// The names of each test file live in a namespace of their own: CI builds
// the tests as one unit (CMAKE_UNITY_BUILD).
namespace test_scomposizione {

namespace {

using algebra::Polinomio;
using algebra::Razionale;
using Lines = std::vector<std::string>;

// Reads text as the program reads a typed inequality. ADD_FAILURE marks the test failed without
// leaving the function, since the fatal ASSERT macros need a void return. A caller therefore goes
// on with a default Disequazione, and errors it then meets may be mere consequences of the "not
// read" message.
linguaggio::Disequazione letta(const std::string &text) {
    const linguaggio::Lettura lettura = linguaggio::leggidisequazione(text);
    const auto *d = std::get_if<linguaggio::Disequazione>(&lettura);
    if (d == nullptr) {
        ADD_FAILURE() << "not read: " << text;
        return {};
    }
    return *d;
}

// Runs the path from text to written lines: read, reduce to one polynomial, solve for the
// direction in d.verso, then lay out the working in the given width. Both d and the solution go to
// svolgimentotipato, so they must come from the same text.
Lines working(const std::string &text, int columns, bool unicode) {
    const linguaggio::Disequazione d = letta(text);
    // The reduction can yield other alternatives than a Polinomio. For one of those std::get
    // throws, and gtest reports the exception as a failure of the test.
    const auto p = std::get<Polinomio>(riscritture::riduci(d));
    return svolgimentotipato(d, polinomiale::risolvipolinomio(p, d.verso), columns, unicode);
}

// The comparison is clamped to the length of the line, so a line shorter than the prefix simply
// does not match and an empty line is no special case.
bool starts(const std::string &line, const std::string &with) {
    return line.compare(0, with.size(), with) == 0;
}

// From "Si scompone in fattori" to the product, the line before the sign
// study (or the constant's sign).
Lines factoring(const Lines &lines) {
    // Matched by its beginning because the heading varies: it ends in ":" when steps follow, but
    // reads "Si scompone in fattori (somma di cubi):" when a single step gives the product.
    const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string &line) {
        return starts(line, "Si scompone in fattori");
    });
    // The search starts from the heading, so a sign study written earlier could not end the range
    // before it begins. With no heading, first is already the end and the result is empty; with no
    // closing line, the range runs to the end of the working.
    const auto last = std::find_if(first, lines.end(), [](const std::string &line) {
        return starts(line, "Si studia") || starts(line, "Il fattore numerico");
    });
    // A half-open range: the heading is kept, the line that opens the sign study is not.
    return {first, last};
}

struct HandCase {
    // Becomes part of the test's name through the generator passed to the instantiation, so it
    // must be unique in the suite and made of letters, digits and underscores.
    const char *name;
    const char *text;
    bool unicode;
    // The lines as laid out in 80 columns, so one equality can take two entries: in the grouping
    // case "(x^2" ends one string and "+ 1)" is the next. Changing the width in the test body
    // changes these lists.
    Lines expected;
};

class ByHand : public testing::TestWithParam<HandCase> {};

TEST_P(ByHand, WritesEachStepWithItsMethod) {
    const HandCase &c = GetParam();
    EXPECT_EQ(factoring(working(c.text, 80, c.unicode)), c.expected);
}

// NOLINTBEGIN(bugprone-suspicious-missing-comma): lines split by clang-format.
INSTANTIATE_TEST_SUITE_P(
    Exercises, ByHand,
    testing::Values(
        // x first, then the bracket taken apart.
        HandCase{"common_monomial_then_squares",
                 "x^3 - 4x < 0",
                 true,
                 {"Si scompone in fattori:",
                  "Raccoglimento totale: x\u00B3 \u2212 4x = x(x\u00B2 \u2212 4)",
                  "Differenza di quadrati: x\u00B2 \u2212 4 = (x \u2212 2)(x + 2)",
                  "x\u00B3 \u2212 4x = x(x + 2)(x \u2212 2)"}},
        HandCase{"common_number_and_monomial",
                 "3x^3 - 12x > 0",
                 false,
                 {"Si scompone in fattori:", "Raccoglimento totale: 3x^3 - 12x = 3x(x^2 - 4)",
                  "Differenza di quadrati: x^2 - 4 = (x - 2)(x + 2)",
                  "3x^3 - 12x = 3x(x + 2)(x - 2)"}},
        HandCase{"grouping",
                 "x^3 - 2x^2 + x - 2 > 0",
                 false,
                 {"Si scompone in fattori:",
                  "Raccoglimento parziale: x^3 - 2x^2 + x - 2 = x^2(x - 2) + (x - 2) = (x - 2)(x^2",
                  "+ 1)", "x^3 - 2x^2 + x - 2 = (x - 2)(x^2 + 1)"}},
        HandCase{"squares_in_two_steps",
                 "x^4 - 16 > 0",
                 true,
                 {"Si scompone in fattori:",
                  "Differenza di quadrati: x\u2074 \u2212 16 = (x\u00B2 \u2212 4)(x\u00B2 + 4)",
                  "Differenza di quadrati: x\u00B2 \u2212 4 = (x \u2212 2)(x + 2)",
                  "x\u2074 \u2212 16 = (x + 2)(x \u2212 2)(x\u00B2 + 4)"}},
        HandCase{"squares_with_a_coefficient",
                 "4x^3 - 9x > 0",
                 false,
                 {"Si scompone in fattori:", "Raccoglimento totale: 4x^3 - 9x = x(4x^2 - 9)",
                  "Differenza di quadrati: 4x^2 - 9 = (2x - 3)(2x + 3)",
                  "4x^3 - 9x = x(2x + 3)(2x - 3)"}},
        HandCase{"square_of_a_binomial_in_x2",
                 "x^4 - 2x^2 + 1 > 0",
                 true,
                 {"Si scompone in fattori:",
                  "Quadrato di binomio: x\u2074 \u2212 2x\u00B2 + 1 = (x\u00B2 \u2212 1)\u00B2",
                  "Differenza di quadrati: x\u00B2 \u2212 1 = (x \u2212 1)(x + 1)",
                  "x\u2074 \u2212 2x\u00B2 + 1 = (x + 1)\u00B2(x \u2212 1)\u00B2"}},
        // One step that is the product itself: its method in the heading.
        HandCase{"cube_of_a_binomial",
                 "x^3 - 3x^2 + 3x - 1 >= 0",
                 false,
                 {"Si scompone in fattori (cubo di binomio):", "x^3 - 3x^2 + 3x - 1 = (x - 1)^3"}},
        HandCase{"sum_of_cubes",
                 "x^3 + 27 > 0",
                 true,
                 {"Si scompone in fattori (somma di cubi):",
                  "x\u00B3 + 27 = (x + 3)(x\u00B2 \u2212 3x + 9)"}},
        HandCase{
            "difference_of_cubes",
            "x^3 - 8 > 0",
            false,
            {"Si scompone in fattori (differenza di cubi):", "x^3 - 8 = (x - 2)(x^2 + 2x + 4)"}},
        HandCase{
            "ruffini_then_sum_and_product",
            "x^3 - 6x^2 + 11x - 6 > 0",
            true,
            {"Si scompone in fattori:",
             "Regola di Ruffini, P(x) = x\u00B3 \u2212 6x\u00B2 + 11x \u2212 6:",
             "P(1) = 1 \u2212 6 + 11 \u2212 6 = 0, si divide per x \u2212 1:",
             "  \u2502  1  \u22126  11 \u2502 \u22126", "1 \u2502      1  \u22125 \u2502  6",
             "\u2500\u2500\u253C\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500"
             "\u2500"
             "\u253C\u2500\u2500\u2500",
             "  \u2502  1  \u22125   6 \u2502  0",
             "x\u00B3 \u2212 6x\u00B2 + 11x \u2212 6 = (x \u2212 1)(x\u00B2 \u2212 5x + 6)",
             "Trinomio notevole (somma e prodotto): due numeri con somma \u22125 e prodotto 6: "
             "\u22122 e",
             "\u22123.", "x\u00B2 \u2212 5x + 6 = (x \u2212 2)(x \u2212 3)",
             "x\u00B3 \u2212 6x\u00B2 + 11x \u2212 6 = (x \u2212 1)(x \u2212 2)(x \u2212 3)"}},
        HandCase{
            "ruffini_then_sum_and_product_ascii",
            "x^3 - 6x^2 + 11x - 6 > 0",
            false,
            {"Si scompone in fattori:", "Regola di Ruffini, P(x) = x^3 - 6x^2 + 11x - 6:",
             "P(1) = 1 - 6 + 11 - 6 = 0, si divide per x - 1:", "  |  1  -6  11 | -6",
             "1 |      1  -5 |  6", "--+------------+---", "  |  1  -5   6 |  0",
             "x^3 - 6x^2 + 11x - 6 = (x - 1)(x^2 - 5x + 6)",
             "Trinomio notevole (somma e prodotto): due numeri con somma -5 e prodotto 6: -2 e",
             "-3.", "x^2 - 5x + 6 = (x - 2)(x - 3)",
             "x^3 - 6x^2 + 11x - 6 = (x - 1)(x - 2)(x - 3)"}},
        // a ≠ 1: the middle term split by the two numbers, then grouped.
        HandCase{
            "trinomial_with_a_not_1",
            "2x^3 - x^2 - x > 0",
            true,
            {"Si scompone in fattori:",
             "Raccoglimento totale: 2x\u00B3 \u2212 x\u00B2 \u2212 x = x(2x\u00B2 \u2212 x \u2212 "
             "1)",
             "Trinomio notevole (somma e prodotto): due numeri con somma \u22121 e prodotto "
             "2\u00B7(\u22121)",
             "= \u22122: 1 e \u22122.",
             "2x\u00B2 \u2212 x \u2212 1 = 2x\u00B2 + x \u2212 2x \u2212 1 = x(2x + 1) \u2212 (2x "
             "+ 1) = (2x + 1)(x \u2212 1)",
             "2x\u00B3 \u2212 x\u00B2 \u2212 x = x(2x + 1)(x \u2212 1)"}},
        HandCase{"biquadratic_through_t",
                 "x^4 - 5x^2 + 4 >= 0",
                 false,
                 {"Si scompone in fattori:",
                  "Trinomio biquadratico, si pone t = x^2: t^2 - 5t + 4 = (t - 1)(t - 4).",
                  "x^4 - 5x^2 + 4 = (x^2 - 1)(x^2 - 4)",
                  "Differenza di quadrati: x^2 - 1 = (x - 1)(x + 1)",
                  "Differenza di quadrati: x^2 - 4 = (x - 2)(x + 2)",
                  "x^4 - 5x^2 + 4 = (x + 2)(x + 1)(x - 1)(x - 2)"}},
        // A root p/q: the table with the fraction, then q taken into x − p/q.
        HandCase{
            "ruffini_with_a_fraction",
            "2x^3 + x^2 + x - 1 > 0",
            true,
            {"Si scompone in fattori:",
             "Regola di Ruffini, P(x) = 2x\u00B3 + x\u00B2 + x \u2212 1:",
             "P(1/2) = 1/4 + 1/4 + 1/2 \u2212 1 = 0, si divide per x \u2212 1/2:",
             "    \u2502  2  1  1 \u2502 \u22121", "1/2 \u2502     1  1 \u2502  1",
             "\u2500\u2500\u2500\u2500\u253C\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500"
             "\u2500"
             "\u253C\u2500\u2500\u2500",
             "    \u2502  2  2  2 \u2502  0",
             "2x\u00B3 + x\u00B2 + x \u2212 1 = (x \u2212 1/2)(2x\u00B2 + 2x + 2) = (2x \u2212 "
             "1)(x\u00B2 + x + 1)"}},
        // No method reaches these factors: the product alone, as before.
        HandCase{"no_method",
                 "x^4 + 4 > 0",
                 false,
                 {"Si scompone in fattori:", "x^4 + 4 = (x^2 - 2x + 2)(x^2 + 2x + 2)"}}),
    [](const testing::TestParamInfo<HandCase> &info) { return std::string(info.param.name); });
// NOLINTEND(bugprone-suspicious-missing-comma)

algebra::TabellaRuffini tabella(const std::vector<algebra::Intero> &coefficienti) {
    // The coefficients go from x^0 upwards: {-32, 0, 0, 0, 0, 1} is x^5 - 32. The table prints
    // them the other way, highest power first.
    const Polinomio p = algebra::dainteri(coefficienti);
    const std::vector<algebra::Passo> passi = algebra::scomposizione(p, polinomiale::scomponi(p));
    // Takes the first Ruffini step only. A polynomial with several rational roots may have more,
    // and a common factor or another method may come before it, so the position in the list is not
    // assumed.
    const auto ruffini = std::find_if(passi.begin(), passi.end(), [](const algebra::Passo &p) {
        return p.metodo == algebra::Procedimento::ruffini;
    });
    // The empty table returned here would also draw as something, or as nothing, which is what a
    // narrow case expects; the recorded failure keeps such a case from passing.
    if (ruffini == passi.end()) {
        ADD_FAILURE() << "no Ruffini step";
        return {};
    }
    return ruffini->ruffini;
}

struct TableCase {
    const char *name;
    std::vector<algebra::Intero> coefficients; // from x^0
    int columns;
    bool unicode;
    // Empty when the width is too small for the table even with single blanks between the numbers:
    // nothing is drawn, rather than a table cut short.
    Lines expected;
};

// The plain TEST further down shares the name Table without using this fixture. The two do not
// clash because the parameterized suite is registered with its prefix, as Widths/Table.
class Table : public testing::TestWithParam<TableCase> {};

// Drawn whole, every row as wide as the others and within the width.
TEST_P(Table, IsDrawnAsTheClassDrawsIt) {
    const TableCase &c = GetParam();
    const Lines lines = tabellaruffini(tabella(c.coefficients), c.columns, c.unicode);
    EXPECT_EQ(lines, c.expected);
}

// x^5 − 32 = (x − 2)(x^4 + 2x^3 + 4x^2 + 8x + 16), the same at 80 and 40
// columns; (x + 12)(x^5 − 100x^4 + 50x^3 − 7x + 3), 42 columns with two
// blanks before each number, 36 with one.
INSTANTIATE_TEST_SUITE_P(
    Widths, Table,
    testing::Values(
        TableCase{
            "fifth_at_80_utf8",
            {-32, 0, 0, 0, 0, 1},
            80,
            true,
            {"  \u2502  1  0  0  0   0 \u2502 \u221232", "2 \u2502     2  4  8  16 \u2502  32",
             "\u2500\u2500\u253C\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500"
             "\u2500\u2500\u2500\u2500\u2500\u2500\u253C\u2500\u2500\u2500\u2500",
             "  \u2502  1  2  4  8  16 \u2502   0"}},
        TableCase{"fifth_at_40_ascii",
                  {-32, 0, 0, 0, 0, 1},
                  40,
                  false,
                  {"  |  1  0  0  0   0 | -32", "2 |     2  4  8  16 |  32",
                   "--+-----------------+----", "  |  1  2  4  8  16 |   0"}},
        TableCase{"sixth_at_80",
                  {36, -81, -7, 600, -1150, -88, 1},
                  80,
                  false,
                  {"    |  1   -88  -1150   600  -7  -81 |  36",
                   "-12 |      -12   1200  -600   0   84 | -36",
                   "----+--------------------------------+----",
                   "    |  1  -100     50     0  -7    3 |   0"}},
        TableCase{"sixth_at_40_one_blank",
                  {36, -81, -7, 600, -1150, -88, 1},
                  40,
                  false,
                  {"    | 1  -88 -1150  600 -7 -81 |  36", "-12 |    -12  1200 -600  0  84 | -36",
                   "----+--------------------------+----", "    | 1 -100    50    0 -7   3 |   0"}},
        // Narrower still: no table.
        TableCase{"sixth_at_35", {36, -81, -7, 600, -1150, -88, 1}, 35, false, {}}),
    [](const testing::TestParamInfo<TableCase> &info) { return std::string(info.param.name); });

// The working in a width where no table fits: the division said without it.
TEST(Table, LeftOutWhereItDoesNotFit) {
    const Lines lines =
        factoring(working("x^6 - 88x^5 - 1150x^4 + 600x^3 - 7x^2 - 81x + 36 > 0", 31, false));
    // Guards lines[1] below, and keeps the search for bars from succeeding on an empty list.
    ASSERT_GE(lines.size(), 4U);
    // Exactly 31 characters, the whole width: the polynomial goes on in the next line.
    EXPECT_EQ(lines[1], "Regola di Ruffini, P(x) = x^6 -");
    // The working is asked for in ASCII, where the table's vertical rules are '|', so a single one
    // would betray a drawn row.
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string &line) {
        return line.find('|') != std::string::npos;
    }));
}

// a − b as a polynomial: a and b read as the two sides of an inequality.
Polinomio differenza(const std::string &a, const std::string &b) {
    // Turns a question of equality into one of degree: a and b are the same polynomial exactly
    // when the difference is zero, whose degree is given as -1. Different forms, such as x^2 - 4
    // and (x - 2)(x + 2), thus compare equal.
    return std::get<Polinomio>(riscritture::riduci(letta(a + " > " + b)));
}

// Splits testo at each occurrence of tra, which is left out of the pieces: "a = b = c" at " = "
// gives three. Without a match the whole text is the one piece. tra must not be empty, because the
// search advances by its length.
std::vector<std::string> parti(const std::string &testo, const std::string &tra) {
    std::vector<std::string> pezzi;
    std::size_t da = 0;
    for (std::size_t a = testo.find(tra); a != std::string::npos; a = testo.find(tra, da)) {
        pezzi.push_back(testo.substr(da, a - da));
        da = a + tra.size();
    }
    pezzi.push_back(testo.substr(da));
    return pezzi;
}

// Every equality the factoring writes, read back as the program reads a
// typed inequality: each side equal to the next (t read as x), P(r) = 0
// for the P written above it, the sum of its terms 0.
void checkequalities(const Lines &lines) {
    // Carried from one line to the next: set by a Ruffini heading and used by the "P(r) = …" line
    // after it, so the lines must be passed in the order written.
    Polinomio p;
    // A copy, because the label and final stop are cut off below; the trace is taken first and
    // shows the line as it was written.
    for (std::string line : lines) {
        SCOPED_TRACE(line);
        // Headings and table rows hold no equality. The sum-and-product line is prose even when it
        // contains one, as in "prodotto 2*(-1) = -2: 1 e -2."; the factorization it leads to is on
        // a line of its own and is checked there.
        if (line.find(" = ") == std::string::npos || starts(line, "Trinomio notevole")) {
            continue;
        }
        if (starts(line, "Regola di Ruffini, P(x) = ")) {
            line = line.substr(std::string("Regola di Ruffini, P(x) = ").size());
            // The last character is the colon that closes the heading.
            p = differenza(line.substr(0, line.size() - 1), "0");
            continue;
        }
        if (starts(line, "P(")) {
            // "P(1) = 1 - 6 + 11 - 6 = 0, si divide per x - 1:" is cut at the comma and gives
            // three sides: "P(1)", the sum of the terms, and "0".
            const std::vector<std::string> sides = parti(line.substr(0, line.find(',')), " = ");
            ASSERT_EQ(sides.size(), 3U);
            // Drops "P(" in front and ")" behind: for "P(1/2)", of six characters, three are kept
            // from position 2, "1/2".
            const std::string x = sides[0].substr(2, sides[0].size() - 3);
            const Polinomio r = differenza(x, "0");
            // The root was read as a constant polynomial. A root 0 gives the zero polynomial,
            // which has no coefficient to index, hence the separate case.
            EXPECT_EQ(algebra::valuta(p, algebra::grado(r) < 0 ? Razionale(0) : r[0]), 0);
            EXPECT_EQ(algebra::grado(differenza(sides[1], "0")), -1);
            EXPECT_EQ(sides[2], "0");
            continue;
        }
        // Keeps what follows the last label. In "Trinomio biquadratico, si pone t = x^2: t^2 - 5t
        // + 4 = (t - 1)(t - 4)." this also discards "t = x^2", a substitution that would be false
        // once t is read as x.
        if (line.find(": ") != std::string::npos) {
            line = line.substr(line.rfind(": ") + 2);
        }
        if (line.back() == '.') {
            line.pop_back();
        }
        // Done after the label is gone, so only the letter of the formula changes. An identity in
        // t stays one in x.
        std::replace(line.begin(), line.end(), 't', 'x');
        const std::vector<std::string> sides = parti(line, " = ");
        // Neighbours are enough for a chain: if the first side equals the second and the second
        // the third, all three agree.
        for (std::size_t i = 1; i < sides.size(); ++i) {
            EXPECT_EQ(algebra::grado(differenza(sides[i - 1], sides[i])), -1)
                << sides[i - 1] << " = " << sides[i];
        }
    }
}

// Products of the factors a class meets, each working's equalities read
// back; and the methods each reaches, that none is left untried.
TEST(Equalities, EveryOneHolds) {
    const char *const factors[] = {"x",       "x - 1",     "x + 2", "2x - 1",    "x^2 + 1",
                                   "x^2 - 2", "3x + 2",    "x - 3", "(x - 1)^2", "x^2 + x + 1",
                                   "x^3 - 2", "(x + 1)^3", "-2",    "x^3 + 8"};
    // One slot for each method, indexed by the value of the enum. The index is not checked, so the
    // size must grow with the enum; a slot never set makes the count at the end fail.
    std::vector<bool> used(10, false);
    const std::size_t n = std::size(factors);
    for (std::size_t i = 0; i < n; ++i) {
        // Starting from i, and k from j, takes each product once whatever the order of its
        // factors, yet keeps repeated ones: x·x·x is tried. Fourteen factors give 560 products.
        for (std::size_t j = i; j < n; ++j) {
            for (std::size_t k = j; k < n; ++k) {
                const std::string text =
                    std::string("(") + factors[i] + ")(" + factors[j] + ")(" + factors[k] + ") > 0";
                SCOPED_TRACE(text);
                const linguaggio::Disequazione d = letta(text);
                const auto p = std::get<Polinomio>(riscritture::riduci(d));
                const polinomiale::Risoluzione r = polinomiale::risolvipolinomio(p, d.verso);
                for (const algebra::Passo &passo :
                     algebra::scomposizione(r.intero, r.fattorizzazione)) {
                    // The same factorization is checked twice: here on the numbers stored in each
                    // step, and below on the text written from it.
                    EXPECT_TRUE(algebra::regge(passo));
                    used[static_cast<std::size_t>(passo.metodo)] = true;
                }
                // So wide that no equality is expected to wrap: checkequalities takes each line by
                // itself, and half an equality would be read as a wrong one.
                checkequalities(factoring(svolgimentotipato(d, r, 4000, false)));
            }
        }
    }
    EXPECT_EQ(std::count(used.begin(), used.end(), false), 0);
}

// The check of a step fails on a step with one number wrong.
TEST(Equalities, AStepWithOneNumberWrongDoesNotHold) {
    const Polinomio p = algebra::dainteri({-6, 11, -6, 1});
    std::vector<algebra::Passo> passi = algebra::scomposizione(p, polinomiale::scomponi(p));
    // Ruffini with the root 1 leaves x^2 - 5x + 6, then sum and product splits that. The changes
    // below rely on this order: passi[0] carries a table, passi[1] the two numbers.
    ASSERT_EQ(passi.size(), 2U);
    // Both steps hold before they are touched, so each refusal below is due to the one number
    // changed. Every change is made on a fresh copy for the same reason.
    ASSERT_TRUE(algebra::regge(passi[0]) && algebra::regge(passi[1]));
    algebra::Passo quoziente = passi[0];
    quoziente.ruffini.quoziente[1] += 1;
    EXPECT_FALSE(algebra::regge(quoziente));
    algebra::Passo prodotto = passi[0];
    prodotto.ruffini.prodotti[2] -= 1;
    EXPECT_FALSE(algebra::regge(prodotto));
    algebra::Passo numeri = passi[1];
    // The numbers are -2 and -3; whichever is raised by one, their sum becomes -4 instead of -5.
    numeri.numeri[0] += 1;
    EXPECT_FALSE(algebra::regge(numeri));
    algebra::Passo fattore = passi[1];
    // Puts x - 1 in place of one factor. Its product with x - 2 or x - 3 is x^2 - 3x + 2 or x^2 -
    // 4x + 3, never x^2 - 5x + 6.
    fattore.dopo[0].polinomio = algebra::dainteri({-1, 1});
    EXPECT_FALSE(algebra::regge(fattore));
}

} // namespace

} // namespace test_scomposizione
