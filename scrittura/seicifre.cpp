#include "seicifre.h"

#include "decimale.h"
#include "teorianumeri.h"

#include <cmath>
#include <cstdlib>

namespace scrittura {

namespace {

using algebra::Intero;
using algebra::Reale;

// floor(x n / d) for x >= 0, n >= 0, d > 0, exact: the square root taken
// on integers, so that a value on a halfway point is seen as such.
Intero pavimento(const Reale &x, const Intero &n, const Intero &d) {
    Intero intera = x.p * n;
    if (x.q != 0 && x.r != 0) {
        const Intero qn = x.q * n;
        const Intero quadrato = qn * qn * x.r;
        const Intero radice = algebra::radiceintera(quadrato);
        const bool esatta = radice * radice == quadrato;
        intera += qn > 0 ? radice : Intero(-radice - (esatta ? 0 : 1));
    }
    const Intero denominatore = x.d * d;
    Intero quoziente = intera / denominatore;
    if (intera % denominatore != 0 && intera < 0) {
        --quoziente;
    }
    return quoziente;
}

// floor(x 10^k multiplied by `per`).
Intero scalato(const Reale &x, int k, unsigned per) {
    const Intero dieci = algebra::potenzadieci(static_cast<unsigned>(std::abs(k)));
    return k >= 0 ? pavimento(x, dieci * per, 1) : pavimento(x, per, dieci);
}

std::string apice(int n) {
    static const char *const cifre[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                        "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    std::string testo = n < 0 ? "\u207B" : "";
    for (const char c : std::to_string(std::abs(n))) {
        testo += cifre[c - '0'];
    }
    return testo;
}

} // namespace

Seicifre seicifre(const Reale &x) {
    Seicifre risultato;
    const int segno = algebra::confronta(x, Reale{});
    if (segno == 0) {
        return risultato;
    }
    risultato.negativo = segno < 0;
    const Reale m = segno < 0 ? Reale{-x.p, -x.q, x.r, x.d} : x;
    // The double's exponent is right or one off; the exact floor decides.
    int e = static_cast<int>(std::floor(std::log10(std::fabs(algebra::approssima(x)))));
    const Intero centomila = 100000;
    for (;;) {
        const Intero f = scalato(m, 5 - e, 1);
        if (f < centomila) {
            --e;
        } else if (f >= 10 * centomila) {
            ++e;
        } else {
            break;
        }
    }
    // Half away from zero: floor(2 m 10^k) + 1, halved.
    Intero n = (scalato(m, 5 - e, 2) + 1) / 2;
    if (n == 10 * centomila) {
        n = centomila;
        ++e;
    }
    risultato.cifre = n;
    risultato.esponente = e;
    const int k = 5 - e;
    const Intero dieci = algebra::potenzadieci(static_cast<unsigned>(std::abs(k)));
    risultato.esatto =
        algebra::erazionale(m) && (k >= 0 ? m.p * dieci == n * m.d : m.p == n * dieci * m.d);
    return risultato;
}

std::string testoseicifre(const Seicifre &x) {
    if (x.cifre == 0) {
        return "0";
    }
    std::string cifre = x.cifre.str();
    cifre.erase(cifre.find_last_not_of('0') + 1);
    std::string testo = x.negativo ? "\u2212" : "";
    const int e = x.esponente;
    const int n = static_cast<int>(cifre.size());
    if (e >= -4 && e < 6) {
        if (e < 0) {
            testo += "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + cifre;
        } else if (n <= e + 1) {
            testo += cifre + std::string(static_cast<std::size_t>(e + 1 - n), '0');
        } else {
            const std::size_t intere = static_cast<std::size_t>(e) + 1;
            testo += cifre.substr(0, intere) + "." + cifre.substr(intere);
        }
        return testo;
    }
    testo += cifre.substr(0, 1);
    if (n > 1) {
        testo += "." + cifre.substr(1);
    }
    return testo + "\u00B710" + apice(e);
}

} // namespace scrittura
