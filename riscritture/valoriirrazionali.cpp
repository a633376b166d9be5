/*
 * Evaluates an expression tree at a rational x along two recursive paths that share no state. The
 * first gives each node an interval of rationals from those of its children, and precision matters
 * only where a root has to be approximated. The second keeps the exact form q·√r and gives up
 * where a node leaves that form. Both ask first whether a root is rational, so that √4 stays
 * exactly 2. Two results of the second path can then be compared exactly by their signs and
 * squares.
 */
#include "valoriirrazionali.h"

#include "riduzione.h"
#include "teorianumeri.h"

#include <algorithm>
#include <iterator>

namespace riscritture {

namespace {

using algebra::Intero;
using algebra::Razionale;

// Numerator and denominator raised apart.
Razionale elevatoapartire(const Razionale &base, unsigned esponente) {
    // Exponent 0 gives 1 even for base 0, so the caller must turn 0 raised to 0 away first.
    return algebra::frazione(boost::multiprecision::pow(numerator(base), esponente),
                             boost::multiprecision::pow(denominator(base), esponente));
}

// Zero width marks an exactly known value; stimaradice relies on it to try an exact root.
Stima stimapunto(const Razionale &v) {
    return Stima{Stima::VALE, v, v};
}

// The two zeros are fillers: the bounds mean something only when the outcome is VALE, so test that
// first.
Stima stimaesito(Stima::Esito e) {
    return Stima{e, Razionale(0), Razionale(0)};
}

// The extremes of a product lie at the corners whatever the signs: [−2, 3] by [−1, 4] gives 2, −8,
// −3 and 12, hence [−8, 12].
Stima stimaprodotto(const Stima &a, const Stima &b) {
    const Razionale p[] = {a.basso * b.basso, a.basso * b.alto, a.alto * b.basso, a.alto * b.alto};
    return Stima{Stima::VALE, *std::min_element(std::begin(p), std::end(p)),
                 *std::max_element(std::begin(p), std::end(p))};
}

// floor(r^(1/k) 2^p) / 2^p and one step above: below and above the root of
// r >= 0.
Razionale radicesottostima(const Razionale &r, unsigned indice, unsigned precisione) {
    // Scaling by 2^(precisione·indice) under the root becomes 2^precisione outside it. For √2 with
    // precision 3: 2·64 = 128, whose integer root is 11, so the bound is 11/8 = 1.375.
    const Intero scala = Intero(1) << (precisione * indice);
    const Intero n = numerator(r) * scala / denominator(r);
    return algebra::frazione(algebra::radicekesima(n, indice), Intero(1) << precisione);
}

Razionale radicesoprastima(const Razionale &r, unsigned indice, unsigned precisione) {
    return radicesottostima(r, indice, precisione) + algebra::frazione(1, Intero(1) << precisione);
}

Stima stimabinaria(const Espressione &e, const Stima &a, const Stima &b) {
    // NONESISTE wins over INCERTO, because a part without a value stays so at any precision, while
    // an uncertain one may be settled by a finer pass.
    if (a.esito != Stima::VALE || b.esito != Stima::VALE) {
        return stimaesito(a.esito == Stima::NONESISTE || b.esito == Stima::NONESISTE
                              ? Stima::NONESISTE
                              : Stima::INCERTO);
    }
    switch (e.tipo) {
    case Tipo::SOMMA:
        return Stima{Stima::VALE, a.basso + b.basso, a.alto + b.alto};
    case Tipo::DIFFERENZA:
        // The lowest difference takes the highest subtrahend: [1, 2] − [0, 5] = [−4, 2].
        return Stima{Stima::VALE, a.basso - b.alto, a.alto - b.basso};
    case Tipo::PRODOTTO:
        return stimaprodotto(a, b);
    default:
        if (b.basso == 0 && b.alto == 0) {
            return stimaesito(Stima::NONESISTE);
        }
        // The divisor may or may not be 0 here, and its reciprocal would not be a single interval;
        // a narrower one may leave 0 out.
        if (b.basso <= 0 && b.alto >= 0) {
            return stimaesito(Stima::INCERTO);
        }
        // With 0 left out both ends have one sign, and the reciprocal swaps them: [2, 4] becomes
        // [1/4, 1/2].
        return stimaprodotto(a, Stima{Stima::VALE, 1 / b.alto, 1 / b.basso});
    }
}

Stima stimapotenza(const Espressione &e, const Stima &b) {
    if (b.esito != Stima::VALE) {
        return b;
    }
    if (e.esponente == 0) {
        if (b.basso == 0 && b.alto == 0) {
            return stimaesito(Stima::NONESISTE);
        }
        return b.basso <= 0 && b.alto >= 0 ? stimaesito(Stima::INCERTO) : stimapunto(Razionale(1));
    }
    Stima p = b;
    // The factors are multiplied as if independent, so the result may be wider than needed but
    // still holds the value: [−1, 2] squared gives [−2, 4].
    for (unsigned i = 1; i < e.esponente; ++i) {
        p = stimaprodotto(p, b);
    }
    return p;
}

Stima stimaradice(const Espressione &e, const Stima &a, unsigned precisione) {
    if (a.esito != Stima::VALE) {
        return a;
    }
    // An exact radicand with a rational root stays a point, √(9/4) = 3/2, so a divisor such as √4
    // − 2 is recognised as exactly 0.
    if (a.basso == a.alto) {
        if (const std::optional<Razionale> r = radicerazionale(a.basso, e.indice)) {
            return stimapunto(*r);
        }
    }
    if (e.indice == 2) {
        if (a.alto < 0) {
            return stimaesito(Stima::NONESISTE);
        }
        // The radicand's interval straddles 0, so its sign is still open; radicesottostima also
        // needs an argument that is not negative.
        if (a.basso < 0) {
            return stimaesito(Stima::INCERTO);
        }
        return Stima{Stima::VALE, radicesottostima(a.basso, 2, precisione),
                     radicesoprastima(a.alto, 2, precisione)};
    }
    // The cube root is odd: below a negative r, minus the root above -r.
    const auto sotto3 = [&](const Razionale &r) {
        // Negation turns an upper bound into a lower one. For −2 with precision 1 the bound above
        // the cube root of 2 is 1 + 1/2, so this gives −3/2.
        return r >= 0 ? radicesottostima(r, 3, precisione)
                      : Razionale(-radicesoprastima(Razionale(-r), 3, precisione));
    };
    const auto sopra3 = [&](const Razionale &r) {
        return r >= 0 ? radicesoprastima(r, 3, precisione)
                      : Razionale(-radicesottostima(Razionale(-r), 3, precisione));
    };
    return Stima{Stima::VALE, sotto3(a.basso), sopra3(a.alto)};
}

} // namespace

std::optional<Razionale> radicerazionale(const Razionale &sotto, unsigned indice) {
    // Needed before the sign is dropped below: otherwise √(−4) would come out as −2.
    if (sotto < 0 && indice % 2 == 0) {
        return std::nullopt;
    }
    const Intero n = abs(numerator(sotto));
    const Intero d = denominator(sotto);
    const Intero rn = algebra::radicekesima(n, indice);
    const Intero rd = algebra::radicekesima(d, indice);
    // The integer roots are rounded down, so raising them back tells true powers: 8/27 with index
    // 3 gives 2/3, while 2 gives 1 and fails. A fraction in lowest terms is a power just when both
    // its parts are.
    if (boost::multiprecision::pow(rn, indice) != n ||
        boost::multiprecision::pow(rd, indice) != d) {
        return std::nullopt;
    }
    const Razionale r = algebra::frazione(rn, rd);
    return sotto < 0 ? Razionale(-r) : r;
}

Stima stima(const Espressione &e, const Razionale &x, unsigned precisione) {
    const auto figlio = [&](std::size_t i) { return stima(e.figli[i], x, precisione); };
    switch (e.tipo) {
    case Tipo::NUMERO:
        return stimapunto(valorecifre(e.cifre));
    case Tipo::INCOGNITA:
        return stimapunto(x);
    case Tipo::PARENTESI:
        return figlio(0);
    case Tipo::OPPOSTO: {
        const Stima a = figlio(0);
        return a.esito != Stima::VALE ? a : Stima{Stima::VALE, -a.alto, -a.basso};
    }
    case Tipo::ASSOLUTO: {
        Stima a = figlio(0);
        if (a.esito != Stima::VALE || a.basso >= 0) {
            return a;
        }
        if (a.alto <= 0) {
            return Stima{Stima::VALE, -a.alto, -a.basso};
        }
        // The interval straddles 0, so the minimum is 0 and the maximum is the farther end: [−3,
        // 2] becomes [0, 3].
        return Stima{Stima::VALE, Razionale(0), std::max(Razionale(-a.basso), a.alto)};
    }
    case Tipo::SOMMA:
    case Tipo::DIFFERENZA:
    case Tipo::PRODOTTO:
    case Tipo::QUOZIENTE:
        return stimabinaria(e, figlio(0), figlio(1));
    case Tipo::POTENZA:
        return stimapotenza(e, figlio(0));
    case Tipo::RADICE:
        return stimaradice(e, figlio(0), precisione);
    }
    return stimaesito(Stima::INCERTO);
}

std::optional<Monomio> monomio(const Espressione &e, const Razionale &x) {
    const auto figlio = [&](std::size_t i) { return monomio(e.figli[i], x); };
    switch (e.tipo) {
    case Tipo::NUMERO:
        return Monomio{valorecifre(e.cifre), 1};
    case Tipo::INCOGNITA:
        return Monomio{x, 1};
    case Tipo::PARENTESI:
        return figlio(0);
    case Tipo::OPPOSTO:
    case Tipo::ASSOLUTO: {
        // √r is positive, so the sign of q is the sign of the value and r can stay as it is.
        std::optional<Monomio> a = figlio(0);
        if (a && (e.tipo == Tipo::OPPOSTO || a->q < 0)) {
            a->q = -a->q;
        }
        return a;
    }
    case Tipo::SOMMA:
    case Tipo::DIFFERENZA:
    case Tipo::PRODOTTO:
    case Tipo::QUOZIENTE: {
        std::optional<Monomio> a = figlio(0);
        std::optional<Monomio> b = figlio(1);
        if (!a || !b) {
            return std::nullopt;
        }
        if (e.tipo == Tipo::PRODOTTO) {
            // Radicands are multiplied without extracting squares: √2·√2 is kept as q = 1, r = 4.
            // A sum compares r as it stands, so √2 + √8 gives nothing.
            return Monomio{a->q * b->q, a->r * b->r};
        }
        if (e.tipo == Tipo::QUOZIENTE) {
            if (b->q == 0) {
                return std::nullopt;
            }
            // Uses 1/(q√r) = √r/(q·r): 6/(2√3) gives q = 6/(2·3) = 1 and r = 3, that is √3.
            return Monomio{a->q / (b->q * Razionale(b->r)), a->r * b->r};
        }
        if (e.tipo == Tipo::DIFFERENZA) {
            b->q = -b->q;
        }
        // A zero term has no radicand that matters, so the other one is returned whatever its r.
        // The sign change must come before: 0 − √2 is −√2.
        if (a->q == 0) {
            return b;
        }
        if (b->q == 0) {
            return a;
        }
        return a->r == b->r ? std::optional<Monomio>(Monomio{a->q + b->q, a->r}) : std::nullopt;
    }
    case Tipo::POTENZA: {
        const std::optional<Monomio> b = figlio(0);
        if (!b || (e.esponente == 0 && b->q == 0)) {
            return std::nullopt;
        }
        // Pairs of √r leave the root: (2√3)³ has q = 8·3 = 24 and r = 3.
        return Monomio{elevatoapartire(b->q, e.esponente) *
                           Razionale(boost::multiprecision::pow(b->r, e.esponente / 2)),
                       e.esponente % 2 == 1 ? b->r : Intero(1)};
    }
    case Tipo::RADICE: {
        const std::optional<Monomio> a = figlio(0);
        if (!a || a->r != 1) {
            return std::nullopt;
        }
        if (const std::optional<Razionale> r = radicerazionale(a->q, e.indice)) {
            return Monomio{*r, 1};
        }
        if (e.indice != 2 || a->q < 0) {
            return std::nullopt;
        }
        // √(n/d) = √(n·d)/d.
        const Intero d = denominator(a->q);
        return Monomio{algebra::frazione(1, d), numerator(a->q) * d};
    }
    }
    return std::nullopt;
}

int confrontamonomi(const Monomio &a, const Monomio &b) {
    const int sa = a.q.sign();
    const int sb = b.q.sign();
    if (sa != sb) {
        return sa > sb ? 1 : -1;
    }
    // With equal signs the squares decide, and for two negatives the order turns round. 2√3
    // against 3√2 compares 12 with 18 and gives −1; −2√3 against −3√2 gives 1.
    const Razionale qa = a.q * a.q * Razionale(a.r);
    const Razionale qb = b.q * b.q * Razionale(b.r);
    return qa == qb ? 0 : (qa > qb ? sa : -sa);
}

} // namespace riscritture
