// The sign chart of a product: one row per factor under the roots' labels,
// 0 at a row's own roots and a bar at the others, the product's row, and
// the line with the set; in ASCII and in UTF-8, at the narrowest window and
// through a pipe.
#include "disegno.h"
#include "linguaggio.h"
#include "polinomiale.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

polinomiale::Schema schema(const char *testo) {
    const auto d = std::get<linguaggio::Disequazione>(linguaggio::leggidisequazione(testo));
    return polinomiale::risolvipolinomio(std::get<algebra::Polinomio>(linguaggio::riduci(d)),
                                         d.verso)
        .schema;
}

struct ChartCase {
    const char *name;
    const char *testo;
    int colonne;
    bool unicode;
    Lines lines;
};

void PrintTo(const ChartCase &value, std::ostream *out) {
    *out << value.name;
}

class Chart : public testing::TestWithParam<ChartCase> {};

TEST_P(Chart, HasOneRowPerFactorAndTheProductsLast) {
    const auto &c = GetParam();
    EXPECT_EQ(disegno(schema(c.testo), c.colonne, c.unicode), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Products, Chart,
    testing::Values(
        ChartCase{"three_factors_ascii_40", "(x - 1)(x + 2)(x - 3) >= 0", 31, false, {}},
        ChartCase{"three_factors_unicode_40", "(x - 1)(x + 2)(x - 3) >= 0", 31, true, {}},
        ChartCase{"three_factors_ascii_80", "(x - 1)(x + 2)(x - 3) >= 0", 71, false, {}},
        ChartCase{"three_factors_unicode_80", "(x - 1)(x + 2)(x - 3) >= 0", 71, true, {}},
        ChartCase{"square_and_no_real_root_40", "(x - 1)^2 (x^2 + 1)(x + 2) < 0", 31, true, {}},
        ChartCase{"long_labels_named_80", "(x^2 - 1234567890123x - 1)(x - 1) > 0", 71, false,
                  {}}),
    [](const testing::TestParamInfo<ChartCase> &info) { return std::string(info.param.name); });

} // namespace
