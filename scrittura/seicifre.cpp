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

// -x; of a root of higher degree only its value, not its name.
Reale opposto(const Reale &x) {
    if (x.radice) {
        algebra::Radice r = *x.radice;
        r.nome = algebra::Alfa{};
        for (std::size_t i = 1; i < r.polinomio.size(); i += 2) {
            r.polinomio[i] = -r.polinomio[i];
        }
        if (r.polinomio.data().back() < 0) {
            r.polinomio = -r.polinomio;
        }
        std::swap(r.sinistra, r.destra);
        r.sinistra = -r.sinistra;
        r.destra = -r.destra;
        return algebra::comereale(std::move(r));
    }
    return Reale{-x.p, -x.q, x.r, x.d};
}

// floor(x n / d) for n >= 0, d > 0, exact: the square root taken on
// integers, so that a value on a halfway point is seen as such.
Intero pavimento(const Reale &x, const Intero &n, const Intero &d) {
    if (x.radice) {
        return algebra::pavimentoradice(*x.radice, algebra::frazione(n, d));
    }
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

} // namespace

Intero pavimentodieci(const Reale &x, int k) {
    return scalato(x, k, 1);
}

Seicifre seicifre(const Reale &x, int n) {
    Seicifre risultato;
    const int segno = algebra::confronta(x, Reale{});
    if (segno == 0) {
        return risultato;
    }
    risultato.negativo = segno < 0;
    const Reale m = segno < 0 ? opposto(x) : x;
    int e = algebra::esponentedieci(m);
    const Intero basso = algebra::potenzadieci(static_cast<unsigned>(n - 1));
    // Half away from zero: floor(2 m 10^k) + 1, halved.
    Intero cifre = (scalato(m, n - 1 - e, 2) + 1) / 2;
    if (cifre == 10 * basso) {
        cifre = basso;
        ++e;
    }
    risultato.cifre = cifre;
    risultato.esponente = e;
    const int k = n - 1 - e;
    const Intero dieci = algebra::potenzadieci(static_cast<unsigned>(std::abs(k)));
    risultato.esatto = algebra::erazionale(m) &&
                       (k >= 0 ? m.p * dieci == cifre * m.d : m.p == cifre * dieci * m.d);
    return risultato;
}

std::string testoseicifre(const Seicifre &x) {
    if (x.cifre == 0) {
        return "0";
    }
    std::string cifre = x.cifre.str();
    cifre.erase(cifre.find_last_not_of('0') + 1);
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
