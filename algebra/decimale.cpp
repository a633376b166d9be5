/*
 * Reads decimal text and multiplies or subtracts exactly on integer digits paired with a
 * power-of-ten scale, passing each result through normalizza so that equal values have equal
 * fields.
 */
#include "decimale.h"

#include <algorithm>
#include <utility>

namespace algebra {

namespace {

Decimale normalizza(Intero cifre, unsigned scala) {
    if (cifre == 0) {
        return {};
    }
    // 1200 with scale 3 becomes 120 with 2, then 12 with 1, where the last digit 2 stops the loop.
    while (scala > 0 && cifre % 10 == 0) {
        cifre /= 10;
        --scala;
    }
    return {std::move(cifre), scala};
}

} // namespace

Decimale leggidecimale(const char *testo) {
    const char *c = testo;
    const bool negativo = *c == '-';
    if (negativo) {
        ++c;
    }
    Intero cifre = 0;
    unsigned scala = 0;
    for (; *c >= '0' && *c <= '9'; ++c) {
        cifre = cifre * 10 + (*c - '0');
    }
    if (*c == '.') {
        for (++c; *c >= '0' && *c <= '9'; ++c) {
            cifre = cifre * 10 + (*c - '0');
            ++scala;
        }
    }
    if (negativo) {
        cifre = -cifre;
    }
    return normalizza(std::move(cifre), scala);
}

Decimale prodotto(const Decimale &x, const Decimale &y) {
    return normalizza(x.cifre * y.cifre, x.scala + y.scala);
}

Decimale differenza(const Decimale &x, const Decimale &y) {
    const unsigned scala = std::max(x.scala, y.scala);
    // Both operands need the larger scale first: 1.5 - 0.25 becomes 150 - 25 = 125 at scale 2.
    return normalizza(ascala(x, scala) - ascala(y, scala), scala);
}

Intero potenzadieci(unsigned n) {
    return boost::multiprecision::pow(Intero(10), n);
}

Intero ascala(const Decimale &x, unsigned scala) {
    // A scala below x.scala would wrap around in this unsigned subtraction and ask for an enormous
    // power.
    return x.cifre * potenzadieci(scala - x.scala);
}

} // namespace algebra
