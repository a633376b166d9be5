#include "acapo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The names of each test file live in a namespace of their own: CI builds
// the tests as one unit (CMAKE_UNITY_BUILD).
namespace test_acapo {

namespace {

using Lines = std::vector<std::string>;

struct WrapCase {
    const char *name;
    std::string line;
    int colonne;
    Lines lines;
};

void PrintTo(const WrapCase &value, std::ostream *out) {
    *out << value.name;
}

class Wrap : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, BreaksAtSpacesAndOperatorsWithinTheWidth) {
    const auto &p = GetParam();
    EXPECT_EQ(scrittura::acapo(p.line, p.colonne), p.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Wrap,
    testing::Values(
        WrapCase{"fits", "x = (3 - 7)/4", 13, {"x = (3 - 7)/4"}}, WrapCase{"empty", "", 10, {""}},
        // At the last space that fits, the spaces there dropped; the next
        // line starts with the operator.
        WrapCase{"at_a_space", "Delta = 9 + 40 = 49", 15, {"Delta = 9 + 40", "= 49"}},
        WrapCase{"a_space_just_past_the_width", "abc def", 3, {"abc", "def"}},
        WrapCase{"several_spaces", "x1 = 2   x2 = 3", 8, {"x1 = 2", "x2 = 3"}},
        // A number moves whole to the next line rather than being cut.
        WrapCase{"number_kept_whole", "x = 1.61803398", 10, {"x =", "1.61803398"}},
        // A word longer than a line: after a product, a slash or a bracket.
        WrapCase{"long_word_after_a_product", "4*2*(-5)*123", 9, {"4*2*(-5)*", "123"}},
        WrapCase{"long_word_after_a_slash", "12345/678901", 8, {"12345/", "678901"}},
        WrapCase{"long_word_before_a_root", "700\u221A5102", 6, {"700", "\u221A5102"}},
        // Columns, not bytes: each sign one column, never split.
        WrapCase{
            "utf8_columns", "\u0394 = b\u00B2 \u2212 4ac", 9, {"\u0394 = b\u00B2 \u2212", "4ac"}},
        WrapCase{"utf8_product", "4\u00B72\u00B7(\u22125)", 4, {"4\u00B72\u00B7", "(\u22125)"}},
        // Only a number longer than the line is cut, at the width.
        WrapCase{"number_longer_than_a_line", "123456789", 4, {"1234", "5678", "9"}}),
    [](const testing::TestParamInfo<WrapCase> &info) { return std::string(info.param.name); });

} // namespace

} // namespace test_acapo
