/*
 * Checks a solver of inequalities of second degree or less, from exact roots and sets to the text
 * and pictures drawn from them. The table tests mostly pass coefficients as text to
 * `risolviesatta` and hand the resulting `Soluzione` to the function under test: `disegno` for the
 * sign picture, `svolgimento` for the written working, `seicifre` for rounded roots. One sweep
 * builds its `Soluzione` by hand to reach label widths that a table would not cover, and the
 * `inascii` checks need no solution at all. The last table runs the single-precision `risolvi`
 * beside the exact solver and asks `stessoinsieme` whether the two sets agree. Expected strings
 * are compared whole, so a change of one space or word in the output has to be made in these
 * tables too.
 */
#include "confronto.h"
#include "disegno.h"
#include "esatto.h"
#include "inascii.h"
#include "seicifre.h"
#include "solver.h"
#include "svolgimento.h"
#include "testiesatti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The names of each test file live in a namespace of their own: CI builds
// the tests as one unit (CMAKE_UNITY_BUILD).
namespace test_spiega {

namespace {

using Lines = std::vector<std::string>;

// The narrowest picture: a 40-column window less the tab and the last
// column.
constexpr int NARROW = 31;

// One inequality and the picture expected for it, row by row from the labels down to the axis. The
// coefficients stay as text because `risolviesatta` reads them itself, so a decimal is not first
// rounded to a float.
struct PictureCase {
    const char *name;
    const char *a, *b, *c;
    // Cast to `algebra::Verso` with no range check. The cases use 1 for >, 2 for <, 3 for >= and 4
    // for <=.
    int verso;
    Lines lines;
    // Kept last and given a default, so that a case can leave it out; the cases that need room for
    // long labels set 46 or 44.
    int colonne = NARROW;
};

// GoogleTest finds this overload by the argument's type and prints the case name in failure
// messages; without it the struct would be dumped as raw bytes.
void PrintTo(const PictureCase &value, std::ostream *out) {
    *out << value.name;
}

// Used by the `TEST_P` below. The plain `TEST(Picture, ...)` tests share the name but not this
// class: instantiated cases run as `Relations/Picture`, the plain ones as `Picture`.
class Picture : public testing::TestWithParam<PictureCase> {};

// The comparison takes in the number of rows and every space, so a trailing blank or an extra
// label row fails a case as surely as a wrong sign.
TEST_P(Picture, ShowsTheSignsTheRootsAndTheSet) {
    const auto &p = GetParam();
    EXPECT_EQ(disegno(esatto::risolviesatta(p.a, p.b, p.c, static_cast<algebra::Verso>(p.verso)),
                      p.colonne, false),
              p.lines);
}

// x^2 - 3x + 2: roots 1 and 2; x^2 + 2x + 1: -1 twice; x^2 + 2x + 3: none.
const std::string TWO_LABELS = "         1         2";
// The axis is 29 columns wide, followed by a space and the x, 31 in all. Roots fall on columns 9
// and 19 counting from 0, and each sign stands in the middle of its stretch: 0 to 8 gives 4, 10 to
// 18 gives 14, 20 to 28 gives 24.
const std::string TWO_SIGNS = "    +    0    -    0    +";
// The root is on column 14. A label of even width cannot be centred exactly and leans left, so -1
// takes columns 13 and 14.
const std::string ONE_LABEL = "             -1";
// The stretches on either side of column 14 are 14 columns wide, so their signs also lean left of
// the middle: column 6 for 0 to 13, column 21 for 15 to 28.
const std::string ONE_SIGNS = "      +       0      +";
// With no root there is one stretch, 0 to 28, and its sign is on column 14. The label row is left
// out rather than drawn blank, so these pictures have two rows.
const std::string NO_ROOT = "              +";

// On the axis `=` marks the solution set and `-` the rest, while `*` is a root in the set and `o`
// one outside it. The long labels are 14 characters each. At 46 columns the roots are on 14 and 29
// and the centred labels take 7 to 20 and 22 to 35, one blank apart. At 44 the second root moves
// to 28 and centred labels would touch, so they take 1 to 14 and 28 to 41. At 31 the first root is
// on 9, too near the edge for a label ending there. The closing lambda names each test, so case
// names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Relations, Picture,
    testing::Values(
        PictureCase{"two_roots_greater",
                    "1",
                    "-3",
                    "2",
                    1,
                    {TWO_LABELS, TWO_SIGNS, "=========o---------o========= x"}},
        PictureCase{"two_roots_less",
                    "1",
                    "-3",
                    "2",
                    2,
                    {TWO_LABELS, TWO_SIGNS, "---------o=========o--------- x"}},
        PictureCase{"two_roots_greater_equal",
                    "1",
                    "-3",
                    "2",
                    3,
                    {TWO_LABELS, TWO_SIGNS, "=========*---------*========= x"}},
        PictureCase{"two_roots_less_equal",
                    "1",
                    "-3",
                    "2",
                    4,
                    {TWO_LABELS, TWO_SIGNS, "---------*=========*--------- x"}},
        PictureCase{"one_root_greater",
                    "1",
                    "2",
                    "1",
                    1,
                    {ONE_LABEL, ONE_SIGNS, "==============o============== x"}},
        PictureCase{"one_root_less",
                    "1",
                    "2",
                    "1",
                    2,
                    {ONE_LABEL, ONE_SIGNS, "--------------o-------------- x"}},
        PictureCase{"one_root_greater_equal",
                    "1",
                    "2",
                    "1",
                    3,
                    {ONE_LABEL, ONE_SIGNS, "==============*============== x"}},
        PictureCase{"one_root_less_equal",
                    "1",
                    "2",
                    "1",
                    4,
                    {ONE_LABEL, ONE_SIGNS, "--------------*-------------- x"}},
        PictureCase{
            "no_root_greater", "1", "2", "3", 1, {NO_ROOT, "============================= x"}},
        PictureCase{"no_root_less", "1", "2", "3", 2, {NO_ROOT, "----------------------------- x"}},
        PictureCase{"no_root_greater_equal",
                    "1",
                    "2",
                    "3",
                    3,
                    {NO_ROOT, "============================= x"}},
        PictureCase{
            "no_root_less_equal", "1", "2", "3", 4, {NO_ROOT, "----------------------------- x"}},
        // Multiplied by -1 first: x^2 - 4 < 0.
        PictureCase{"negative_a",
                    "-1",
                    "0",
                    "4",
                    1,
                    {"        -2         2", "    +    0    -    0    +",
                     "---------o=========o--------- x"}},
        // First degree: the sign changes at the root, whichever way b goes.
        PictureCase{
            "first_degree",
            "0",
            "3",
            "-5",
            1,
            {"             5/3", "      -       0      +", "--------------o============== x"}},
        PictureCase{
            "first_degree_negative_b",
            "0",
            "-3",
            "-5",
            3,
            {"            -5/3", "      +       0      -", "==============*-------------- x"}},
        // No x at all: 0 >= 0 holds everywhere, -1 > 0 nowhere.
        PictureCase{"zero_everywhere",
                    "0",
                    "0",
                    "0",
                    3,
                    {"              0", "============================= x"}},
        PictureCase{"negative_constant",
                    "0",
                    "0",
                    "-1",
                    1,
                    {"              -", "----------------------------- x"}},
        // Labels centred on their roots when they fit; when they would
        // touch, the first ends on its root and the second starts on its
        // own; when even that is too tight, one row each.
        PictureCase{"long_labels_centred",
                    "1",
                    "1",
                    "-1",
                    4,
                    {"       (-1-sqrt(5))/2 (-1+sqrt(5))/2",
                     "      +       0      -       0      +",
                     "--------------*==============*-------------- x"},
                    46},
        PictureCase{"long_labels_ending_and_starting_on_their_roots",
                    "1",
                    "1",
                    "-1",
                    4,
                    {" (-1-sqrt(5))/2             (-1+sqrt(5))/2",
                     "      +       0      -      0      +",
                     "--------------*=============*------------- x"},
                    44},
        PictureCase{"long_labels_on_two_rows",
                    "1",
                    "1",
                    "-1",
                    4,
                    {"  (-1-sqrt(5))/2", "            (-1+sqrt(5))/2", TWO_SIGNS,
                     "---------*=========*--------- x"}}),
    [](const testing::TestParamInfo<PictureCase> &info) { return std::string(info.param.name); });

// The signs used here take several bytes but one column each, so this fails if `disegno` pads by
// bytes. The label −√2 covers columns 8 to 10 around its root on 9, and √2 covers 18 and 19,
// leaning left of 19. Both roots are hollow because the relation is strict.
TEST(Picture, DrawsInUnicodeWithFilledAndHollowDots) {
    EXPECT_EQ(disegno(esatto::risolviesatta("1", "0", "-2", algebra::MAGGIORE), NARROW, true),
              (Lines{"        \u2212\u221A2       \u221A2", "    +    0    \u2212    0    +",
                     "\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u25CB"
                     "\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u25CB"
                     "\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550 x"}));
}

// The columns of a UTF-8 text.
int columns(const std::string &text) {
    // Counts the bytes that are not UTF-8 continuation bytes, which have the form 10xxxxxx. The
    // sign √ is E2 88 9A: only E2 counts, so it adds one. This takes each code point as one
    // column, which holds for the signs used in these tests.
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
    }));
}

// A run of non-blank characters in a label row, with its place as a half-open range.
struct Label {
    std::string text;
    int from, to; // columns, `to` past the end
};

// The labels a picture shows, row by row, left to right.
std::vector<Label> labels(const Lines &picture) {
    // Positions are byte offsets, which equal columns only in an ASCII picture, and a label must
    // contain no space or it would be split in two.
    std::vector<Label> found;
    // Leaves out the last two rows, the signs and the axis. Adding 2 to `row` instead of
    // subtracting it from the unsigned size keeps a picture of fewer than two rows from wrapping
    // round to a huge bound.
    for (std::size_t row = 0; row + 2 < picture.size(); ++row) {
        const std::string &line = picture[row];
        for (std::size_t at = line.find_first_not_of(' '); at != std::string::npos;) {
            // `find` gives `npos` for a label that runs to the end of its row, and `min` turns
            // that into the row's length. In a 20-character row with labels on 9 and 19, the first
            // ends at 10 and the second at 20.
            const std::size_t end = std::min(line.find(' ', at), line.size());
            found.push_back(
                {line.substr(at, end - at), static_cast<int>(at), static_cast<int>(end)});
            // Searching from the end of the row also gives `npos`, which is what stops the loop
            // after the last label.
            at = line.find_first_not_of(' ', end);
        }
    }
    return found;
}

// Gives 10^k, and 1 for k = 0. It multiplies in `Intero` because the sweep below goes up to 10^40,
// far beyond a 64-bit integer.
algebra::Intero tento(unsigned k) {
    algebra::Intero power = 1;
    for (unsigned i = 0; i < k; ++i) {
        power *= 10;
    }
    return power;
}

// -10^k and 10^k / 7, whose labels grow with k, on either side of 0.
esatto::Soluzione tworoots(unsigned left, unsigned right) {
    // Filled in by hand, without the solver, so only the roots, the signs and the set are given;
    // the other members keep their defaults. A test that needs the coefficients should not start
    // from here.
    esatto::Soluzione soluzione;
    algebra::Reale first;
    first.p = -tento(left);
    algebra::Reale second;
    second.p = tento(right);
    second.d = 7;
    // In ascending order for every pair of exponents, since the first is negative and the second
    // positive. `segni` has one entry more than the roots, one for each stretch between and around
    // them.
    soluzione.radici = {first, second};
    soluzione.segni = {esatto::POSITIVO, esatto::NEGATIVO, esatto::POSITIVO};
    esatto::Intervallo between;
    // The two ends differ in their last flag, false here and true for the other, so that the axis
    // shows `o` at the first root and `*` at the second. The sweep tells the roots apart by those
    // characters.
    between.inizio = {false, first, false};
    between.fine = {false, second, true};
    soluzione.insieme = {between};
    return soluzione;
}

TEST(Picture, LabelsNeverOverlapAndStandOverTheirRoots) {
    for (int colonne = NARROW; colonne <= 72; colonne += 3) {
        for (unsigned left = 0; left <= 40; left += 2) {
            for (unsigned right = 0; right <= 40; right += 3) {
                // The loops are one single test to GoogleTest, so a failure would not say which
                // combination it came from without this trace.
                SCOPED_TRACE(testing::Message()
                             << colonne << " columns, 10^" << left << " and 10^" << right << "/7");
                const esatto::Soluzione soluzione = tworoots(left, right);
                const Lines picture = disegno(soluzione, colonne, false);
                for (const std::string &line : picture) {
                    EXPECT_LE(columns(line), colonne);
                }
                const std::string &line = picture.back();
                // The picture is ASCII, so a position in the axis row is also a column. `o` and
                // `*` do not occur elsewhere in that row.
                const std::size_t first = line.find('o');
                const std::size_t second = line.find('*');
                // An assertion, not an expectation: `npos` cast to `int` below would give
                // meaningless comparisons. It leaves the whole test, so the remaining combinations
                // are not run.
                ASSERT_NE(first, std::string::npos);
                ASSERT_NE(second, std::string::npos);
                // Every label whole and apart from the other, in order; the
                // values themselves unless one is longer than the line.
                std::vector<std::string> texts;
                for (const auto &root : soluzione.radici) {
                    texts.push_back(testoreale(root, false));
                }
                // One label that is too long replaces both, so a value is never paired with a
                // name. A label exactly as wide as the picture is still kept: at 31 columns -10^28
                // written out has 30 characters and stays, while -10^30 has 32 and gives x1 and
                // x2.
                if (columns(texts[0]) > colonne || columns(texts[1]) > colonne) {
                    texts = {"x1", "x2"};
                }
                const std::vector<Label> shown = labels(picture);
                // Two labels that touched would be read as one run and an extra one would add to
                // the count, so this number is what proves them whole and apart. It also guards
                // the indexing below.
                ASSERT_EQ(shown.size(), 2U);
                EXPECT_EQ(shown[0].text, texts[0]);
                EXPECT_EQ(shown[1].text, texts[1]);
                // With the pair of checks on each label, the root's column must lie in the
                // half-open range: a label from 7 to 21 stands over column 14, while one ending at
                // 14 stops just short of it.
                EXPECT_LE(shown[0].from, static_cast<int>(first));
                EXPECT_GT(shown[0].to, static_cast<int>(first));
                EXPECT_LE(shown[1].from, static_cast<int>(second));
                EXPECT_GT(shown[1].to, static_cast<int>(second));
            }
        }
    }
}

// One inequality with the working expected for it. The text is written once, in UTF-8, and the
// ASCII form is derived from it by the test.
struct WorkingCase {
    const char *name;
    const char *a, *b, *c;
    int verso;
    // Passed on to `svolgimento`. `RISPOSTADIVERSA` adds a warning before the first step, and
    // `NESSUNAVVISO` adds nothing.
    Avviso avviso;
    Lines text; // the lines between the heading and the picture, in UTF-8
    // The polynomial whose signs the picture shows, in UTF-8.
    const char *signs;
};

void PrintTo(const WorkingCase &value, std::ostream *out) {
    *out << value.name;
}

class Working : public testing::TestWithParam<WorkingCase> {};

// Wide enough for every line of the table: wrapping has tests of its own.
constexpr int WIDE = 200;

// The table has a case for each path of the working, with the simplifications spelled out. For
// 8x^2 - 6x - 11 the discriminant is 36 + 352 = 388 = 4 * 97, so the root is 2 sqrt(97) and (6 ± 2
// sqrt(97))/16 reduces to (3 ± sqrt(97))/8. When a is negative, `signs` holds the polynomial
// already multiplied by -1, because that is the one the picture describes. The case whose b is
// "5-3" expects 5x: reading stops before the second sign.
TEST_P(Working, GoesFromTheEquationToTheExactSet) {
    const auto &p = GetParam();
    const esatto::Soluzione soluzione =
        esatto::risolviesatta(p.a, p.b, p.c, static_cast<algebra::Verso>(p.verso));
    for (const bool unicode : {true, false}) {
        SCOPED_TRACE(unicode ? "UTF-8" : "ASCII");
        const Lines lines = svolgimento(soluzione, WIDE, unicode, p.avviso);
        // Drawn with the same width and encoding as the working, so this test checks where the
        // picture is placed; what it looks like is left to the `Picture` tests.
        const Lines picture = disegno(soluzione, WIDE, unicode);
        // The five extra lines are the heading, the blank and the caption before the picture, and
        // the blank and the set after it. With 8 lines of text and a picture of 3 the total is 16:
        // heading 0, text 1 to 8, blank 9, caption 10, picture 11 to 13, blank 14, set 15. It must
        // be an assertion, since the iterators below would run past the end of a shorter result.
        ASSERT_EQ(lines.size(), p.text.size() + picture.size() + 5);
        EXPECT_EQ(lines.front(), "Svolgimento");
        Lines text = p.text;
        // Expected and actual ASCII both depend on `inascii`, so a wrong replacement could go
        // unnoticed here; the `Ascii` test checks its output against literal text.
        if (!unicode) {
            for (std::string &line : text) {
                line = scrittura::inascii(line);
            }
        }
        EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 1 + static_cast<long>(text.size())),
                  text);
        // Then the picture between blank lines, and the set as the last line.
        auto at = lines.begin() + 1 + static_cast<long>(text.size());
        EXPECT_EQ(*at, "");
        const std::string caption = "Segno di " + std::string(p.signs) + ":";
        EXPECT_EQ(at[1], unicode ? caption : scrittura::inascii(caption));
        EXPECT_EQ(Lines(at + 2, at + 2 + static_cast<long>(picture.size())), picture);
        EXPECT_EQ(lines[lines.size() - 2], "");
        EXPECT_EQ(lines.back(), testoinsieme(soluzione.insieme, unicode));
    }
}

// The expected lines are longer than a source line: clang-format splits them
// into adjacent literals, which are one string each, not missing commas.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
INSTANTIATE_TEST_SUITE_P(
    Exercises, Working,
    testing::Values(
        WorkingCase{
            "two_roots",
            "2",
            "3",
            "-5",
            1,
            NESSUNAVVISO,
            {"Equazione associata: 2x\u00B2 + 3x \u2212 5 = 0",
             "\u0394 = b\u00B2 \u2212 4ac = 3\u00B2 \u2212 4\u00B72\u00B7(\u22125) = 9 + 40 = 49",
             "\u221A\u0394 = \u221A49 = 7",
             "x = (\u2212b \u00B1 \u221A\u0394)/(2a) = (\u22123 \u00B1 7)/4",
             "x\u2081 = (\u22123 \u2212 7)/4 = \u221210/4 = \u22125/2 = \u22122.5",
             "x\u2082 = (\u22123 + 7)/4 = 4/4 = 1",
             "a > 0 e \u0394 > 0: il trinomio ha il segno di a, positivo, per x < x\u2081 e per x "
             "> x\u2082; \u00E8 negativo per x\u2081 < x < x\u2082.",
             "Quindi 2x\u00B2 + 3x \u2212 5 > 0 per x < \u22125/2 \u2228 x > 1."},
            "2x\u00B2 + 3x \u2212 5"},
        WorkingCase{"radicand_reduced",
                    "8",
                    "-6",
                    "-11",
                    2,
                    NESSUNAVVISO,
                    {"Equazione associata: 8x\u00B2 \u2212 6x \u2212 11 = 0",
                     "\u0394 = b\u00B2 \u2212 4ac = (\u22126)\u00B2 \u2212 "
                     "4\u00B78\u00B7(\u221211) = 36 + 352 = 388",
                     "\u221A\u0394 = \u221A388 = 2\u221A97",
                     "x = (\u2212b \u00B1 \u221A\u0394)/(2a) = (6 \u00B1 2\u221A97)/16 = (3 \u00B1 "
                     "\u221A97)/8",
                     "x\u2081 = (3 \u2212 \u221A97)/8 \u2248 \u22120.856107",
                     "x\u2082 = (3 + \u221A97)/8 \u2248 1.60611",
                     "a > 0 e \u0394 > 0: il trinomio ha il segno di a, positivo, per x < x\u2081 "
                     "e per x > x\u2082; \u00E8 negativo per x\u2081 < x < x\u2082.",
                     "Quindi 8x\u00B2 \u2212 6x \u2212 11 < 0 per (3 \u2212 \u221A97)/8 < x < (3 + "
                     "\u221A97)/8."},
                    "8x\u00B2 \u2212 6x \u2212 11"},
        WorkingCase{"repeated_root_of_tenths",
                    "0.1",
                    "0.2",
                    "0.1",
                    1,
                    NESSUNAVVISO,
                    {"Equazione associata: 0.1x\u00B2 + 0.2x + 0.1 = 0",
                     "\u0394 = b\u00B2 \u2212 4ac = 0.2\u00B2 \u2212 4\u00B70.1\u00B70.1 = 0.04 "
                     "\u2212 0.04 = 0",
                     "\u0394 = 0: x\u2081 = x\u2082 = \u2212b/(2a) = \u22120.2/0.2 = \u22121",
                     "a > 0 e \u0394 = 0: il trinomio ha il segno di a, positivo, per x \u2260 "
                     "x\u2081, e vale 0 in x\u2081.",
                     "Quindi 0.1x\u00B2 + 0.2x + 0.1 > 0 per x \u2260 \u22121."},
                    "0.1x\u00B2 + 0.2x + 0.1"},
        WorkingCase{
            "no_real_root",
            "1",
            "2",
            "3",
            2,
            NESSUNAVVISO,
            {"Equazione associata: x\u00B2 + 2x + 3 = 0",
             "\u0394 = b\u00B2 \u2212 4ac = 2\u00B2 \u2212 4\u00B71\u00B73 = 4 \u2212 12 = \u22128",
             "\u0394 < 0: l'equazione associata non ha radici reali.",
             "a > 0 e \u0394 < 0: il trinomio ha sempre il segno di a, \u00E8 positivo per ogni x.",
             "Quindi x\u00B2 + 2x + 3 < 0 per nessun x reale."},
            "x\u00B2 + 2x + 3"},
        WorkingCase{
            "negative_a_two_roots",
            "-1",
            "5-3",
            "-.50",
            3,
            NESSUNAVVISO,
            {"a < 0: si moltiplica per \u22121 e il verso cambia.",
             "\u2212x\u00B2 + 5x \u2212 0.5 \u2265 0 diventa x\u00B2 \u2212 5x + 0.5 \u2264 0",
             "Equazione associata: x\u00B2 \u2212 5x + 0.5 = 0",
             "\u0394 = b\u00B2 \u2212 4ac = (\u22125)\u00B2 \u2212 4\u00B71\u00B70.5 = 25 \u2212 2 "
             "= 23",
             "\u221A\u0394 = \u221A23",
             "x = (\u2212b \u00B1 \u221A\u0394)/(2a) = (5 \u00B1 \u221A23)/2",
             "x\u2081 = (5 \u2212 \u221A23)/2 \u2248 0.102084",
             "x\u2082 = (5 + \u221A23)/2 \u2248 4.89792",
             "a > 0 e \u0394 > 0: il trinomio ha il segno di a, positivo, per x < x\u2081 e per x "
             "> x\u2082; \u00E8 negativo per x\u2081 < x < x\u2082.",
             "Quindi x\u00B2 \u2212 5x + 0.5 \u2264 0 per (5 \u2212 \u221A23)/2 \u2264 x \u2264 (5 "
             "+ \u221A23)/2."},
            "x\u00B2 \u2212 5x + 0.5"},
        WorkingCase{"negative_a_repeated_root",
                    "-4",
                    "12",
                    "-9",
                    2,
                    NESSUNAVVISO,
                    {"a < 0: si moltiplica per \u22121 e il verso cambia.",
                     "\u22124x\u00B2 + 12x \u2212 9 < 0 diventa 4x\u00B2 \u2212 12x + 9 > 0",
                     "Equazione associata: 4x\u00B2 \u2212 12x + 9 = 0",
                     "\u0394 = b\u00B2 \u2212 4ac = (\u221212)\u00B2 \u2212 4\u00B74\u00B79 = 144 "
                     "\u2212 144 = 0",
                     "\u0394 = 0: x\u2081 = x\u2082 = \u2212b/(2a) = 12/8 = 3/2 = 1.5",
                     "a > 0 e \u0394 = 0: il trinomio ha il segno di a, positivo, per x \u2260 "
                     "x\u2081, e vale 0 in x\u2081.",
                     "Quindi 4x\u00B2 \u2212 12x + 9 > 0 per x \u2260 3/2."},
                    "4x\u00B2 \u2212 12x + 9"},
        WorkingCase{
            "negative_a_no_real_root",
            "-1",
            "0",
            "-1",
            4,
            NESSUNAVVISO,
            {"a < 0: si moltiplica per \u22121 e il verso cambia.",
             "\u2212x\u00B2 \u2212 1 \u2264 0 diventa x\u00B2 + 1 \u2265 0",
             "Equazione associata: x\u00B2 + 1 = 0",
             "\u0394 = b\u00B2 \u2212 4ac = 0\u00B2 \u2212 4\u00B71\u00B71 = 0 \u2212 4 = \u22124",
             "\u0394 < 0: l'equazione associata non ha radici reali.",
             "a > 0 e \u0394 < 0: il trinomio ha sempre il segno di a, \u00E8 positivo per ogni x.",
             "Quindi x\u00B2 + 1 \u2265 0 per ogni x reale."},
            "x\u00B2 + 1"},
        WorkingCase{
            "root_of_a_decimal",
            "1",
            "0",
            "-0.21",
            1,
            NESSUNAVVISO,
            {"Equazione associata: x\u00B2 \u2212 0.21 = 0",
             "\u0394 = b\u00B2 \u2212 4ac = 0\u00B2 \u2212 4\u00B71\u00B7(\u22120.21) = 0 + 0.84 = "
             "0.84",
             "\u221A\u0394 = \u221A0.84 = \u221A(84/100) = \u221A(21/25) = \u221A21/5",
             "x = (\u2212b \u00B1 \u221A\u0394)/(2a) = (\u00B1\u221A21/5)/2 = \u00B1\u221A21/10",
             "x\u2081 = \u2212\u221A21/10 \u2248 \u22120.458258",
             "x\u2082 = \u221A21/10 \u2248 0.458258",
             "a > 0 e \u0394 > 0: il trinomio ha il segno di a, positivo, per x < x\u2081 e per x "
             "> x\u2082; \u00E8 negativo per x\u2081 < x < x\u2082.",
             "Quindi x\u00B2 \u2212 0.21 > 0 per x < \u2212\u221A21/10 \u2228 x > \u221A21/10."},
            "x\u00B2 \u2212 0.21"},
        WorkingCase{
            "first_degree_dividing_by_a_negative",
            "0",
            "-3",
            "-5",
            3,
            NESSUNAVVISO,
            {"Con a = 0 manca il termine in x\u00B2: la disequazione \u00E8 di primo grado.",
             "\u22123x \u2212 5 \u2265 0", "\u22123x \u2265 5",
             "x \u2264 \u22125/3 \u2248 \u22121.66667   (dividendo per \u22123 < 0 il verso "
             "cambia)",
             "Quindi \u22123x \u2212 5 \u2265 0 per x \u2264 \u22125/3."},
            "\u22123x \u2212 5"},
        WorkingCase{
            "first_degree_halfway",
            "0",
            "200000",
            "-888889",
            1,
            NESSUNAVVISO,
            {"Con a = 0 manca il termine in x\u00B2: la disequazione \u00E8 di primo grado.",
             "200000x \u2212 888889 > 0", "200000x > 888889",
             "x > 888889/200000 \u2248 4.44445   (dividendo per 200000 > 0 il verso resta)",
             "Quindi 200000x \u2212 888889 > 0 per x > 888889/200000."},
            "200000x \u2212 888889"},
        WorkingCase{"no_x_at_all",
                    "0",
                    "0",
                    "-1",
                    2,
                    NESSUNAVVISO,
                    {"Con a = 0 e b = 0 non resta la x: la disequazione \u00E8 \u22121 < 0, che "
                     "\u00E8 vera.",
                     "Quindi la disequazione vale per ogni x reale."},
                    "\u22121"},
        WorkingCase{
            "six_digits_differ",
            "-0.6",
            "1.2",
            "-0.6",
            2,
            RISPOSTADIVERSA,
            {"Attenzione: la soluzione sopra, calcolata a sei cifre, \u00E8 diversa da quella "
             "esatta, che \u00E8 quella di questo svolgimento.",
             "a < 0: si moltiplica per \u22121 e il verso cambia.",
             "\u22120.6x\u00B2 + 1.2x \u2212 0.6 < 0 diventa 0.6x\u00B2 \u2212 1.2x + 0.6 > 0",
             "Equazione associata: 0.6x\u00B2 \u2212 1.2x + 0.6 = 0",
             "\u0394 = b\u00B2 \u2212 4ac = (\u22121.2)\u00B2 \u2212 4\u00B70.6\u00B70.6 = 1.44 "
             "\u2212 1.44 = 0",
             "\u0394 = 0: x\u2081 = x\u2082 = \u2212b/(2a) = 1.2/1.2 = 1",
             "a > 0 e \u0394 = 0: il trinomio ha il segno di a, positivo, per x \u2260 x\u2081, e "
             "vale 0 in x\u2081.",
             "Quindi 0.6x\u00B2 \u2212 1.2x + 0.6 > 0 per x \u2260 1."},
            "0.6x\u00B2 \u2212 1.2x + 0.6"}),
    [](const testing::TestParamInfo<WorkingCase> &info) { return std::string(info.param.name); });
// NOLINTEND(bugprone-suspicious-missing-comma)

TEST(Working, ShowsTheDotsOnlyOnTheLine) {
    // The roots are -5/2 and 1 for all four relations, so each run must show two dots: hollow for
    // the strict relations 1 and 2, filled for 3 and 4.
    for (const int verso : {1, 2, 3, 4}) {
        const esatto::Soluzione soluzione =
            esatto::risolviesatta("2", "3", "-5", static_cast<algebra::Verso>(verso));
        // At the narrow width the sentences have to wrap, so the pieces they are broken into are
        // searched as well.
        const Lines lines = svolgimento(soluzione, NARROW, true);
        const Lines picture = disegno(soluzione, NARROW, true);
        std::size_t dots = 0;
        for (const std::string &line : lines) {
            for (const char *dot : {"\u25CF", "\u25CB"}) {
                // Moving on by one byte is enough: the rest of a dot is continuation bytes, which
                // cannot begin another match.
                for (auto at = line.find(dot); at != std::string::npos;
                     at = line.find(dot, at + 1)) {
                    // Compares the line's content, not its position, so a dot in a sentence or in
                    // the final set fails here, and the count below fails if the axis has lost
                    // one.
                    EXPECT_EQ(line, picture.back());
                    ++dots;
                }
            }
        }
        EXPECT_EQ(dots, 2U);
    }
}

// Six significant digits from the exact value: the first-degree root of
// b x + c, -c/b, for the coefficient texts.
struct DigitsCase {
    const char *name;
    const char *b, *c;
    // In UTF-8, with U+2212 as the minus sign and raised digits for the exponent.
    const char *text;
    // Whether the six digits are the whole value: 2.5 is, while 1234567/1000 = 1234.567 shown as
    // 1234.57 is not.
    bool exact;
};

void PrintTo(const DigitsCase &value, std::ostream *out) {
    *out << value.name;
}

// Coefficients beyond a double's range, as a typed power gives them.
const std::string MENO1E320 = "-1" + std::string(320, '0');
// `DigitsCase` keeps only the pointer given by `c_str()`, so these strings must stay at namespace
// scope and unchanged until the tests have run.
const std::string UNOE400 = "1" + std::string(400, '0');

class SixDigits : public testing::TestWithParam<DigitsCase> {};

TEST_P(SixDigits, RoundHalfAwayFromZeroWithoutExponentNotation) {
    const auto &p = GetParam();
    // With a as "0" there is one root, -c/b, and the relation does not affect it. `at(0)` throws
    // if no root was found, where an unchecked index would read past the end.
    const esatto::Soluzione soluzione = esatto::risolviesatta("0", p.b, p.c, algebra::MAGGIORE);
    const scrittura::Seicifre sei = scrittura::seicifre(soluzione.radici.at(0));
    EXPECT_EQ(scrittura::testoseicifre(sei), p.text);
    EXPECT_EQ(sei.esatto, p.exact);
}

// The cases sit on the limits of the notation. 123456 and 0.0001 are written in full, while
// 1/100000 takes a power of ten. 1999999/2 = 999999.5 rounds to 1000000, which needs a seventh
// digit and so becomes 1·10^6. Halfway values move away from zero on both sides: 4.444445 gives
// 4.44445 and -4.444445 gives -4.44445. Trailing zeros are dropped, so the mantissa is 1 and not
// 1.00000.
INSTANTIATE_TEST_SUITE_P(
    Values, SixDigits,
    testing::Values(
        DigitsCase{"exact_half", "2", "-5", "2.5", true},
        DigitsCase{"exact_integer", "1", "-123456", "123456", true},
        DigitsCase{"exact_but_longer", "1000", "-1234567", "1234.57", false},
        // 888889/200000 = 4.444445 exactly: its double is below, the
        // school rule goes up; negative, away from zero too.
        DigitsCase{"halfway_up", "200000", "-888889", "4.44445", false},
        DigitsCase{"halfway_negative", "200000", "888889", "\u22124.44445", false},
        DigitsCase{"halfway_from_one", "200000", "-200001", "1.00001", false},
        DigitsCase{"a_third", "3", "-1", "0.333333", false},
        // Nines carried into a seventh digit.
        DigitsCase{"carried", "2", "-1999999", "1\u00B710\u2076", false},
        DigitsCase{"small", "100000000000", "-799997", "7.99997\u00B710\u207B\u2076", true},
        DigitsCase{"smallest_fixed", "10000", "-1", "0.0001", true},
        DigitsCase{"below_fixed", "100000", "-1", "1\u00B710\u207B\u2075", true},
        DigitsCase{"large", "1", "-1234567000000", "1.23457\u00B710\u00B9\u00B2", false},
        // Beyond a double's range: the exponent found exactly, not through
        // an infinity cast to int.
        DigitsCase{"beyond_a_double", "3", MENO1E320.c_str(), "3.33333\u00B710\u00B3\u00B9\u2079",
                   false},
        DigitsCase{"below_a_double", UNOE400.c_str(), "-1", "1\u00B710\u207B\u2074\u2070\u2070",
                   true}),
    [](const testing::TestParamInfo<DigitsCase> &info) { return std::string(info.param.name); });

TEST(SixDigits, IrrationalRootsOnTheirHalfwayPoints) {
    // x^2 - 2: sqrt(2) = 1.41421356..., below the halfway 1.414215.
    const esatto::Soluzione soluzione = esatto::risolviesatta("1", "0", "-2", algebra::MAGGIORE);
    // The roots are in ascending order, so index 1 is sqrt(2) and index 0 its opposite, which must
    // round to the same digits.
    const scrittura::Seicifre sei = scrittura::seicifre(soluzione.radici.at(1));
    EXPECT_EQ(scrittura::testoseicifre(sei), "1.41421");
    // An irrational root has no finite decimal form, so no six digits can be exact.
    EXPECT_FALSE(sei.esatto);
    EXPECT_EQ(scrittura::testoseicifre(scrittura::seicifre(soluzione.radici.at(0))),
              "\u22121.41421");
}

TEST(Ascii, TurnsEverySignOfTheWorking) {
    // A root sign becomes a call around what follows it: a number or Δ gets parentheses, while
    // (84/100) keeps its own and is not wrapped twice. A factor in front needs a `*`, as in
    // 2*sqrt(97), and the division in √21/5 stays outside the call.
    EXPECT_EQ(scrittura::inascii("\u221A\u0394 = \u221A388 = 2\u221A97, \u221A(84/100) = "
                                 "\u221A21/5"),
              "sqrt(Delta) = sqrt(388) = 2*sqrt(97), sqrt(84/100) = sqrt(21)/5");
    // Lowered digits become plain ones, x1, while raised ones need a caret, 3^2, or 3² would read
    // as 32.
    EXPECT_EQ(scrittura::inascii("x\u2081 \u2264 x \u2265 \u22125 \u2228 x \u2260 "
                                 "1 \u00B1 2\u00B73\u00B2"),
              "x1 <= x >= -5 V x != 1 +- 2*3^2");
    // A raised minus and the digits after it share one caret, giving 10^-6.
    EXPECT_EQ(scrittura::inascii("7.99997\u00B710\u207B\u2076 \u2248 \u00E8"),
              "7.99997*10^-6 ~ e'");
    // A character with no replacement gives one question mark, not one for each of its three
    // bytes.
    EXPECT_EQ(scrittura::inascii("\u2603"), "?");
}

// The program's own answer against the exact set.
struct AnswerCase {
    const char *name;
    // The same coefficients twice: as floats for `risolvi` and below as text for `risolviesatta`.
    // The two must be kept in step by hand, except where the float is meant to have lost the
    // value, as with 10^-46.
    float a, b, c;
    const char *ta, *tb, *tc;
    int verso;
    // Whether the two sets should count as equal; false marks inputs where single precision
    // changes the set itself.
    bool same;
};

void PrintTo(const AnswerCase &value, std::ostream *out) {
    *out << value.name;
}

class SixDigitAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(SixDigitAnswer, DiffersOnlyWhenTheSetDoes) {
    const auto &p = GetParam();
    // Local copies, because the case is constant and the signs and the relation may have to be
    // turned round.
    float a = p.a;
    float b = p.b;
    float c = p.c;
    auto verso = static_cast<algebra::Verso>(p.verso);
    // `risolvi` is given a first coefficient that is not negative. For -0.6x^2 + 1.2x - 0.6 < 0 it
    // receives 0.6, -1.2, 0.6 and >. A zero passes through unchanged, as first degree.
    if (a < 0) {
        invertisegni(a, b, c, verso);
    }
    // The exact solver gets the texts and `p.verso` as typed, because it turns a negative a round
    // by itself. Passing the local `verso` would pair a reversed relation with coefficients that
    // were not reversed.
    EXPECT_EQ(stessoinsieme(
                  risolvi(a, b, c, verso),
                  esatto::risolviesatta(p.ta, p.tb, p.tc, static_cast<algebra::Verso>(p.verso))),
              p.same);
}

// In the cancellation case the roots are near -10^8 and -10^-8. The discriminant 10^16 - 4 rounds
// to 10^16 in a float, its root is 10^8, and -b + 10^8 gives 0. With 10^-46 read as 0, x + 1 > 0
// leaves one ray from -1, while the exact inequality has two roots and holds outside them. In the
// fewer_digits case the roots are 0 and 1/3, and showing the second as 0.333333 must still count
// as the same set.
INSTANTIATE_TEST_SUITE_P(
    Cases, SixDigitAnswer,
    testing::Values(
        AnswerCase{"two_roots", 2, 3, -5, "2", "3", "-5", 1, true},
        AnswerCase{"between", 1, 1, -1, "1", "1", "-1", 4, true},
        AnswerCase{"no_root", 1, 2, 3, "1", "2", "3", 2, true},
        AnswerCase{"repeated_root", 1, -2, 1, "1", "-2", "1", 1, true},
        AnswerCase{"first_degree_message", 0, 3, -5, "0", "3", "-5", 1, true},
        // Six digits of 1/3 are not a different set.
        AnswerCase{"fewer_digits", 3, -1, 0, "3", "-1", "0", 2, true},
        // 0.6x^2 - 1.2x + 0.6 > 0: single precision finds no root.
        AnswerCase{"repeated_root_missed", -0.6F, 1.2F, -0.6F, "-0.6", "1.2", "-0.6", 2, false},
        // 10^-46 is 0 in single precision.
        AnswerCase{"a_read_as_zero", 0.0F, 1, 1, "0.0000000000000000000000000000000000000000000001",
                   "1", "1", 1, false},
        // The small root lost to cancellation: -1e-8 shown as 0.
        AnswerCase{"cancellation", 1, 1e8F, 1, "1", "100000000", "1", 2, false}),
    [](const testing::TestParamInfo<AnswerCase> &info) { return std::string(info.param.name); });

} // namespace

} // namespace test_spiega
