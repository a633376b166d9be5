// Exact evaluation of the tree: numbers kept as the digits typed are read
// into fractions here, at the point.
#include "valutazione.h"

#include "riduzione.h"
#include "teorianumeri.h"
#include "valoriirrazionali.h"
#include "verso.h"

#include <algorithm>
#include <utility>

namespace riscritture {

namespace {

using algebra::Intero;
using algebra::Razionale;

// Numerator and denominator raised apart: a fraction is never reduced at
// every step of the product.
Razionale allan(const Razionale &base, unsigned esponente) {
    return algebra::frazione(boost::multiprecision::pow(numerator(base), esponente),
                             boost::multiprecision::pow(denominator(base), esponente));
}

Espressione foglia(Tipo tipo, std::string cifre = {}) {
    Espressione e;
    e.tipo = tipo;
    e.cifre = std::move(cifre);
    return e;
}

Espressione avvolto(Tipo tipo, Espressione figlio) {
    Espressione e = foglia(tipo);
    e.figli.push_back(std::move(figlio));
    return e;
}

// The number as a tree: 3, −3, 1/2, −1/2; between brackets when `legato`.
Espressione numeroscritto(const Razionale &x, bool legato) {
    // The sign is set aside and put back on top of the finished number, so −1/2 is the opposite of
    // a quotient, not a quotient with a negative numerator.
    const Intero n = abs(numerator(x));
    Espressione e = foglia(Tipo::NUMERO, n.str());
    if (denominator(x) != 1) {
        Espressione q = foglia(Tipo::QUOZIENTE);
        q.figli.push_back(std::move(e));
        q.figli.push_back(foglia(Tipo::NUMERO, denominator(x).str()));
        e = std::move(q);
    }
    if (x < 0) {
        e = avvolto(Tipo::OPPOSTO, std::move(e));
    }
    if (legato && (x < 0 || denominator(x) != 1)) {
        e = avvolto(Tipo::PARENTESI, std::move(e));
        e.parentesi = '(';
    }
    return e;
}

bool hax(const Espressione &e) {
    return e.tipo == Tipo::INCOGNITA ||
           std::any_of(e.figli.begin(), e.figli.end(), [](const Espressione &f) { return hax(f); });
}

// `libero`: nothing binds to the node but what stands to its right at the
// same level (a whole side, the first term of a sum, a bracket's content).
Espressione sostituisci(const Espressione &e, const Razionale &x, bool libero) {
    // The position decides the brackets: at −1, x + 1 as a whole side becomes −1 + 1, while x²
    // becomes (−1)².
    if (e.tipo == Tipo::INCOGNITA) {
        return numeroscritto(x, !libero);
    }
    // Starting from a copy keeps exponent, index, digits and kind of bracket; the cases below then
    // replace just the children.
    Espressione n = e;
    switch (e.tipo) {
    case Tipo::SOMMA:
    case Tipo::DIFFERENZA:
        // The first term has nothing on its left within the sum, so it inherits the freedom of the
        // whole; the second follows an operator and is bound: 1 − x at −2 gives 1 − (−2).
        n.figli[0] = sostituisci(e.figli[0], x, libero);
        n.figli[1] = sostituisci(e.figli[1], x, false);
        break;
    case Tipo::PARENTESI:
    case Tipo::ASSOLUTO:
        // Brackets and bars already delimit their content, so a negative number or a fraction can
        // stand bare inside them.
        n.figli[0] = sostituisci(e.figli[0], x, true);
        break;
    case Tipo::POTENZA:
        n.figli[0] = sostituisci(e.figli[0], x, false);
        break;
    case Tipo::PRODOTTO:
        // Tested on the original tree, before the unknown disappears: 2x at 3 must become 2·3,
        // since juxtaposed digits would read as 23.
        n.implicito = e.implicito && !hax(e);
        n.figli[0] = sostituisci(e.figli[0], x, false);
        n.figli[1] = sostituisci(e.figli[1], x, false);
        break;
    default:
        std::transform(e.figli.begin(), e.figli.end(), n.figli.begin(),
                       [&x](const Espressione &figlio) { return sostituisci(figlio, x, false); });
    }
    return n;
}

} // namespace

std::optional<Razionale> valore(const Espressione &e, const Razionale &x) {
    const auto figlio = [&](std::size_t i) { return valore(e.figli[i], x); };
    switch (e.tipo) {
    case Tipo::NUMERO:
        return valorecifre(e.cifre);
    case Tipo::INCOGNITA:
        return x;
    case Tipo::POTENZA: {
        const std::optional<Razionale> b = figlio(0);
        if (!b || (e.esponente == 0 && *b == 0)) {
            return std::nullopt;
        }
        return allan(*b, e.esponente);
    }
    case Tipo::OPPOSTO: {
        const std::optional<Razionale> b = figlio(0);
        return b ? std::optional<Razionale>(-*b) : std::nullopt;
    }
    case Tipo::PARENTESI:
        return figlio(0);
    case Tipo::ASSOLUTO: {
        const std::optional<Razionale> b = figlio(0);
        return b ? std::optional<Razionale>(abs(*b)) : std::nullopt;
    }
    case Tipo::RADICE: {
        const std::optional<Razionale> sotto = figlio(0);
        // Nothing here covers both an irrational root and one that is not real, so an empty result
        // does not prove that the expression has no value; vale and senzavalore tell the two
        // apart.
        return sotto ? radicerazionale(*sotto, e.indice) : std::nullopt;
    }
    default:
        break;
    }
    const std::optional<Razionale> a = figlio(0);
    const std::optional<Razionale> b = figlio(1);
    // The divisor is tested before the division is reached, and a missing value in either operand
    // passes up to the root of the tree.
    if (!a || !b || (e.tipo == Tipo::QUOZIENTE && *b == 0)) {
        return std::nullopt;
    }
    switch (e.tipo) {
    case Tipo::SOMMA:
        return Razionale(*a + *b);
    case Tipo::DIFFERENZA:
        return Razionale(*a - *b);
    case Tipo::PRODOTTO:
        return Razionale(*a * *b);
    default:
        return Razionale(*a / *b);
    }
}

// Tries exact rational values first and falls back to intervals at precision 8, doubled up to 512.
// Each way of deciding ends in the sign of left minus right, which `esito` checks against the
// direction of the inequality.
std::optional<Esito> vale(const Disequazione &d, const Razionale &x) {
    const auto esito = [&d](int segno) {
        return algebra::soddisfa(segno, d.verso) ? Esito::VERA : Esito::FALSA;
    };
    const std::optional<Razionale> a = valore(d.sinistra, x);
    const std::optional<Razionale> b = valore(d.destra, x);
    if (a && b) {
        return esito(Razionale(*a - *b).sign());
    }
    for (unsigned precisione = 8; precisione <= 512; precisione *= 2) {
        const Stima sa = stima(d.sinistra, x, precisione);
        const Stima sb = stima(d.destra, x, precisione);
        if (sa.esito == Stima::NONESISTE || sb.esito == Stima::NONESISTE) {
            return Esito::SENZAVALORE;
        }
        // The next pass narrows the roots and may move an interval off 0, so uncertainty is not an
        // answer yet.
        if (sa.esito == Stima::INCERTO || sb.esito == Stima::INCERTO) {
            continue;
        }
        // Disjoint intervals settle the sign without exact values: √3 lies wholly above −3 at the
        // first pass.
        if (sa.basso > sb.alto) {
            return esito(1);
        }
        if (sa.alto < sb.basso) {
            return esito(-1);
        }
        // Sides that still overlap at this precision may be equal, which no narrowing can prove.
        // The exact form can: √12 and 2√3 both have square 12, so the sign is 0. It does not
        // depend on the precision, so where it fails later passes can only separate the intervals.
        if (precisione >= 64) {
            const std::optional<Monomio> ma = monomio(d.sinistra, x);
            const std::optional<Monomio> mb = monomio(d.destra, x);
            if (ma && mb) {
                return esito(confrontamonomi(*ma, *mb));
            }
        }
    }
    return std::nullopt;
}

namespace {

// The sign of a node's value at x, where it has one: exact where it is
// rational, else from intervals that leave 0 out (an irrational value is
// never 0); nothing where that is not found.
std::optional<int> segnodi(const Espressione &e, const Razionale &x) {
    if (const std::optional<Razionale> v = valore(e, x)) {
        return v->sign();
    }
    for (unsigned precisione = 8; precisione <= 512; precisione *= 2) {
        const Stima s = stima(e, x, precisione);
        // An interval that touches or holds 0 leaves the sign open and goes on to the next
        // precision; one of [1/4, 1/2] gives 1.
        if (s.esito == Stima::VALE && (s.basso > 0 || s.alto < 0)) {
            return s.basso > 0 ? 1 : -1;
        }
    }
    return std::nullopt;
}

// Walks the tree children first, left to right, and stops at the first reason found. `dove` points
// into the tree passed in, so the result is usable only while that tree lives unchanged.
std::optional<Senzavalore> senzavalore(const Espressione &e, const Razionale &x) {
    // Inside first: a node cannot have a value where one of its parts has none.
    std::optional<Senzavalore> dentro;
    const auto primo = std::find_if(e.figli.begin(), e.figli.end(), [&](const Espressione &f) {
        dentro = senzavalore(f, x);
        return dentro.has_value();
    });
    if (primo != e.figli.end()) {
        return dentro;
    }
    const auto zero = [&x](const Espressione &figlio) {
        const std::optional<Razionale> v = valore(figlio, x);
        return v && *v == 0;
    };
    if (e.tipo == Tipo::QUOZIENTE && zero(e.figli[1])) {
        return Senzavalore{Senzavalore::DENOMINATORE, &e.figli[1], Razionale(0)};
    }
    if (e.tipo == Tipo::POTENZA && e.esponente == 0 && zero(e.figli[0])) {
        return Senzavalore{Senzavalore::ZEROALLAZERO, &e.figli.front(), Razionale(0)};
    }
    // The sign comes from segnodi because a negative radicand may be irrational: for √(1 − √2) the
    // intervals find −1, and the value reported is left empty.
    if (e.tipo == Tipo::RADICE && e.indice % 2 == 0 && segnodi(e.figli[0], x) == -1) {
        return Senzavalore{Senzavalore::RADICANDO, &e.figli.front(), valore(e.figli[0], x)};
    }
    return std::nullopt;
}

} // namespace

std::optional<Senzavalore> senzavalore(const Disequazione &d, const Razionale &x) {
    // The left side has precedence, so when both sides lack a value the reason on the right is not
    // looked for.
    std::optional<Senzavalore> motivo = senzavalore(d.sinistra, x);
    return motivo ? motivo : senzavalore(d.destra, x);
}

Espressione conx(const Espressione &espressione, const Razionale &x) {
    // A whole side starts free: x alone at −1 is written −1, without brackets.
    return sostituisci(espressione, x, true);
}

Disequazione conx(const Disequazione &d, const Razionale &x) {
    return Disequazione{conx(d.sinistra, x), d.verso, conx(d.destra, x)};
}

} // namespace riscritture
