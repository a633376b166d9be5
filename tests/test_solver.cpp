#include "console.h"
#include "redirect.h"
#include "solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>

namespace {

const float INF = std::numeric_limits<float>::infinity();
const float NaN = std::numeric_limits<float>::quiet_NaN();

std::uint32_t bits(float value) {
    std::uint32_t out;
    std::memcpy(&out, &value, sizeof out);
    return out;
}

struct NormalisationCase {
    float a, b, c;
    int verso;
    float na, nb, nc;
    int nverso;
};

class Normalisation : public testing::TestWithParam<NormalisationCase> {};

TEST_P(Normalisation, FlipsEverySignBitAndMirrorsTheRelation) {
    auto p = GetParam();
    invertisegni(p.a, p.b, p.c, p.verso);
    EXPECT_EQ(bits(p.a), bits(p.na));
    EXPECT_EQ(bits(p.b), bits(p.nb));
    EXPECT_EQ(bits(p.c), bits(p.nc));
    EXPECT_EQ(p.verso, p.nverso);
}

INSTANTIATE_TEST_SUITE_P(Relations, Normalisation,
                         testing::Values(NormalisationCase{-1, 0, 4, 1, 1, -0.0F, -4, 2},
                                         NormalisationCase{-2, -0.0F, -3, 2, 2, 0, 3, 1},
                                         NormalisationCase{-0.5F, 1, 0, 3, 0.5F, -1, -0.0F, 4},
                                         NormalisationCase{-INF, INF, 1, 4, INF, -INF, -1, 3},
                                         NormalisationCase{-1, 2, 3, 7, 1, -2, -3, 7}));

TEST(Normalisation, NotANumberKeepsItsPayloadAndFlipsItsSign) {
    float a = -1;
    float b = NaN;
    float c = 1;
    int verso = 1;
    invertisegni(a, b, c, verso);
    EXPECT_EQ(bits(b), bits(NaN) ^ 0x80000000U);
}

struct LineCase {
    float a, b, c;
    int verso;
    const char *line;
};

class InequalityLine : public testing::TestWithParam<LineCase> {};

TEST_P(InequalityLine, WritesSignsAndNumbersExactly) {
    const auto &p = GetParam();
    Redirect io;
    visualizzadisequazione(p.a, p.b, p.c, p.verso);
    EXPECT_EQ(io.output(), std::string("\n\tDisequazione = ") + p.line + "\n");
}

INSTANTIATE_TEST_SUITE_P(Lines, InequalityLine,
                         testing::Values(LineCase{2, 3, -5, 1, "2x^2 +3x -5 > 0"},
                                         LineCase{1, 0, -4, 4, "1x^2 0x -4 <= 0"},
                                         LineCase{1, -0.0F, -4, 2, "1x^2 -0x -4 < 0"},
                                         LineCase{-0.0F, 1, 1, 3, "-0x^2 +1x +1 >= 0"},
                                         LineCase{0, 0, 0, 1, "0x^2 0x 0 > 0"},
                                         LineCase{0.1F, 0.2F, 0.1F, 1, "0.1x^2 +0.2x +0.1 > 0"},
                                         LineCase{1234567, -0.000012345678F, 1e20F, 2,
                                                  "1.23457e+06x^2 -1.23457e-05x +1e+20 < 0"},
                                         LineCase{INF, -INF, NaN, 3, "infx^2 -infx nan >= 0"},
                                         LineCase{1, 2, 3, 0, "1x^2 +2x +3  0"},
                                         LineCase{1, 2, 3, 5, "1x^2 +2x +3  0"}));

// What calcola writes after the inequality line.
std::string solution(float a, float b, float c, int verso) {
    Redirect io;
    calcola(a, b, c, verso);
    return io.output();
}

const std::string EMPTY = std::string("\n\n\tS = ") + consoleemptyset() + "\n";
const std::string ALL = "\n\n\tS = (-oo ; +oo)\n";

// How the C library writes the not-a-number that x86 arithmetic makes, whose
// sign bit is set: -nan with glibc, nan with the Windows build's library.
const std::string MADE_NAN = [] {
    std::ostringstream text;
    text << -NaN;
    return text.str();
}();

struct SolutionCase {
    const char *name;
    float a, b, c;
    int verso;
    std::string text;
};

class SolutionSet : public testing::TestWithParam<SolutionCase> {};

TEST_P(SolutionSet, IsWrittenExactly) {
    const auto &p = GetParam();
    EXPECT_EQ(solution(p.a, p.b, p.c, p.verso), p.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolutionSet,
    testing::Values(
        // Discriminant below 0: 1x^2 +2x +3.
        SolutionCase{"negative_greater", 1, 2, 3, 1, ALL},
        SolutionCase{"negative_less", 1, 2, 3, 2, EMPTY},
        SolutionCase{"negative_greater_equal", 1, 2, 3, 3, ALL},
        SolutionCase{"negative_less_equal", 1, 2, 3, 4, EMPTY},
        // Discriminant 0: 1x^2 +2x +1.
        SolutionCase{"zero_greater", 1, 2, 1, 1, "\n\n\tS = (-oo ; -1) U (-1 ; +oo)\n"},
        SolutionCase{"zero_less", 1, 2, 1, 2, EMPTY},
        SolutionCase{"zero_greater_equal", 1, 2, 1, 3, ALL},
        SolutionCase{"zero_less_equal", 1, 2, 1, 4, "\n\n\tRisultato : x = -1\n"},
        SolutionCase{"zero_root_is_minus_zero", 1, 0, 0, 4, "\n\n\tRisultato : x = -0\n"},
        // Discriminant above 0.
        SolutionCase{"positive_greater", 2, 3, -5, 1,
                     "\n\n\t x < -2.5 V x > 1\n\n\tS = (-oo ; -2.5) U (1 ; +oo)\n"},
        SolutionCase{"positive_less", 1, -3, 2, 2, "\n\n\t1 < x < 2\n\n\tS = (1 ; 2)\n"},
        SolutionCase{"positive_greater_equal", 1, -3, 2, 3,
                     "\n\n\t x <= 1 V x >= 2\n\n\tS = (-oo ; 1] U [2 ; +oo)\n"},
        SolutionCase{"positive_less_equal", 1, -3, 2, 4, "\n\n\t1 <= x <= 2\n\n\tS = [1 ; 2]\n"},
        SolutionCase{"roots_rounded_to_six_digits", 3, 1, -1, 2,
                     "\n\n\t-0.767592 < x < 0.434259\n\n\tS = (-0.767592 ; 0.434259)\n"},
        // Rounding: b^2 in single precision against an exact 4ac.
        SolutionCase{"tenths_have_two_roots", 0.1F, 0.2F, 0.1F, 1,
                     "\n\n\t x < -1.0002 V x > -0.999798\n\n\tS = (-oo ; -1.0002) U (-0.999798 ; "
                     "+oo)\n"},
        SolutionCase{"three_tenths_greater_is_everything", 0.3F, 0.6F, 0.3F, 1, ALL},
        SolutionCase{"three_tenths_greater_equal_is_everything", 0.3F, 0.6F, 0.3F, 3, ALL},
        SolutionCase{"three_tenths_less_is_empty", 0.3F, 0.6F, 0.3F, 2, EMPTY},
        SolutionCase{"three_tenths_less_equal_is_empty", 0.3F, 0.6F, 0.3F, 4, EMPTY},
        // a is 0: the message alone, with no line end.
        SolutionCase{"a_zero", 0, 1, 1, 1,
                     "\n\nLequazione non puo' effere svolta perche' il coefficiente a e' uguale "
                     "a 0."},
        SolutionCase{"a_minus_zero", -0.0F, 1, 1, 4,
                     "\n\nLequazione non puo' effere svolta perche' il coefficiente a e' uguale "
                     "a 0."},
        // Infinities follow IEEE arithmetic, and so does the not-a-number
        // (MADE_NAN) that comes out of it.
        SolutionCase{"infinite_a_and_zero_c_writes_nothing", INF, 1, 0, 1, ""},
        SolutionCase{"plus_infinite_b", 1, INF, 1, 1,
                     "\n\n\t x < " + MADE_NAN + " V x > -inf\n\n\tS = (-oo ; " + MADE_NAN +
                         ") U (-inf ; +oo)\n"},
        SolutionCase{"minus_infinite_b", 1, -INF, 1, 2,
                     "\n\n\tinf < x < " + MADE_NAN + "\n\n\tS = (inf ; " + MADE_NAN + ")\n"},
        SolutionCase{"not_a_number_writes_nothing", 1, NaN, 1, 3, ""}),
    [](const testing::TestParamInfo<SolutionCase> &info) { return std::string(info.param.name); });

TEST(Discriminant, KeepsTheProductFourACExact) {
    // Rounding 4ac to single precision, as an all-float calculation would,
    // makes both discriminants exactly 0; kept exact, one is slightly above
    // and the other slightly below.
    const auto allfloat = [](float a, float b, float c) {
        const float product = 4.0F * a * c;
        return b * b - product;
    };
    EXPECT_EQ(allfloat(0.1F, 0.2F, 0.1F), 0.0F);
    EXPECT_EQ(allfloat(0.3F, 0.6F, 0.3F), 0.0F);
    EXPECT_GT(discriminante(0.1F, 0.2F, 0.1F), 1.5e-9F);
    EXPECT_LT(discriminante(0.1F, 0.2F, 0.1F), 1.7e-9F);
    EXPECT_LT(discriminante(0.3F, 0.6F, 0.3F), -1.3e-8F);
    EXPECT_GT(discriminante(0.3F, 0.6F, 0.3F), -1.5e-8F);
}

TEST(Roots, ComeFromTheDiscriminantRoundedToSinglePrecision) {
    // b^2 - 4 = 1e16 - 4 rounds to the single-precision 1e16 itself, whose
    // square root is a little above 1e8; the exact discriminant would give a
    // small root of about -1e-08 instead of 0.681411.
    EXPECT_EQ(solution(1, 1e8F, 1, 2),
              "\n\n\t-1e+08 < x < 0.681411\n\n\tS = (-1e+08 ; 0.681411)\n");
}

} // namespace
