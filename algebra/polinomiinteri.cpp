#include "polinomiinteri.h"

#include "lavoro.h"
#include "modulare.h"
#include "polinomi.h"

#include <boost/math/tools/polynomial_gcd.hpp>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

namespace algebra {

namespace {

using u64 = std::uint64_t;

// Primes below 2^62: the gcd modulo one of them, when it does not divide
// both leading coefficients, is at least as high as the true gcd, and
// almost always as high.
constexpr u64 PRIMI[] = {4611686018427387847ULL, 4611686018427387817ULL, 4611686018427387787ULL};

// Whether a and b are surely coprime: so they are modulo a prime that
// divides neither leading coefficient. false says nothing.
bool coprimi(const PolinomioIntero &a, const PolinomioIntero &b) {
    return std::any_of(std::begin(PRIMI), std::end(PRIMI), [&](u64 m) {
        return a.data().back() % m != 0 && b.data().back() % m != 0 &&
               gradomcdmodulo(modulo(a, m), modulo(b, m), m) == 0;
    });
}

} // namespace

PolinomioIntero interodi(const Polinomio &p) {
    const std::vector<Intero> c = coefficientiinteri(multiplointero(p));
    return PolinomioIntero(c.begin(), c.end());
}

Polinomio razionaledi(const PolinomioIntero &p) {
    return dainteri(p.data());
}

int gradointero(const PolinomioIntero &p) {
    return static_cast<int>(p.size()) - 1;
}

PolinomioIntero primitivointero(PolinomioIntero p) {
    if (p.size() == 0) {
        return p;
    }
    Intero g = 0;
    for (const Intero &c : p.data()) {
        g = gcd(g, c);
        if (g == 1) {
            break;
        }
    }
    if (p.data().back() < 0) {
        g = -g;
    }
    if (g != 1) {
        std::transform(p.data().begin(), p.data().end(), p.data().begin(),
                       [&g](const Intero &c) { return Intero(c / g); });
    }
    return p;
}

PolinomioIntero mcdintero(const PolinomioIntero &a, const PolinomioIntero &b) {
    if (a.size() == 0 && b.size() == 0) {
        return a;
    }
    if (a.size() == 0 || b.size() == 0) {
        return primitivointero(a.size() == 0 ? b : a);
    }
    // Most pairs are coprime, and a prime shows it at once: the subresultants
    // of two polynomials of degree 20 with coefficients of 300 digits take
    // a third of a second.
    if (gradointero(a) == 0 || gradointero(b) == 0 || coprimi(a, b)) {
        return PolinomioIntero({Intero(1)});
    }
    // Boost's subresultant algorithm (Knuth's 4.6.1C) attaches the gcd of
    // the contents, which a gcd of polynomials over the rationals has no
    // use for.
    return primitivointero(
        boost::math::tools::subresultant_gcd(primitivointero(a), primitivointero(b)));
}

std::optional<PolinomioIntero> quozienteintero(const PolinomioIntero &p,
                                               const PolinomioIntero &divisore) {
    if (divisore.size() == 0) {
        throw std::domain_error("divisione per il polinomio nullo");
    }
    if (p.size() == 0) {
        return p;
    }
    if (p.size() < divisore.size()) {
        return std::nullopt;
    }
    // Long division, each quotient's coefficient an exact integer quotient
    // or no quotient at all.
    std::vector<Intero> resto = p.data();
    const std::vector<Intero> &d = divisore.data();
    const std::size_t n = d.size() - 1;
    std::vector<Intero> q(resto.size() - n);
    for (std::size_t k = q.size(); k-- > 0;) {
        Intero r;
        divide_qr(resto[k + n], d[n], q[k], r);
        if (r != 0) {
            return std::nullopt;
        }
        if (q[k] == 0) {
            continue;
        }
        for (std::size_t j = 0; j <= n; ++j) {
            resto[k + j] -= q[k] * d[j];
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (resto[i] != 0) {
            return std::nullopt;
        }
    }
    return PolinomioIntero(q.begin(), q.end());
}

Intero valutaomogenea(const PolinomioIntero &p, const Intero &u, const Intero &v) {
    if (p.size() == 0) {
        return 0;
    }
    const std::vector<Intero> &a = p.data();
    // Horner's rule on sum a_i u^i v^(n - i): the power of v grows as the
    // terms come down.
    Intero valore = a.back();
    Intero potenza = 1;
    std::uint64_t fatto = 0;
    for (std::size_t i = a.size() - 1; i-- > 0;) {
        fatto += prodotto(potenza, v) + prodotto(valore, u) + prodotto(a[i], potenza);
        potenza *= v;
        valore = valore * u + a[i] * potenza;
    }
    lavora(fatto);
    return valore;
}

int segnoin(const PolinomioIntero &p, const Razionale &x) {
    return valutaomogenea(p, numerator(x), denominator(x)).sign();
}

} // namespace algebra
