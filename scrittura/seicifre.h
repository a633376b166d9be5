// A real number to the six significant digits the program's own lines show,
// rounded from the exact value as a class rounds: half away from zero.
#pragma once

#include "reale.h"

#include <string>

namespace scrittura {

// |x| is about cifre 10^(esponente - 5), with 10^5 <= cifre < 10^6 (cifre
// is 0 for 0); `esatto` when that is x itself.
struct Seicifre {
    algebra::Intero cifre;
    int esponente = 0;
    bool negativo = false;
    bool esatto = true;
};

Seicifre seicifre(const algebra::Reale &x);

// In UTF-8, without exponent notation: fixed point from 10^-4 to below 10^6,
// else a power of ten (7.99997·10⁻⁶); no trailing zeros.
std::string testoseicifre(const Seicifre &x);

} // namespace scrittura
