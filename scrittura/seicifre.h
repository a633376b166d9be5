// A real number to the six significant digits the program's own lines show,
// rounded from the exact value as a class rounds: half away from zero.
#pragma once

#include "reale.h"

#include <string>

namespace scrittura {

// |x| is about cifre 10^(esponente - n + 1) for n significant digits, with
// 10^(n - 1) <= cifre < 10^n (cifre is 0 for 0); `esatto` when that is x
// itself.
struct Seicifre {
    algebra::Intero cifre;
    int esponente = 0;
    bool negativo = false;
    bool esatto = true;
};

// x to `n` significant digits (six unless said), whatever its size: the
// exponent found by exact comparisons, never through a double, which a
// typed number of a thousand digits would take to infinity.
Seicifre seicifre(const algebra::Reale &x, int n = 6);

// floor(x · 10^k) for any real x, exactly.
algebra::Intero pavimentodieci(const algebra::Reale &x, int k);

// In UTF-8, without exponent notation: fixed point from 10^-4 to below 10^6,
// else a power of ten (7.99997·10⁻⁶); no trailing zeros, unless `zeri`
// keeps every significant digit, as for a value that is only approximate
// (α ≈ 1.000000·10⁻²⁹).
std::string testoseicifre(const Seicifre &x, bool zeri = false);

} // namespace scrittura
