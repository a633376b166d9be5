// Exact decimals: the numbers as typed, which keep their decimal digits.
#pragma once

#include "numeri.h"

namespace algebra {

// cifre / 10^scala, with scala as small as it can be (no trailing zero in
// cifre when scala > 0); zero is {0, 0}.
struct Decimale {
    Intero cifre;
    unsigned scala = 0;
};

// The number a coefficient text stands for, as the program converts it:
// the longest start of the text that reads as an optional minus sign,
// digits and at most one point ("5-3" is 5, "1.2.3" is 1.2, "-", "." and
// "" are 0, "-0" is 0).
Decimale leggidecimale(const char *testo);

// x y and x - y, exact.
Decimale prodotto(const Decimale &x, const Decimale &y);
Decimale differenza(const Decimale &x, const Decimale &y);

// 10^n.
Intero potenzadieci(unsigned n);

// The digits of x written with `scala` (at least x's own) digits after the
// point: x 10^scala.
Intero ascala(const Decimale &x, unsigned scala);

} // namespace algebra
