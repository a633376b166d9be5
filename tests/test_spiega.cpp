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

namespace {

using Lines = std::vector<std::string>;

// The narrowest picture: a 40-column window less the tab and the last
// column.
constexpr int NARROW = 31;

struct PictureCase {
    const char *name;
    const char *a, *b, *c;
    int verso;
    Lines lines;
    int colonne = NARROW;
};

void PrintTo(const PictureCase &value, std::ostream *out) {
    *out << value.name;
}

class Picture : public testing::TestWithParam<PictureCase> {};

TEST_P(Picture, ShowsTheSignsTheRootsAndTheSet) {
    const auto &p = GetParam();
    EXPECT_EQ(disegno(esatto::risolviesatta(p.a, p.b, p.c, static_cast<algebra::Verso>(p.verso)),
                      p.colonne, false),
              p.lines);
}

// x^2 - 3x + 2: roots 1 and 2; x^2 + 2x + 1: -1 twice; x^2 + 2x + 3: none.
const std::string TWO_LABELS = "         1         2";
const std::string TWO_SIGNS = "    +    0    -    0    +";
const std::string ONE_LABEL = "             -1";
const std::string ONE_SIGNS = "      +       0      +";
const std::string NO_ROOT = "              +";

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

TEST(Picture, DrawsInUnicodeWithFilledAndHollowDots) {
    EXPECT_EQ(disegno(esatto::risolviesatta("1", "0", "-2", algebra::MAGGIORE), NARROW, true),
              (Lines{"        \u2212\u221A2       \u221A2", "    +    0    \u2212    0    +",
                     "\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u25CB"
                     "\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u25CB"
                     "\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550\u2550 x"}));
}

// The columns of a UTF-8 text.
int columns(const std::string &text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
    }));
}

struct Label {
    std::string text;
    int from, to; // columns, `to` past the end
};

// The labels a picture shows, row by row, left to right.
std::vector<Label> labels(const Lines &picture) {
    std::vector<Label> found;
    for (std::size_t row = 0; row + 2 < picture.size(); ++row) {
        const std::string &line = picture[row];
        for (std::size_t at = line.find_first_not_of(' '); at != std::string::npos;) {
            const std::size_t end = std::min(line.find(' ', at), line.size());
            found.push_back(
                {line.substr(at, end - at), static_cast<int>(at), static_cast<int>(end)});
            at = line.find_first_not_of(' ', end);
        }
    }
    return found;
}

algebra::Intero tento(unsigned k) {
    algebra::Intero power = 1;
    for (unsigned i = 0; i < k; ++i) {
        power *= 10;
    }
    return power;
}

// -10^k and 10^k / 7, whose labels grow with k, on either side of 0.
esatto::Soluzione tworoots(unsigned left, unsigned right) {
    esatto::Soluzione soluzione;
    algebra::Reale first;
    first.p = -tento(left);
    algebra::Reale second;
    second.p = tento(right);
    second.d = 7;
    soluzione.radici = {first, second};
    soluzione.segni = {esatto::POSITIVO, esatto::NEGATIVO, esatto::POSITIVO};
    esatto::Intervallo between;
    between.inizio = {false, first, false};
    between.fine = {false, second, true};
    soluzione.insieme = {between};
    return soluzione;
}

TEST(Picture, LabelsNeverOverlapAndStandOverTheirRoots) {
    for (int colonne = NARROW; colonne <= 72; colonne += 3) {
        for (unsigned left = 0; left <= 40; left += 2) {
            for (unsigned right = 0; right <= 40; right += 3) {
                SCOPED_TRACE(testing::Message()
                             << colonne << " columns, 10^" << left << " and 10^" << right << "/7");
                const esatto::Soluzione soluzione = tworoots(left, right);
                const Lines picture = disegno(soluzione, colonne, false);
                for (const std::string &line : picture) {
                    EXPECT_LE(columns(line), colonne);
                }
                const std::string &line = picture.back();
                const std::size_t first = line.find('o');
                const std::size_t second = line.find('*');
                ASSERT_NE(first, std::string::npos);
                ASSERT_NE(second, std::string::npos);
                // Every label whole and apart from the other, in order; the
                // values themselves unless one is longer than the line.
                std::vector<std::string> texts;
                for (const auto &root : soluzione.radici) {
                    texts.push_back(testoreale(root, false));
                }
                if (columns(texts[0]) > colonne || columns(texts[1]) > colonne) {
                    texts = {"x1", "x2"};
                }
                const std::vector<Label> shown = labels(picture);
                ASSERT_EQ(shown.size(), 2U);
                EXPECT_EQ(shown[0].text, texts[0]);
                EXPECT_EQ(shown[1].text, texts[1]);
                EXPECT_LE(shown[0].from, static_cast<int>(first));
                EXPECT_GT(shown[0].to, static_cast<int>(first));
                EXPECT_LE(shown[1].from, static_cast<int>(second));
                EXPECT_GT(shown[1].to, static_cast<int>(second));
            }
        }
    }
}

struct WorkingCase {
    const char *name;
    const char *a, *b, *c;
    int verso;
    Lines start; // the lines between the heading and the picture
};

void PrintTo(const WorkingCase &value, std::ostream *out) {
    *out << value.name;
}

class Working : public testing::TestWithParam<WorkingCase> {};

TEST_P(Working, GoesFromTheEquationToTheExactSet) {
    const auto &p = GetParam();
    const esatto::Soluzione soluzione =
        esatto::risolviesatta(p.a, p.b, p.c, static_cast<algebra::Verso>(p.verso));
    const Lines lines = svolgimento(soluzione, NARROW, false);
    const Lines picture = disegno(soluzione, NARROW, false);
    ASSERT_EQ(lines.size(), p.start.size() + picture.size() + 4);
    EXPECT_EQ(lines.front(), "Svolgimento");
    EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 1 + static_cast<long>(p.start.size())),
              p.start);
    // Then the picture between blank lines, and the set as the last line.
    auto at = lines.begin() + 1 + static_cast<long>(p.start.size());
    EXPECT_EQ(*at, "");
    EXPECT_EQ(Lines(at + 1, at + 1 + static_cast<long>(picture.size())), picture);
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines.back(), testoinsieme(soluzione.insieme, false));
}

INSTANTIATE_TEST_SUITE_P(
    Exercises, Working,
    testing::Values(
        WorkingCase{"two_roots",
                    "2",
                    "3",
                    "-5",
                    1,
                    {"Equazione associata: 2x^2 + 3x - 5 = 0",
                     "Delta = b^2 - 4ac = 3^2 - 4*2*(-5) = 9 + 40 = 49",
                     "x = (-b +- sqrt(Delta)) / 2a = (-3 +- 7) / 4",
                     "x1 = -5/2 (~ -2.5)   x2 = 1"}},
        // Each root on a line of its own when both do not fit.
        WorkingCase{"irrational_roots",
                    "1",
                    "1",
                    "-1",
                    4,
                    {"Equazione associata: x^2 + x - 1 = 0",
                     "Delta = b^2 - 4ac = 1^2 - 4*1*(-1) = 1 + 4 = 5",
                     "x = (-b +- sqrt(Delta)) / 2a = (-1 +- sqrt(5)) / 2",
                     "x1 = (-1-sqrt(5))/2 (~ -1.61803)", "x2 = (-1+sqrt(5))/2 (~ 0.618034)"}},
        WorkingCase{"repeated_root_of_tenths",
                    "0.1",
                    "0.2",
                    "0.1",
                    1,
                    {"Equazione associata: 0.1x^2 + 0.2x + 0.1 = 0",
                     "Delta = b^2 - 4ac = 0.2^2 - 4*0.1*0.1 = 0.04 - 0.04 = 0",
                     "Delta = 0: x1 = x2 = -b / 2a = -0.2 / 0.2 = -1"}},
        WorkingCase{"no_real_root",
                    "1",
                    "2",
                    "3",
                    2,
                    {"Equazione associata: x^2 + 2x + 3 = 0",
                     "Delta = b^2 - 4ac = 2^2 - 4*1*3 = 4 - 12 = -8",
                     "Delta < 0: l'equazione non ha radici reali e il trinomio e' sempre "
                     "positivo"}},
        // The numbers as typed: "5-3" is 5, "-.50" is -0.5.
        WorkingCase{"negative_a_multiplied",
                    "-1",
                    "5-3",
                    "-.50",
                    3,
                    {"Il coefficiente a e' negativo: si moltiplica per -1 e il verso cambia:",
                     "-x^2 + 5x - 0.5 >= 0  diventa  x^2 - 5x + 0.5 <= 0",
                     "Equazione associata: x^2 - 5x + 0.5 = 0",
                     "Delta = b^2 - 4ac = (-5)^2 - 4*1*0.5 = 25 - 2 = 23",
                     "x = (-b +- sqrt(Delta)) / 2a = (5 +- sqrt(23)) / 2",
                     "x1 = (5-sqrt(23))/2 (~ 0.102084)", "x2 = (5+sqrt(23))/2 (~ 4.89792)"}},
        WorkingCase{"first_degree",
                    "0",
                    "-3",
                    "-5",
                    3,
                    {"Con a = 0 la disequazione e' di primo grado: -3x - 5 >= 0",
                     "Radice di -3x - 5 = 0: x1 = -5/3 (~ -1.66667)", "-3x >= 5",
                     "x <= -5/3   (diviso per -3, numero negativo: il verso cambia)"}},
        WorkingCase{"no_x_at_all",
                    "0",
                    "0",
                    "-1",
                    2,
                    {"Con a = 0 e b = 0 la disequazione diventa -1 < 0, vera per ogni x"}}),
    [](const testing::TestParamInfo<WorkingCase> &info) { return std::string(info.param.name); });

TEST(Working, ShowsTheDotsOnlyOnTheLine) {
    for (const int verso : {1, 2, 3, 4}) {
        const esatto::Soluzione soluzione =
            esatto::risolviesatta("2", "3", "-5", static_cast<algebra::Verso>(verso));
        const Lines lines = svolgimento(soluzione, NARROW, true);
        const Lines picture = disegno(soluzione, NARROW, true);
        std::size_t dots = 0;
        for (const std::string &line : lines) {
            for (const char *dot : {"\u25CF", "\u25CB"}) {
                for (auto at = line.find(dot); at != std::string::npos;
                     at = line.find(dot, at + 1)) {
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
    const char *text;
    bool exact;
};

void PrintTo(const DigitsCase &value, std::ostream *out) {
    *out << value.name;
}

class SixDigits : public testing::TestWithParam<DigitsCase> {};

TEST_P(SixDigits, RoundHalfAwayFromZeroWithoutExponentNotation) {
    const auto &p = GetParam();
    const esatto::Soluzione soluzione = esatto::risolviesatta("0", p.b, p.c, algebra::MAGGIORE);
    const scrittura::Seicifre sei = scrittura::seicifre(soluzione.radici.at(0));
    EXPECT_EQ(scrittura::testoseicifre(sei), p.text);
    EXPECT_EQ(sei.esatto, p.exact);
}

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
        DigitsCase{"large", "1", "-1234567000000", "1.23457\u00B710\u00B9\u00B2", false}),
    [](const testing::TestParamInfo<DigitsCase> &info) { return std::string(info.param.name); });

TEST(SixDigits, IrrationalRootsOnTheirHalfwayPoints) {
    // x^2 - 2: sqrt(2) = 1.41421356..., below the halfway 1.414215.
    const esatto::Soluzione soluzione = esatto::risolviesatta("1", "0", "-2", algebra::MAGGIORE);
    const scrittura::Seicifre sei = scrittura::seicifre(soluzione.radici.at(1));
    EXPECT_EQ(scrittura::testoseicifre(sei), "1.41421");
    EXPECT_FALSE(sei.esatto);
    EXPECT_EQ(scrittura::testoseicifre(scrittura::seicifre(soluzione.radici.at(0))),
              "\u22121.41421");
}

TEST(Ascii, TurnsEverySignOfTheWorking) {
    EXPECT_EQ(scrittura::inascii("\u221A\u0394 = \u221A388 = 2\u221A97, \u221A(84/100) = "
                                 "\u221A21/5"),
              "sqrt(Delta) = sqrt(388) = 2*sqrt(97), sqrt(84/100) = sqrt(21)/5");
    EXPECT_EQ(scrittura::inascii("x\u2081 \u2264 x \u2265 \u22125 \u2228 x \u2260 "
                                 "1 \u00B1 2\u00B73\u00B2"),
              "x1 <= x >= -5 V x != 1 +- 2*3^2");
    EXPECT_EQ(scrittura::inascii("7.99997\u00B710\u207B\u2076 \u2248 \u00E8"),
              "7.99997*10^-6 ~ e'");
    EXPECT_EQ(scrittura::inascii("\u2603"), "?");
}

// The program's own answer against the exact set.
struct AnswerCase {
    const char *name;
    float a, b, c;
    const char *ta, *tb, *tc;
    int verso;
    bool same;
};

void PrintTo(const AnswerCase &value, std::ostream *out) {
    *out << value.name;
}

class SixDigitAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(SixDigitAnswer, DiffersOnlyWhenTheSetDoes) {
    const auto &p = GetParam();
    float a = p.a;
    float b = p.b;
    float c = p.c;
    auto verso = static_cast<algebra::Verso>(p.verso);
    if (a < 0) {
        invertisegni(a, b, c, verso);
    }
    EXPECT_EQ(stessoinsieme(
                  risolvi(a, b, c, verso),
                  esatto::risolviesatta(p.ta, p.tb, p.tc, static_cast<algebra::Verso>(p.verso))),
              p.same);
}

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
