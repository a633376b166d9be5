#include "radice.h"

#include "decimale.h"
#include "lavoro.h"
#include "radicireali.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace algebra {

namespace {

// The first question asked of a root that its interval cannot answer
// narrows it by 16 bits; each further one by twice as many as the one
// before, so that the precision a question needs is reached in a few steps
// whatever it is, and never overshot by more than the last of them.
constexpr unsigned PRIMIBIT = 16;

unsigned doppio(unsigned bit) {
    return std::min(2 * bit, BITMASSIMI);
}

Razionale larghezza(const Radice &x) {
    return x.destra - x.sinistra;
}

// x's interval narrowed to a 2^bit-th of its width, kept in the root.
void stringi(const Radice &x, const Razionale &ampiezza) {
    Isolante i{x.sinistra, x.destra, x.celle};
    restringi(x.polinomio, i, ampiezza);
    x.sinistra = std::move(i.sinistra);
    x.destra = std::move(i.destra);
    x.celle = i.celle;
}

void stringi(const Radice &x, unsigned bit) {
    stringi(x, larghezza(x) / (Intero(1) << bit));
}

// Whether x is known to BITMASSIMI bits of its size: the most a line may
// ask of it.
bool alimite(const Radice &x) {
    const Razionale scala = std::max(abs(x.sinistra), abs(x.destra));
    return larghezza(x) * (Intero(1) << BITMASSIMI) <= scala;
}

// x against a number that is not a root of higher degree: y outside x's
// interval decides at once; inside it, y is x exactly when it is a root of
// x's polynomial, else narrowing the interval leaves y out of it in the end
// (how soon depends on how close y is, which the line's budget bounds).
int conreale(const Radice &x, const Reale &y) {
    for (unsigned bit = PRIMIBIT, volta = 0;; bit = doppio(bit), ++volta) {
        if (confronta(y, razionale(x.sinistra)) <= 0) {
            return 1;
        }
        if (confronta(y, razionale(x.destra)) >= 0) {
            return -1;
        }
        if (volta == 0 && segnoinreale(x.polinomio, y) == 0) {
            return 0;
        }
        stringi(x, bit);
    }
}

// Two roots of higher degree: apart when their intervals are; equal when
// the gcd of their polynomials has a root where the intervals meet (it has
// at most one there, as each interval holds one root of its polynomial
// alone); else narrowing both intervals sets them apart, unless they agree
// beyond BITMASSIMI bits or the line's budget, when they are too close to
// tell apart.
int conradice(const Radice &x, const Radice &y) {
    for (unsigned bit = PRIMIBIT, volta = 0;; bit = doppio(bit), ++volta) {
        if (x.destra <= y.sinistra) {
            return -1;
        }
        if (y.destra <= x.sinistra) {
            return 1;
        }
        if (volta == 0) {
            // The same polynomial is its own gcd: a root and its narrowed copy.
            const PolinomioIntero g =
                x.polinomio == y.polinomio ? x.polinomio : mcdintero(x.polinomio, y.polinomio);
            if (gradointero(g) >= 1) {
                const Razionale &da = std::max(x.sinistra, y.sinistra);
                const Razionale &a = std::min(x.destra, y.destra);
                if (segnoin(g, da) * segnoin(g, a) < 0) {
                    return 0;
                }
            }
        }
        if (alimite(x) && alimite(y)) {
            throw Radicitroppovicine();
        }
        try {
            stringi(x, bit);
            stringi(y, bit);
        } catch (const Troppolavoro &) {
            throw Radicitroppovicine();
        }
    }
}

// -1, 0 or 1 as r is below, at or above 10^k, for a rational r > 0; on
// integers, as the ends of a narrowed root are thousands of bits long, and
// a fraction made of them would be reduced by a gcd for nothing.
int controdieci(const Razionale &r, int k) {
    const Intero potenza = potenzadieci(static_cast<unsigned>(std::abs(k)));
    const Intero a = k >= 0 ? numerator(r) : Intero(numerator(r) * potenza);
    const Intero b = k >= 0 ? Intero(denominator(r) * potenza) : denominator(r);
    return a < b ? -1 : (a > b ? 1 : 0);
}

// e with 10^e <= r < 10^(e + 1), for a rational r > 0: from the sizes of its
// numerator and denominator, give or take one, then exact comparisons.
int esponenterazionale(const Razionale &r) {
    const auto bit = static_cast<double>(static_cast<long>(msb(numerator(r))) -
                                         static_cast<long>(msb(denominator(r))));
    auto e = static_cast<int>(std::floor(bit * 0.30102999566398120));
    while (controdieci(r, e) < 0) {
        --e;
    }
    while (controdieci(r, e + 1) >= 0) {
        ++e;
    }
    return e;
}

// floor(a · b), on integers.
Intero pavimentodelprodotto(const Razionale &a, const Razionale &b) {
    Intero q;
    Intero r;
    divide_qr(Intero(numerator(a) * numerator(b)), Intero(denominator(a) * denominator(b)), q, r);
    return r < 0 ? Intero(q - 1) : q;
}

} // namespace

Reale comereale(Radice radice) {
    Reale x;
    x.radice = std::make_shared<const Radice>(std::move(radice));
    return x;
}

int confrontaradice(const Radice &x, const Reale &y) {
    return y.radice ? conradice(x, *y.radice) : conreale(x, y);
}

Intero pavimentoradice(const Radice &x, const Razionale &scala) {
    for (unsigned bit = PRIMIBIT;; bit = doppio(bit)) {
        Intero basso = pavimentodelprodotto(x.sinistra, scala);
        if (basso == pavimentodelprodotto(x.destra, scala)) {
            return basso;
        }
        stringi(x, bit);
    }
}

int esponenteradice(const Radice &x) {
    // The root is not 0 (a rational): in the end 0 is outside the interval.
    for (unsigned bit = PRIMIBIT;; bit = doppio(bit)) {
        if (x.sinistra > 0 || x.destra < 0) {
            const bool positiva = x.sinistra > 0;
            const Razionale basso = positiva ? x.sinistra : Razionale(-x.destra);
            const Razionale alto = positiva ? x.destra : Razionale(-x.sinistra);
            const int e = esponenterazionale(basso);
            // The root is above basso and below alto.
            if (controdieci(alto, e + 1) <= 0) {
                return e;
            }
        }
        stringi(x, bit);
    }
}

double approssimaradice(const Radice &x) {
    // The root is not 0 (a rational): in the end 0 is outside the interval.
    for (unsigned bit = PRIMIBIT; x.sinistra < 0 && x.destra > 0; bit = doppio(bit)) {
        stringi(x, bit);
    }
    stringi(x, std::min(abs(x.sinistra), abs(x.destra)) / (Intero(1) << 64));
    const Razionale meta = (x.sinistra + x.destra) / 2;
    const double v = quoziente(abs(numerator(meta)), denominator(meta));
    return meta < 0 ? -v : v;
}

} // namespace algebra
