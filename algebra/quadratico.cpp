#include "quadratico.h"

#include "polinomi.h"
#include "teorianumeri.h"

#include <algorithm>

namespace algebra {

Quadratico operator+(const Quadratico &x, const Quadratico &y) {
    return {x.p + y.p, x.q + y.q};
}

Quadratico operator-(const Quadratico &x, const Quadratico &y) {
    return {x.p - y.p, x.q - y.q};
}

Quadratico operator-(const Quadratico &x) {
    return {-x.p, -x.q};
}

Quadratico per(const Quadratico &x, const Quadratico &y, const Intero &d) {
    return {x.p * y.p + x.q * y.q * d, x.p * y.q + x.q * y.p};
}

Quadratico diviso(const Quadratico &x, const Quadratico &y, const Intero &d) {
    // (p + q√d)(p − q√d) = p² − q²d, rational and not 0 for y != 0, as
    // √d is irrational.
    const Razionale norma = y.p * y.p - y.q * y.q * d;
    const Quadratico sopra = per(x, {y.p, -y.q}, d);
    return {sopra.p / norma, sopra.q / norma};
}

bool nullo(const Quadratico &x) {
    return x.p == 0 && x.q == 0;
}

Reale comereale(const Quadratico &x, const Intero &d) {
    if (x.q == 0) {
        return razionale(x.p);
    }
    const Intero dp = boost::multiprecision::denominator(x.p);
    const Intero dq = boost::multiprecision::denominator(x.q);
    const Intero comune = dp / boost::multiprecision::gcd(dp, dq) * dq;
    return irrazionale(boost::multiprecision::numerator(x.p) * (comune / dp),
                       boost::multiprecision::numerator(x.q) * (comune / dq), d, comune);
}

int segno(const Quadratico &x, const Intero &d) {
    return confronta(comereale(x, d), razionale(0));
}

namespace {

// √x for a rational x ≥ 0 inside the field: a rational, or a rational
// multiple of √d.
std::optional<Quadratico> radicerazionale(const Razionale &x, const Intero &d) {
    if (x < 0) {
        // The norm of a positive number whose conjugate is negative: no
        // rational w, and the radical does not simplify.
        return std::nullopt;
    }
    if (x == 0) {
        return Quadratico{};
    }
    const Intero n = boost::multiprecision::numerator(x);
    const Intero m = boost::multiprecision::denominator(x);
    // √(n/m) = √(n·m)/m = k√s/m.
    const Quadrato q = quadratolibero(n * m);
    if (q.r == 1) {
        return Quadratico{frazione(q.k, m), 0};
    }
    if (q.r == d) {
        return Quadratico{0, frazione(q.k, m)};
    }
    return std::nullopt;
}

} // namespace

std::optional<Quadratico> radicequadrata(const Quadratico &x, const Intero &d) {
    if (segno(x, d) < 0) {
        return std::nullopt;
    }
    if (x.q == 0) {
        return radicerazionale(x.p, d);
    }
    // √(u + v√d) = √((u + w)/2) ± √((u − w)/2), w = √(u² − d·v²), the sign
    // of v: a class's formula for the double radical.
    const std::optional<Quadratico> w = radicerazionale(x.p * x.p - x.q * x.q * d, d);
    if (!w || w->q != 0) {
        return std::nullopt;
    }
    const std::optional<Quadratico> primo = radicerazionale((x.p + w->p) / 2, d);
    const std::optional<Quadratico> secondo = radicerazionale((x.p - w->p) / 2, d);
    if (!primo || !secondo) {
        return std::nullopt;
    }
    const Quadratico radice = x.q > 0 ? *primo + *secondo : *primo - *secondo;
    // Checked by squaring: the formula holds, but a sign slip would not show.
    const Quadratico quadrato = per(radice, radice, d);
    if (quadrato.p != x.p || quadrato.q != x.q || segno(radice, d) < 0) {
        return std::nullopt;
    }
    return radice;
}

PolinomioQuadratico opposto(PolinomioQuadratico p) {
    std::transform(p.begin(), p.end(), p.begin(), [](const Quadratico &c) { return -c; });
    return p;
}

Quadratico valuta(const PolinomioQuadratico &p, const Razionale &x, const Intero &d) {
    Quadratico v;
    for (std::size_t i = p.size(); i-- > 0;) {
        v = per(v, {x, 0}, d) + p[i];
    }
    return v;
}

Polinomio coniugato(const PolinomioQuadratico &p, const Intero &d) {
    std::vector<Razionale> a;
    std::vector<Razionale> b;
    for (const Quadratico &c : p) {
        a.push_back(c.p);
        b.push_back(c.q);
    }
    const Polinomio pa(a.begin(), a.end());
    const Polinomio pb(b.begin(), b.end());
    Polinomio n = per(pa, pa) - per(pb, pb) * Razionale(d);
    return n;
}

} // namespace algebra
