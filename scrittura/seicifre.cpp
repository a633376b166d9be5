#include "seicifre.h"

#include "decimale.h"
#include "radice.h"
#include "simboli.h"
#include "teorianumeri.h"

#include <cstdlib>
#include <utility>

namespace scrittura {

namespace {

using algebra::Intero;
using algebra::Reale;

// floor(|x| n / d) for n >= 0, d > 0, exact: the square root taken on
// integers, so that a value on a halfway point is seen as such. A negative
// root of higher degree is floored as it is, where it keeps what narrowing
// it learned: x n / d is irrational, so floor(-x n / d) is -floor(x n / d) - 1.
Intero pavimento(const Reale &x, bool negativo, const Intero &n, const Intero &d) {
    if (x.radice) {
        const Intero f = algebra::pavimentoradice(*x.radice, algebra::frazione(n, d));
        return negativo ? Intero(-f - 1) : f;
    }
    const Intero p = negativo ? Intero(-x.p) : x.p;
    const Intero q = negativo ? Intero(-x.q) : x.q;
    Intero intera = p * n;
    if (q != 0 && x.r != 0) {
        const Intero qn = q * n;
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

// floor(|x| 10^k multiplied by `per`), or of x itself when not `negativo`.
Intero scalato(const Reale &x, bool negativo, int k, unsigned per) {
    const Intero dieci = algebra::potenzadieci(static_cast<unsigned>(std::abs(k)));
    return k >= 0 ? pavimento(x, negativo, dieci * per, 1) : pavimento(x, negativo, per, dieci);
}

} // namespace

Intero pavimentodieci(const Reale &x, int k) {
    return scalato(x, false, k, 1);
}

Seicifre seicifre(const Reale &x, int n) {
    Seicifre risultato;
    const int segno = algebra::confronta(x, Reale{});
    if (segno == 0) {
        return risultato;
    }
    risultato.negativo = segno < 0;
    int e = algebra::esponentedieci(x);
    const Intero basso = algebra::potenzadieci(static_cast<unsigned>(n - 1));
    // Half away from zero: floor(2 |x| 10^k) + 1, halved.
    Intero cifre = (scalato(x, risultato.negativo, n - 1 - e, 2) + 1) / 2;
    if (cifre == 10 * basso) {
        cifre = basso;
        ++e;
    }
    risultato.cifre = cifre;
    risultato.esponente = e;
    const int k = n - 1 - e;
    const Intero dieci = algebra::potenzadieci(static_cast<unsigned>(std::abs(k)));
    const Intero p = abs(x.p);
    risultato.esatto =
        algebra::erazionale(x) && (k >= 0 ? p * dieci == cifre * x.d : p == cifre * dieci * x.d);
    return risultato;
}

std::string testoseicifre(const Seicifre &x, bool zeri) {
    if (x.cifre == 0) {
        return "0";
    }
    std::string cifre = x.cifre.str();
    if (!zeri) {
        cifre.erase(cifre.find_last_not_of('0') + 1);
    }
    std::string testo = x.negativo ? segnomeno() : "";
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
