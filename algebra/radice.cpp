#include "radice.h"

#include "radicireali.h"

#include <algorithm>
#include <utility>

namespace algebra {

namespace {

Isolante intervallo(const Radice &x) {
    return {x.sinistra, x.destra};
}

// The interval narrowed to a 2^16th of its width: with the quadratic
// refinement that costs little more than halving it.
void stringi(const PolinomioIntero &p, Isolante &i) {
    restringi(p, i, (i.destra - i.sinistra) / 65536);
}

// x against a number that is not a root of higher degree: y outside x's
// interval decides at once; inside it, y is x exactly when it is a root of
// x's polynomial, else narrowing the interval leaves y out of it in the end.
int conreale(const Radice &x, const Reale &y) {
    Isolante i = intervallo(x);
    for (bool primavolta = true;; primavolta = false) {
        if (confronta(y, razionale(i.sinistra)) <= 0) {
            return 1;
        }
        if (confronta(y, razionale(i.destra)) >= 0) {
            return -1;
        }
        if (primavolta && segnoinreale(x.polinomio, y) == 0) {
            return 0;
        }
        stringi(x.polinomio, i);
    }
}

// Two roots of higher degree: apart when their intervals are; equal when
// the gcd of their polynomials has a root where the intervals meet (it has
// at most one there, as each interval holds one root of its polynomial
// alone); else narrowing both intervals sets them apart.
int conradice(const Radice &x, const Radice &y) {
    Isolante i = intervallo(x);
    Isolante j = intervallo(y);
    for (bool primavolta = true;; primavolta = false) {
        if (i.destra <= j.sinistra) {
            return -1;
        }
        if (j.destra <= i.sinistra) {
            return 1;
        }
        if (primavolta) {
            // The same polynomial is its own gcd: a root and its narrowed copy.
            const PolinomioIntero g =
                x.polinomio == y.polinomio ? x.polinomio : mcdintero(x.polinomio, y.polinomio);
            if (gradointero(g) >= 1) {
                const Razionale &da = std::max(i.sinistra, j.sinistra);
                const Razionale &a = std::min(i.destra, j.destra);
                if (segnoin(g, da) * segnoin(g, a) < 0) {
                    return 0;
                }
            }
        }
        stringi(x.polinomio, i);
        stringi(y.polinomio, j);
    }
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

Radice ristretta(Radice x, const Razionale &ampiezza) {
    Isolante i = intervallo(x);
    restringi(x.polinomio, i, ampiezza);
    x.sinistra = std::move(i.sinistra);
    x.destra = std::move(i.destra);
    return x;
}

Intero pavimentoradice(const Radice &x, const Razionale &scala) {
    Isolante i = intervallo(x);
    for (;;) {
        Intero basso = pavimento(i.sinistra * scala);
        if (basso == pavimento(i.destra * scala)) {
            return basso;
        }
        stringi(x.polinomio, i);
    }
}

double approssimaradice(const Radice &x) {
    Isolante i = intervallo(x);
    // The root is not 0 (a rational): in the end 0 is outside the interval.
    while ((i.sinistra < 0 && i.destra > 0) ||
           (i.destra - i.sinistra) * (Intero(1) << 64) > std::min(abs(i.sinistra), abs(i.destra))) {
        stringi(x.polinomio, i);
    }
    const Razionale meta = (i.sinistra + i.destra) / 2;
    const double v = quoziente(abs(numerator(meta)), denominator(meta));
    return meta < 0 ? -v : v;
}

} // namespace algebra
