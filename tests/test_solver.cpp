#include "bits.h"
#include "console.h"
#include "esteso.h"
#include "mainloop.h"
#include "redirect.h"
#include "risposta.h"
#include "solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

// The names of each test file live in a namespace of their own: CI builds
// the tests as one unit (CMAKE_UNITY_BUILD).
namespace test_solver {

namespace {

// The integer steps under test, by their own names.
using esteso::afloat;
using esteso::dadouble;
using esteso::dafloat;
using esteso::differenza;
using esteso::Esteso;
using esteso::opposto;
using esteso::prodotto;
using esteso::quoziente;
using esteso::somma;

const float INF = std::numeric_limits<float>::infinity();
const float NaN = std::numeric_limits<float>::quiet_NaN();

// The test name GoogleTest shows for a case of a table whose rows start
// with a name; each table's PrintTo prints that name, not the row's bytes.
template <class Case> std::string casename(const testing::TestParamInfo<Case> &info) {
    return info.param.name;
}

struct NormalisationCase {
    const char *name;
    float a, b, c;
    int verso;
    float na, nb, nc;
    int nverso;
};

void PrintTo(const NormalisationCase &value, std::ostream *out) {
    *out << value.name;
}

class Normalisation : public testing::TestWithParam<NormalisationCase> {};

TEST_P(Normalisation, FlipsEverySignBitAndMirrorsTheRelation) {
    auto p = GetParam();
    auto verso = static_cast<algebra::Verso>(p.verso);
    invertisegni(p.a, p.b, p.c, verso);
    EXPECT_EQ(bits(p.a), bits(p.na));
    EXPECT_EQ(bits(p.b), bits(p.nb));
    EXPECT_EQ(bits(p.c), bits(p.nc));
    EXPECT_EQ(verso, p.nverso);
}

INSTANTIATE_TEST_SUITE_P(
    Relations, Normalisation,
    testing::Values(NormalisationCase{"greater", -1, 0, 4, 1, 1, -0.0F, -4, 2},
                    NormalisationCase{"less", -2, -0.0F, -3, 2, 2, 0, 3, 1},
                    NormalisationCase{"greater_equal", -0.5F, 1, 0, 3, 0.5F, -1, -0.0F, 4},
                    NormalisationCase{"less_equal", -INF, INF, 1, 4, INF, -INF, -1, 3},
                    NormalisationCase{"unknown_relation", -1, 2, 3, 7, 1, -2, -3, 7}),
    casename<NormalisationCase>);

TEST(Normalisation, NotANumberKeepsItsPayloadAndFlipsItsSign) {
    float a = -1;
    float b = NaN;
    float c = 1;
    algebra::Verso verso = algebra::MAGGIORE;
    invertisegni(a, b, c, verso);
    EXPECT_EQ(bits(b), bits(NaN) ^ 0x80000000U);
}

struct LineCase {
    const char *name;
    float a, b, c;
    int verso;
    const char *line;
};

void PrintTo(const LineCase &value, std::ostream *out) {
    *out << value.name;
}

class InequalityLine : public testing::TestWithParam<LineCase> {};

TEST_P(InequalityLine, WritesSignsAndNumbersExactly) {
    const auto &p = GetParam();
    Redirect io;
    visualizzadisequazione(p.a, p.b, p.c, static_cast<algebra::Verso>(p.verso));
    EXPECT_EQ(io.output(), std::string("\n\tDisequazione = ") + p.line + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, InequalityLine,
    testing::Values(LineCase{"signs", 2, 3, -5, 1, "2x^2 +3x -5 > 0"},
                    LineCase{"zero_b_has_no_plus", 1, 0, -4, 4, "1x^2 0x -4 <= 0"},
                    LineCase{"minus_zero_b", 1, -0.0F, -4, 2, "1x^2 -0x -4 < 0"},
                    LineCase{"minus_zero_a", -0.0F, 1, 1, 3, "-0x^2 +1x +1 >= 0"},
                    LineCase{"all_zero", 0, 0, 0, 1, "0x^2 0x 0 > 0"},
                    LineCase{"tenths", 0.1F, 0.2F, 0.1F, 1, "0.1x^2 +0.2x +0.1 > 0"},
                    LineCase{"six_digits_and_exponents", 1234567, -0.000012345678F, 1e20F, 2,
                             "1.23457e+06x^2 -1.23457e-05x +1e+20 < 0"},
                    // Every not-a-number is written -nan, whatever its sign bit.
                    LineCase{"infinities_and_not_a_number", INF, -INF, NaN, 3,
                             "infx^2 -infx -nan >= 0"},
                    LineCase{"relation_zero", 1, 2, 3, 0, "1x^2 +2x +3  0"},
                    LineCase{"relation_five", 1, 2, 3, 5, "1x^2 +2x +3  0"}),
    casename<LineCase>);

// What calcola writes after the inequality line.
std::string solution(float a, float b, float c, int verso) {
    Redirect io;
    calcola(a, b, c, static_cast<algebra::Verso>(verso));
    return io.output();
}

const std::string EMPTY = std::string("\n\n\tS = ") + consoleemptyset() + "\n";
const std::string ALL = "\n\n\tS = (-oo ; +oo)\n";

// A not-a-number, as the program writes it on every platform.
const std::string MADE_NAN = "-nan";

struct SolutionCase {
    const char *name;
    float a, b, c;
    int verso;
    std::string text;
};

void PrintTo(const SolutionCase &value, std::ostream *out) {
    *out << value.name;
}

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
    casename<SolutionCase>);

TEST(Roots, ComeFromTheDiscriminantRoundedToSinglePrecision) {
    // b^2 - 4 = 1e16 - 4 rounds to the single-precision 1e16 itself, whose
    // square root is a little above 1e8; the exact discriminant would give a
    // small root of about -1e-08 instead of 0.681411.
    EXPECT_EQ(solution(1, 1e8F, 1, 2),
              "\n\n\t-1e+08 < x < 0.681411\n\n\tS = (-1e+08 ; 0.681411)\n");
}

// The steps of the calculation, bit for bit. The expected values follow from
// rounding by hand; the comments say how.
struct DiscriminantCase {
    const char *name;
    std::uint32_t a, b, c;
    std::uint32_t delta;
};

void PrintTo(const DiscriminantCase &value, std::ostream *out) {
    *out << value.name;
}

class DiscriminantBits : public testing::TestWithParam<DiscriminantCase> {};

TEST_P(DiscriminantBits, AreRoundedTwice) {
    const auto &p = GetParam();
    EXPECT_EQ(bits(discriminante(frombits(p.a), frombits(p.b), frombits(p.c))), p.delta);
}

// 8150^2 = 66422500 is a single-precision value whose neighbours lie 4 away,
// and its significand is odd. With a = (1 + 2^-23) / 2 and c = +-(1 - 2^-23),
// 4ac = +-(2 - 2^-45): the difference lies 2^-45 inside the halfway point
// to a neighbour. Rounded to 64 bits it lands on the halfway point, which
// then goes to the even neighbour, away from 66422500, where one rounding
// would have taken it.
INSTANTIATE_TEST_SUITE_P(
    Steps, DiscriminantBits,
    testing::Values(
        // 4 * 0.1F * 0.1F is 0.2F^2 exactly: the discriminant is the error of
        // rounding b^2 to single precision, 1.63912772e-09; for 0.3, 0.6, 0.3
        // it is -1.43051153e-08. Kept exact, 4ac makes one slightly above 0
        // and the other slightly below; rounded to single precision, as an
        // all-float calculation would, both would be exactly 0.
        DiscriminantCase{"tenths_slightly_positive", bits(0.1F), bits(0.2F), bits(0.1F),
                         0x30E147AE},
        DiscriminantCase{"three_tenths_slightly_negative", bits(0.3F), bits(0.6F), bits(0.3F),
                         0xB275C290},
        DiscriminantCase{"double_rounding_down_to_even", 0x3F000001, bits(8150.0F), 0x3F7FFFFE,
                         bits(66422496.0F)},
        DiscriminantCase{"double_rounding_up_to_even", 0x3F000001, bits(8150.0F), 0xBF7FFFFE,
                         bits(66422504.0F)},
        DiscriminantCase{"exact_cancellation_is_plus_zero", bits(1.0F), bits(2.0F), bits(1.0F),
                         0x00000000},
        // 2^-140 - 2^-150 is 511.5 units of the smallest subnormal: a tie,
        // to the even 512; a little more taken away and it is 511.
        DiscriminantCase{"subnormal_tie_to_even", bits(0x1p-76F), bits(0x1p-70F), bits(0x1p-76F),
                         0x00000200},
        DiscriminantCase{"subnormal_below_the_tie", bits(0x1p-76F), bits(0x1p-70F), 0x19800001,
                         0x000001FF},
        // -2^-296 is below half the smallest subnormal: a zero, with its sign.
        DiscriminantCase{"underflow_to_minus_zero", 0x00000001, 0x00000000, 0x00000001, 0x80000000},
        DiscriminantCase{"product_beyond_single_precision", bits(3e38F), 0x00000000, bits(3e38F),
                         0xFF800000},
        DiscriminantCase{"product_back_within_range", bits(3e38F), bits(1e19F), bits(1e-30F),
                         bits(1e38F - 1.2e9F)},
        DiscriminantCase{"infinite_b", bits(1.0F), bits(INF), bits(1.0F), 0x7F800000},
        DiscriminantCase{"infinity_times_zero", bits(INF), bits(1.0F), 0x00000000, 0xFFC00000},
        DiscriminantCase{"infinity_minus_infinity", bits(INF), bits(INF), bits(1.0F), 0xFFC00000},
        DiscriminantCase{"not_a_number_b_passes_through", bits(1.0F), 0x7FC01234, bits(1.0F),
                         0x7FC01234},
        // Of two not-a-numbers the larger significand wins; the subtraction
        // keeps the sign of either.
        DiscriminantCase{"larger_not_a_number_wins", 0xFFC00002, 0x7FC00001, bits(1.0F),
                         0xFFC00002},
        DiscriminantCase{"signalling_not_a_number_is_quieted", bits(1.0F), bits(1.0F), 0xFF800001,
                         0xFFC00001}),
    casename<DiscriminantCase>);

struct RootCase {
    const char *name;
    float a, b;
    double radicedelta;
    std::uint32_t x;
};

void PrintTo(const RootCase &value, std::ostream *out) {
    *out << value.name;
}

class RootBits : public testing::TestWithParam<RootCase> {};

TEST_P(RootBits, AreRoundedTwice) {
    const auto &p = GetParam();
    EXPECT_EQ(bits(radice(p.a, p.b, p.radicedelta)), p.x);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, RootBits,
    testing::Values(RootCase{"plus", 1, -3, 1, bits(2.0F)},
                    RootCase{"minus", 1, -3, -1, bits(1.0F)},
                    // 1/6 = 0.0010101...: rounded up in its last place.
                    RootCase{"sixth", 3, -1, 0, 0x3E2AAAAB},
                    RootCase{"cancellation_is_plus_zero", 1, 1, 1, 0x00000000},
                    RootCase{"plus_zero_over_a_negative_a", -1, 1, 1, 0x80000000},
                    // 2a is beyond single precision, and the quotient is not.
                    RootCase{"largest_a", 3e38F, -3e38F, 3e38, bits(1.0F)},
                    RootCase{"quotient_overflows", 0x1p-149F, -3e38F, 0, 0x7F800000},
                    RootCase{"quotient_underflows_to_a_tie", 0.5F, -0x1p-149F, -0x1p-150,
                             0x00000000},
                    RootCase{"infinite_b_against_infinite_root", 1, INF, INF, 0xFFC00000},
                    RootCase{"infinite_a", INF, -1, 3, 0x00000000}),
    casename<RootCase>);

struct RepeatedRootCase {
    const char *name;
    float a, b;
    std::uint32_t x;
};

void PrintTo(const RepeatedRootCase &value, std::ostream *out) {
    *out << value.name;
}

class RepeatedRootBits : public testing::TestWithParam<RepeatedRootCase> {};

TEST_P(RepeatedRootBits, AreRoundedOnce) {
    const auto &p = GetParam();
    EXPECT_EQ(bits(radicedoppia(p.a, p.b)), p.x);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, RepeatedRootBits,
    testing::Values(RepeatedRootCase{"minus_one", 1, 2, bits(-1.0F)},
                    RepeatedRootCase{"minus_zero", 1, 0, 0x80000000},
                    RepeatedRootCase{"third", 1.5F, -1, 0x3EAAAAAB},
                    RepeatedRootCase{"half_the_smallest_subnormal_ties_to_zero", 1, 0x1p-149F,
                                     0x80000000},
                    RepeatedRootCase{"three_halves_of_the_smallest_subnormal_tie_up", -1,
                                     0x1p-148F + 0x1p-149F, 0x00000002},
                    RepeatedRootCase{"overflow", 0x1p-149F, -3e38F, 0x7F800000},
                    RepeatedRootCase{"infinity_over_infinity", INF, INF, 0xFFC00000},
                    RepeatedRootCase{"zero_over_zero", 0, 0, 0xFFC00000},
                    RepeatedRootCase{"over_zero", -0.0F, 1, 0x7F800000},
                    RepeatedRootCase{"not_a_number_passes_through", 1, -NaN, 0xFFC00000}),
    casename<RepeatedRootCase>);

// Rounding to a 64-bit significand, seen in the value's own fields.
struct ExtendedCase {
    const char *name;
    Esteso (*operation)(Esteso, Esteso);
    double x, y;
    int esponente;
    std::uint64_t significando;
};

void PrintTo(const ExtendedCase &value, std::ostream *out) {
    *out << value.name;
}

class ExtendedBits : public testing::TestWithParam<ExtendedCase> {};

TEST_P(ExtendedBits, AreRoundedToNearestEven) {
    const auto &p = GetParam();
    const Esteso out = p.operation(dadouble(p.x), dadouble(p.y));
    ASSERT_EQ(out.tipo, Esteso::FINITO);
    EXPECT_EQ(out.esponente, p.esponente);
    EXPECT_EQ(out.significando, p.significando);
}

constexpr std::uint64_t TOP = std::uint64_t{1} << 63;

INSTANTIATE_TEST_SUITE_P(
    Steps, ExtendedBits,
    testing::Values(
        // From 2^63 to 2^64 the last place is 1.
        ExtendedCase{"sum_tie_to_even_down", somma, 0x1p63, 0.5, 0, TOP},
        ExtendedCase{"sum_tie_to_even_up", somma, 0x1p64, -2.5, 0, ~std::uint64_t{1}},
        ExtendedCase{"sum_above_the_tie", somma, 0x1p63, 0.5 + 0x1p-40, 0, TOP + 1},
        ExtendedCase{"difference_just_below_a_power_of_two", somma, 0x1p64, -0.75, 0,
                     ~std::uint64_t{0}},
        ExtendedCase{"difference_far_below_the_last_place", somma, 0x1p64, -0x1p-900, 1, TOP},
        ExtendedCase{"carry_into_a_new_exponent", somma, 0x1p64 - 0x1p11, 0x1p11 - 0.5, 1, TOP},
        ExtendedCase{"cancellation_exact", differenza, 0x1p-1000 + 0x1p-1040, 0x1p-1000, -1103,
                     TOP},
        // (2^40 + 1)^2 = 2^80 + 2^41 + 1: the 1 is lost.
        ExtendedCase{"product", prodotto, 0x1p40 + 1, 0x1p40 + 1, 17,
                     TOP + (std::uint64_t{1} << 24)},
        ExtendedCase{"product_of_extremes", prodotto, 0x1p-1074, 0x1p-1074, -2211, TOP},
        // 1/3 = 0.010101...: 64 bits, rounded up.
        ExtendedCase{"third", quoziente, 1, 3, -65, 0xAAAAAAAAAAAAAAABULL},
        ExtendedCase{"two_thirds", quoziente, 2, 3, -64, 0xAAAAAAAAAAAAAAABULL},
        ExtendedCase{"quotient_exact", quoziente, 0x1p1000, 0x1p-1000, 1937, TOP}),
    casename<ExtendedCase>);

struct SingleCase {
    const char *name;
    double value;
    std::uint32_t single;
};

void PrintTo(const SingleCase &value, std::ostream *out) {
    *out << value.name;
}

class SinglePrecisionBits : public testing::TestWithParam<SingleCase> {};

TEST_P(SinglePrecisionBits, AreRoundedOnceFromTheExtendedValue) {
    const auto &p = GetParam();
    EXPECT_EQ(bits(afloat(dadouble(p.value))), p.single);
    EXPECT_EQ(bits(afloat(opposto(dadouble(p.value)))), p.single ^ 0x80000000U);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SinglePrecisionBits,
    testing::Values(SingleCase{"tie_to_even_down", 1 + 0x1p-24, 0x3F800000},
                    SingleCase{"above_the_tie", 1 + 0x1p-24 + 0x1p-52, 0x3F800001},
                    SingleCase{"tie_to_even_up", 1 + 0x1p-23 + 0x1p-24, 0x3F800002},
                    SingleCase{"largest", 0x1p128 - 0x1p104, 0x7F7FFFFF},
                    SingleCase{"below_the_overflow_tie", 0x1p128 - 0x1p103 - 0x1p80, 0x7F7FFFFF},
                    SingleCase{"overflow_tie_goes_to_infinity", 0x1p128 - 0x1p103, 0x7F800000},
                    SingleCase{"far_beyond", 0x1p1000, 0x7F800000},
                    SingleCase{"smallest_normal_from_a_tie", 0x1p-126 - 0x1p-150, 0x00800000},
                    SingleCase{"subnormal_tie_to_even", 3 * 0x1p-150, 0x00000002},
                    SingleCase{"half_the_smallest_subnormal", 0x1p-150, 0x00000000},
                    SingleCase{"above_half_the_smallest_subnormal", 0x1p-150 + 0x1p-200,
                               0x00000001},
                    SingleCase{"far_below", 0x1p-1000, 0x00000000},
                    SingleCase{"zero", 0.0, 0x00000000}),
    casename<SingleCase>);

// Infinities, zeros and not-a-numbers, as float bits: IEEE 754 with x86's
// choices.
struct SpecialCase {
    const char *name;
    Esteso (*operation)(Esteso, Esteso);
    std::uint32_t x, y;
    std::uint32_t result;
};

void PrintTo(const SpecialCase &value, std::ostream *out) {
    *out << value.name;
}

// The sign flip as a table's operation: the second operand is not used.
Esteso negated(Esteso x, Esteso /*unused*/) {
    return opposto(x);
}

class SpecialValues : public testing::TestWithParam<SpecialCase> {};

TEST_P(SpecialValues, FollowIeeeWithX86sNotANumber) {
    const auto &p = GetParam();
    EXPECT_EQ(bits(afloat(p.operation(dafloat(frombits(p.x)), dafloat(frombits(p.y))))), p.result);
}

constexpr std::uint32_t PLUS_INF = 0x7F800000;
constexpr std::uint32_t MINUS_INF = 0xFF800000;
constexpr std::uint32_t PLUS_ZERO = 0x00000000;
constexpr std::uint32_t MINUS_ZERO = 0x80000000;
constexpr std::uint32_t ONE = 0x3F800000;
constexpr std::uint32_t MINUS_ONE = 0xBF800000;
// The not-a-number of an invalid operation.
constexpr std::uint32_t INVALID = 0xFFC00000;

INSTANTIATE_TEST_SUITE_P(
    Steps, SpecialValues,
    testing::Values(
        SpecialCase{"infinity_minus_infinity", differenza, PLUS_INF, PLUS_INF, INVALID},
        SpecialCase{"zero_times_infinity", prodotto, PLUS_ZERO, MINUS_INF, INVALID},
        SpecialCase{"infinity_over_infinity", quoziente, PLUS_INF, MINUS_INF, INVALID},
        SpecialCase{"zero_over_zero", quoziente, MINUS_ZERO, PLUS_ZERO, INVALID},
        SpecialCase{"one_minus_one_is_plus_zero", differenza, ONE, ONE, PLUS_ZERO},
        SpecialCase{"minus_zero_plus_minus_zero", somma, MINUS_ZERO, MINUS_ZERO, MINUS_ZERO},
        SpecialCase{"minus_zero_plus_zero", somma, MINUS_ZERO, PLUS_ZERO, PLUS_ZERO},
        SpecialCase{"minus_one_over_zero", quoziente, MINUS_ONE, PLUS_ZERO, MINUS_INF},
        SpecialCase{"one_over_minus_infinity", quoziente, ONE, MINUS_INF, MINUS_ZERO},
        // Of two not-a-numbers with the same significand, the positive one.
        SpecialCase{"equal_not_a_numbers_give_the_positive", somma, 0xFFC00000, 0x7FC00000,
                    0x7FC00000},
        SpecialCase{"a_not_a_number_changes_sign", negated, 0x7FC00005, PLUS_ZERO, 0xFFC00005}),
    casename<SpecialCase>);

TEST(NumberText, WritesEveryNotANumberWithAMinusSign) {
    for (const float value : {NaN, -NaN, frombits(0x7FC01234), frombits(0xFF800001)}) {
        std::ostringstream text;
        text << Numero{value};
        EXPECT_EQ(text.str(), "-nan") << std::hex << bits(value);
    }
    std::ostringstream text;
    text << Numero{INF} << ' ' << Numero{-INF} << ' ' << Numero{-0.0F} << ' ' << Numero{1e-45F};
    EXPECT_EQ(text.str(), "inf -inf -0 1.4013e-45");
}

} // namespace

} // namespace test_solver
