// Exact numbers: integers of any size and fractions in lowest terms.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

namespace algebra {

using Intero = boost::multiprecision::cpp_int;
using Razionale = boost::multiprecision::cpp_rational;

// n / d in lowest terms, for d != 0. Every fraction is made here: the
// cpp_rational of Boost 1.74 (Debian 12) throws for a negative denominator
// instead of moving the sign to the numerator.
inline Razionale frazione(Intero n, Intero d) {
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return Razionale(n, d);
}

} // namespace algebra
