#include "reale.h"

#include "decimale.h"
#include "radice.h"
#include "teorianumeri.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace algebra {

namespace {

Intero mcdinteri(const Intero &x, const Intero &y) {
    return boost::multiprecision::gcd(Intero(abs(x)), Intero(abs(y)));
}

// The sign of a + b sqrt(r), r >= 0.
int segnoradice(const Intero &a, const Intero &b, const Intero &r) {
    const int sa = a.sign();
    const int sb = r == 0 ? 0 : b.sign();
    if (sb == 0) {
        return sa;
    }
    if (sa == 0 || sa == sb) {
        return sb;
    }
    const int c = a * a > b * b * r ? 1 : (a * a < b * b * r ? -1 : 0);
    return c > 0 ? sa : (c < 0 ? sb : 0);
}

// The sign of a + b sqrt(r) + e sqrt(t), r, t >= 0.
int segnoduerad(const Intero &a, const Intero &b, const Intero &r, const Intero &e,
                const Intero &t) {
    const int s1 = segnoradice(a, b, r);
    const int s2 = t == 0 ? 0 : e.sign();
    if (s2 == 0) {
        return s1;
    }
    if (s1 == 0 || s1 == s2) {
        return s2;
    }
    // |a + b sqrt(r)| against |e| sqrt(t), squared.
    const int c = segnoradice(a * a + b * b * r - e * e * t, 2 * a * b, r);
    return c > 0 ? s1 : (c < 0 ? s2 : 0);
}

// -1, 0 or 1 as |m| is below, at or above 10^e; m != 0. A negative root is
// compared with -10^e rather than turned positive, so that it keeps what
// narrowing it learned.
int controdieci(const Reale &m, int e, int segno) {
    const Intero dieci = potenzadieci(static_cast<unsigned>(std::abs(e)));
    const Razionale potenza = e >= 0 ? Razionale(dieci) : frazione(1, dieci);
    return segno * confronta(m, razionale(segno * potenza));
}

// The decimal digits of |n|, for a bound on the exponent.
int cifrein(const Intero &n) {
    return n == 0 ? 1 : static_cast<int>(msb(abs(n)) * 30103 / 100000) + 2;
}

} // namespace

// A root of higher degree from its narrowed interval; a surd from the
// double when it is in range, else by halving a range that holds the
// exponent, each step an exact comparison.
int esponentedieci(const Reale &m) {
    if (m.radice) {
        return esponenteradice(*m.radice);
    }
    const double v = std::fabs(approssima(m));
    const int segno = confronta(m, Reale{});
    if (std::isfinite(v) && v > 1e-300 && v < 1e300) {
        // The double's exponent is right or one off; exact comparisons decide.
        int e = static_cast<int>(std::floor(std::log10(v)));
        while (controdieci(m, e, segno) < 0) {
            --e;
        }
        while (controdieci(m, e + 1, segno) >= 0) {
            ++e;
        }
        return e;
    }
    // |p| + |q| sqrt(r) over d, and at least 1 / (2 d |p| ...) where
    // p - q sqrt(r) cancels.
    const int limite = 2 * (cifrein(m.p) + cifrein(m.q) + cifrein(m.r) + cifrein(m.d));
    int basso = -limite;
    int alto = limite;
    while (alto - basso > 1) {
        const int mezzo = basso + (alto - basso) / 2;
        (controdieci(m, mezzo, segno) >= 0 ? basso : alto) = mezzo;
    }
    return basso;
}

double quoziente(const Intero &n, const Intero &d) {
    if (n == 0) {
        return 0.0;
    }
    using u64 = std::uint64_t;
    const int salto = static_cast<int>(boost::multiprecision::msb(n)) -
                      static_cast<int>(boost::multiprecision::msb(d));
    // n 2^s / d in [2^54, 2^56).
    const int s = 55 - salto;
    Intero numeratore = n;
    Intero denominatore = d;
    if (s >= 0) {
        numeratore <<= s;
    } else {
        denominatore <<= -s;
    }
    Intero q;
    Intero resto;
    boost::multiprecision::divide_qr(numeratore, denominatore, q, resto);
    const auto intero = static_cast<u64>(q);
    const int via = static_cast<int>(boost::multiprecision::msb(q)) + 1 - 53;
    u64 mantissa = intero >> static_cast<unsigned>(via);
    const u64 scarto = intero & ((u64{1} << static_cast<unsigned>(via)) - 1);
    const u64 meta = u64{1} << static_cast<unsigned>(via - 1);
    if (scarto > meta || (scarto == meta && (resto != 0 || (mantissa & 1U) != 0))) {
        ++mantissa;
    }
    return std::ldexp(static_cast<double>(mantissa), via - s);
}

Reale razionale(const Razionale &x) {
    return {numerator(x), 0, 0, denominator(x)};
}

Reale irrazionale(const Intero &p, const Intero &q, const Intero &r, const Intero &d) {
    const Intero g = mcdinteri(mcdinteri(p, q), d);
    return {p / g, q / g, r, d / g};
}

bool erazionale(const Reale &x) {
    return !x.radice && (x.q == 0 || x.r == 0);
}

std::vector<Reale> radiciquadratica(const Intero &a, const Intero &b, const Intero &c) {
    const Intero delta = b * b - 4 * a * c;
    if (delta < 0) {
        return {};
    }
    const Intero due = 2 * a;
    const auto radici = [&due](Reale meno, Reale piu) {
        // Increasing: with a < 0 the root with - is the larger.
        std::vector<Reale> r{std::move(meno), std::move(piu)};
        if (due < 0) {
            std::swap(r[0], r[1]);
        }
        return r;
    };
    if (delta == 0) {
        return {razionale(frazione(-b, due))};
    }
    const Quadrato radice = quadratolibero(delta);
    if (radice.r == 1) {
        return radici(razionale(frazione(-b - radice.k, due)),
                      razionale(frazione(-b + radice.k, due)));
    }
    // (-b ± k sqrt(r)) / 2a with a positive denominator.
    const int s = due.sign();
    return radici(irrazionale(-b * s, -radice.k * s, radice.r, due * s),
                  irrazionale(-b * s, radice.k * s, radice.r, due * s));
}

int segnoinreale(const PolinomioIntero &p, const Reale &x) {
    if (p.size() == 0) {
        return 0;
    }
    // d^n p((a + b sqrt(r)) / d) = A + B sqrt(r), by Horner's rule on the
    // pairs (A, B).
    const std::vector<Intero> &c = p.data();
    const Intero r = erazionale(x) ? Intero(0) : x.r;
    const Intero b = r == 0 ? Intero(0) : x.q;
    Intero A = c.back();
    Intero B = 0;
    Intero potenza = 1;
    for (std::size_t i = c.size() - 1; i-- > 0;) {
        potenza *= x.d;
        const Intero nuovoA = A * x.p + B * b * r;
        B = A * b + B * x.p;
        A = nuovoA + c[i] * potenza;
    }
    return segnoradice(A, B, r);
}

int confronta(const Reale &x, const Reale &y) {
    if (x.radice && x.radice == y.radice) {
        // Copies of one root share it.
        return 0;
    }
    if (x.radice) {
        return confrontaradice(*x.radice, y);
    }
    if (y.radice) {
        return -confrontaradice(*y.radice, x);
    }
    // x - y = ((px dy - py dx) + qx dy sqrt(rx) - qy dx sqrt(ry)) / (dx dy).
    const Intero a = x.p * y.d - y.p * x.d;
    if (x.r == y.r) {
        return segnoradice(a, x.q * y.d - y.q * x.d, x.r);
    }
    return segnoduerad(a, x.q * y.d, x.r, -(y.q * x.d), y.r);
}

double approssima(const Reale &x) {
    if (x.radice) {
        return approssimaradice(*x.radice);
    }
    if (erazionale(x)) {
        const double v = quoziente(abs(x.p), x.d);
        return x.p < 0 ? -v : v;
    }
    // |q| sqrt(r) 2^k to within one, k large enough for a 2^-80 relative
    // error at most (|q| sqrt(r) > 1).
    constexpr unsigned k = 80;
    const Intero radice = abs(x.q) * radiceintera(x.r << (2 * k));
    const Intero somma = (Intero(abs(x.p)) << k) + radice;
    if (x.p.sign() * x.q.sign() >= 0) {
        // No cancellation: |p| + |q| sqrt(r), with the common sign.
        const double v = quoziente(somma, x.d << k);
        return (x.p < 0 || x.q < 0) ? -v : v;
    }
    // p and q sqrt(r) of opposite signs: (p^2 - q^2 r) / (d (p - q sqrt(r))),
    // where p - q sqrt(r) is a sum, sign(p) (|p| + |q| sqrt(r)).
    const Intero numeratore = x.p * x.p - x.q * x.q * x.r;
    const double v = quoziente(Intero(abs(numeratore)) << k, x.d * somma);
    return numeratore.sign() * x.p.sign() < 0 ? -v : v;
}

} // namespace algebra
