// A rational point strictly inside a stretch of the line between exact
// roots: where a test evaluates a chart's row or a set exactly.
#pragma once

#include "reale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

// Inside the stretch before radici[k] (after the last one for k =
// radici.size()), radici in increasing order.
inline algebra::Razionale puntodentro(const std::vector<algebra::Reale> &radici, std::size_t k) {
    if (radici.empty()) {
        return 0;
    }
    if (k == 0) {
        return algebra::Razionale(std::floor(algebra::approssima(radici.front()))) - 1;
    }
    if (k == radici.size()) {
        return algebra::Razionale(std::ceil(algebra::approssima(radici.back()))) + 1;
    }
    algebra::Razionale x((algebra::approssima(radici[k - 1]) + algebra::approssima(radici[k])) / 2);
    EXPECT_LT(algebra::confronta(radici[k - 1], algebra::razionale(x)), 0);
    EXPECT_LT(algebra::confronta(algebra::razionale(x), radici[k]), 0);
    return x;
}
