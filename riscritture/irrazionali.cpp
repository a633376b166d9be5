// The reduction over p + q√d: each node a polynomial whose coefficients
// are such numbers, the root √d fixed by the first irrational root met.
#include "irrazionali.h"

#include "riduzione.h"
#include "rifiuto.h"
#include "teorianumeri.h"

#include <algorithm>
#include <string>
#include <utility>

namespace riscritture {

namespace {

using algebra::Intero;
using algebra::PolinomioQuadratico;
using algebra::Quadratico;
using algebra::Razionale;

// A degree past this is refused, even on the way to a lower one.
constexpr std::size_t GRADOMASSIMO = 2;

// One instance is passed by reference through both sides of the inequality, so the root fixed on
// the left also binds the right. While d is 0, every number met so far is rational.
struct Riduttore {
    Intero d = 0; // 0 until a root fixes it
};

// Keeps the size equal to the degree plus one, with zero as the empty vector. The functions below
// read the degree, and whether the unknown is present, from the size alone.
void normalizzaquadratico(PolinomioQuadratico &p) {
    while (!p.empty() && algebra::nullo(p.back())) {
        p.pop_back();
    }
}

// The size is one more than the degree, so up to three coefficients pass.
void controllagrado(const PolinomioQuadratico &p, std::size_t colonna) {
    if (p.size() > GRADOMASSIMO + 1) {
        errore(colonna, "con coefficienti irrazionali si risolvono disequazioni fino al secondo "
                        "grado");
    }
}

// Numbers too large for a line of an exercise: a power of a power.
void controllanumeri(const PolinomioQuadratico &p, std::size_t colonna) {
    for (const Quadratico &c : p) {
        controllagrandezza(c.p, colonna);
        controllagrandezza(c.q, colonna);
    }
}

PolinomioQuadratico costantequadratica(Quadratico c) {
    PolinomioQuadratico p{std::move(c)};
    normalizzaquadratico(p);
    return p;
}

PolinomioQuadratico sommaquadratica(PolinomioQuadratico a, const PolinomioQuadratico &b, bool piu) {
    // Pads a with zeros for the coefficients it lacks; where b is the shorter, the higher ones of
    // a stay as they are.
    if (a.size() < b.size()) {
        a.resize(b.size());
    }
    for (std::size_t i = 0; i < b.size(); ++i) {
        a[i] = piu ? a[i] + b[i] : a[i] - b[i];
    }
    // Leading terms may cancel, as in (x² + x) − x², which must end with size 2.
    normalizzaquadratico(a);
    return a;
}

PolinomioQuadratico prodottoquadratico(const PolinomioQuadratico &a, const PolinomioQuadratico &b,
                                       const Intero &d, std::size_t colonna) {
    // Zero has no coefficients: with both factors empty, the size computed below would wrap
    // around.
    if (a.empty() || b.empty()) {
        return {};
    }
    PolinomioQuadratico p(a.size() + b.size() - 1);
    // Checked before multiplying out, so x²·x is refused even where a later term would cancel the
    // x³.
    controllagrado(p, colonna);
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            // d is needed because √d·√d goes back into the rational part: with d = 2, (1 + √2)(1 −
            // √2) = −1.
            p[i + j] = p[i + j] + algebra::per(a[i], b[j], d);
        }
    }
    normalizzaquadratico(p);
    controllanumeri(p, colonna);
    return p;
}

// The number a node without the unknown stands for.
Quadratico numeroquadratico(const PolinomioQuadratico &p, const Espressione &e, const char *cosa) {
    // Judged after reduction, so x − x + 2 passes as the number 2.
    if (p.size() > 1) {
        errore(e.colonna, std::string(cosa) + " con l'incognita");
    }
    return p.empty() ? Quadratico{} : p[0];
}

// Takes the root of an already reduced radicand and may set r.d on the way; a result outside the
// numbers p + q√d is refused.
Quadratico radice(Riduttore &r, const Espressione &e, const Quadratico &x) {
    if (algebra::segno(x, r.d) < 0 && e.indice == 2) {
        errore(e.colonna, "radice quadrata di un numero negativo");
    }
    if (e.indice == 3) {
        if (x.q != 0) {
            errore(e.colonna, "radice cubica di un numero irrazionale");
        }
        // The integer roots are taken on the absolute value and the sign is put back at the end:
        // −8/27 gives −2/3.
        const Razionale a = x.p < 0 ? Razionale(-x.p) : x.p;
        const Intero n = boost::multiprecision::numerator(a);
        const Intero m = boost::multiprecision::denominator(a);
        const Intero rn = algebra::radicekesima(n, 3);
        const Intero rm = algebra::radicekesima(m, 3);
        // Cubing the roots back tells whether both parts are perfect cubes.
        if (rn * rn * rn != n || rm * rm * rm != m) {
            errore(e.colonna, "radice cubica irrazionale tra i coefficienti: qui si risolvono "
                              "solo radici quadrate");
        }
        const Razionale v = algebra::frazione(rn, rm);
        return {x.p < 0 ? Razionale(-v) : v, 0};
    }
    if (x.q == 0 && r.d == 0 && x.p > 0) {
        // The first irrational root fixes the line's √d.
        const Intero n = boost::multiprecision::numerator(x.p);
        // √(n/m) = √(nm)/m, so the square-free part of n·m gives the root: √(2/3) = √6/3 fixes d =
        // 6, and √8 fixes d = 2.
        const Intero m = boost::multiprecision::denominator(x.p);
        const algebra::Quadrato q = algebra::quadratolibero(n * m);
        // A perfect square, such as 4/9, leaves d free for a later root.
        if (q.r != 1) {
            r.d = q.r;
        }
    }
    // With d = 2, √(3 + 2√2) becomes 1 + √2, while √3 and √(1 + √2) have no value in these numbers
    // and are refused.
    const std::optional<Quadratico> s = algebra::radicequadrata(x, r.d);
    if (!s) {
        errore(e.colonna, x.q == 0 ? "due radici quadrate diverse tra i coefficienti: qui se ne "
                                     "risolve una sola"
                                   : "radicale doppio che non si semplifica");
    }
    return *s;
}

// Reduces bottom-up, children before their node; a refusal leaves the recursion as an exception.
PolinomioQuadratico riduzionequadratica(Riduttore &r, const Espressione &e) {
    switch (e.tipo) {
    case Tipo::NUMERO:
        return costantequadratica({valorecifre(e.cifre), 0});
    case Tipo::INCOGNITA:
        return {Quadratico{}, Quadratico{1, 0}};
    case Tipo::PARENTESI:
        return riduzionequadratica(r, e.figli[0]);
    case Tipo::OPPOSTO:
        return sommaquadratica({}, riduzionequadratica(r, e.figli[0]), false);
    case Tipo::SOMMA:
    case Tipo::DIFFERENZA: {
        // Reduced in a statement of its own, so the left operand meets its roots first and the
        // choice of d follows the order typed.
        PolinomioQuadratico a = riduzionequadratica(r, e.figli[0]);
        return sommaquadratica(std::move(a), riduzionequadratica(r, e.figli[1]),
                               e.tipo == Tipo::SOMMA);
    }
    case Tipo::PRODOTTO: {
        const PolinomioQuadratico a = riduzionequadratica(r, e.figli[0]);
        // r.d goes by reference, so a root fixed while reducing the right factor is seen by the
        // product.
        return prodottoquadratico(a, riduzionequadratica(r, e.figli[1]), r.d, e.colonna);
    }
    case Tipo::QUOZIENTE: {
        const PolinomioQuadratico a = riduzionequadratica(r, e.figli[0]);
        const Quadratico b = numeroquadratico(riduzionequadratica(r, e.figli[1]), e.figli[1],
                                              "con coefficienti irrazionali, un divisore");
        // Tested on the reduced value, so √4 − 2 is caught as zero.
        if (algebra::nullo(b)) {
            errore(e.figli[1].colonna, "divisione per zero");
        }
        PolinomioQuadratico p(a.size());
        // Dividing by a nonzero number keeps the leading coefficient nonzero, so no trimming is
        // needed.
        std::transform(a.begin(), a.end(), p.begin(),
                       [&](const Quadratico &c) { return algebra::diviso(c, b, r.d); });
        return p;
    }
    case Tipo::POTENZA: {
        const PolinomioQuadratico b = riduzionequadratica(r, e.figli[0]);
        // Only a nonzero number may be raised to 0, giving 1; zero and a base with the unknown are
        // refused.
        if (e.esponente == 0) {
            if (b.empty()) {
                errore(e.colonna, "0 elevato a 0 non ha valore");
            }
            if (b.size() > 1) {
                errore(e.colonna, "l'incognita in una base elevata a 0");
            }
            return costantequadratica({1, 0});
        }
        PolinomioQuadratico p = b;
        // Starts at 1 because p already holds one factor: (√2)³ takes two products and gives 2√2.
        for (unsigned i = 1; i < e.esponente; ++i) {
            p = prodottoquadratico(p, b, r.d, e.colonna);
        }
        return p;
    }
    case Tipo::ASSOLUTO: {
        const Quadratico a =
            numeroquadratico(riduzionequadratica(r, e.figli[0]), e, "valore assoluto");
        // The sign is that of the real value, not of p: |1 − √2| becomes −1 + √2.
        return costantequadratica(algebra::segno(a, r.d) < 0 ? -a : a);
    }
    case Tipo::RADICE:
        // The radicand is reduced before radice runs, so an inner root fixes d before the outer
        // one is tried.
        return costantequadratica(
            radice(r, e, numeroquadratico(riduzionequadratica(r, e.figli[0]), e, "radice")));
    }
    return {};
}

} // namespace

RiduzioneIrrazionale riduciirrazionale(const Disequazione &disequazione) {
    try {
        Riduttore r;
        // The left side is reduced completely before the right, so its first irrational root
        // decides √d for the line.
        const PolinomioQuadratico sinistra = riduzionequadratica(r, disequazione.sinistra);
        PolinomioQuadratico p =
            sommaquadratica(sinistra, riduzionequadratica(r, disequazione.destra), false);
        controllagrado(p, disequazione.destra.colonna);
        // d is still 0 here if no irrational root was met.
        return Irrazionale{r.d, std::move(p)};
    } catch (const Fallimento &f) {
        return f.errore;
    }
}

} // namespace riscritture
