// Exact numbers: integers of any size and fractions in lowest terms.
#pragma once

// GCC 12 warns of a maybe-uninitialized limb inside Boost's rational
// normalisation once it is inlined into our code (a false alarm: the limbs
// are written before they are read); the headers are not ours to fix.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <boost/multiprecision/cpp_int.hpp>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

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

// The largest integer not above x.
inline Intero pavimento(const Razionale &x) {
    Intero q;
    Intero r;
    divide_qr(numerator(x), denominator(x), q, r);
    return r < 0 ? Intero(q - 1) : q;
}

} // namespace algebra
