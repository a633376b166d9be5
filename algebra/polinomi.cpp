/*
 * Does exact arithmetic on polynomials with rational coefficients, stored from the constant term
 * up, with an empty one standing for zero. Products and gcds pass through integer coefficients and
 * return to fractions at the end, while division stays in the rationals. contenuto and primitivo
 * split a polynomial into a signed rational factor and a coprime integer part, which
 * coefficientiinteri can then read out as integers.
 */
#include "polinomi.h"

#include "polinomiinteri.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace algebra {

bool canonico(const Polinomio &p) {
    return p.size() == 0 || p.data().back() != 0;
}

int grado(const Polinomio &p) {
    // The zero polynomial has no coefficients, so its degree is -1.
    return static_cast<int>(p.size()) - 1;
}

Razionale dominante(const Polinomio &p) {
    return p.size() == 0 ? Razionale(0) : p.data().back();
}

Razionale valuta(const Polinomio &p, const Razionale &x) {
    return p(x);
}

namespace {

// The coefficients times the least common denominator, and that denominator.
std::vector<Intero> interi(const Polinomio &p, Intero &denominatore) {
    denominatore = 1;
    for (const Razionale &c : p.data()) {
        denominatore = lcm(denominatore, Intero(denominator(c)));
    }
    std::vector<Intero> a(p.size());
    std::transform(p.data().begin(), p.data().end(), a.begin(),
                   [&denominatore](const Razionale &c) {
                       // The inner division is exact because denominatore is a multiple of each
                       // denominator: 1/2 and 2/3 share 6 and become 3 and 4.
                       return Intero(numerator(c) * (denominatore / denominator(c)));
                   });
    return a;
}

} // namespace

Polinomio per(const Polinomio &a, const Polinomio &b) {
    // With both operands empty, the unsigned size computed for z would wrap around below 0.
    if (a.size() == 0 || b.size() == 0) {
        return Polinomio();
    }
    Intero da;
    Intero db;
    const std::vector<Intero> x = interi(a, da);
    const std::vector<Intero> y = interi(b, db);
    std::vector<Intero> z(x.size() + y.size() - 1);
    for (std::size_t i = 0; i < x.size(); ++i) {
        for (std::size_t j = 0; j < y.size(); ++j) {
            z[i + j] += x[i] * y[j];
        }
    }
    const Intero d = da * db;
    std::vector<Razionale> c(z.size());
    // z holds the product scaled by da * db, so dividing by d undoes both scalings; frazione
    // brings each coefficient to lowest terms, which a d of 1 makes unnecessary.
    std::transform(z.begin(), z.end(), c.begin(),
                   [&d](const Intero &k) { return d == 1 ? Razionale(k) : frazione(k, d); });
    return Polinomio(std::move(c));
}

int segno(const Polinomio &p, const Razionale &x) {
    return valuta(p, x).sign();
}

Divisione dividi(const Polinomio &dividendo, const Polinomio &divisore) {
    if (divisore.size() == 0) {
        throw std::domain_error("divisione per il polinomio nullo");
    }
    auto [quoziente, resto] = quotient_remainder(dividendo, divisore);
    return {std::move(quoziente), std::move(resto)};
}

bool divide(const Polinomio &divisore, const Polinomio &p) {
    return dividi(p, divisore).resto.size() == 0;
}

std::optional<Polinomio> dividesenzaresto(const Polinomio &p, const Polinomio &divisore) {
    Divisione d = dividi(p, divisore);
    if (d.resto.size() != 0) {
        return std::nullopt;
    }
    return std::move(d.quoziente);
}

Polinomio monico(const Polinomio &p) {
    if (p.size() == 0) {
        return p;
    }
    return p / dominante(p);
}

// Over the integers: Euclid's algorithm over the rationals, even with monic
// remainders, makes their coefficients grow exponentially with the degree.
Polinomio mcd(const Polinomio &a, const Polinomio &b) {
    if (a.size() == 0 && b.size() == 0) {
        return a;
    }
    // A gcd is fixed only up to a constant factor, and making it monic picks one representative.
    return monico(razionaledi(mcdintero(interodi(a), interodi(b))));
}

Razionale contenuto(const Polinomio &p) {
    if (p.size() == 0) {
        return 0;
    }
    // gcd(0, n) is |n|, so 0 is the neutral start. For 2/3 x - 4/9 the numerators give 2 and the
    // denominators 9, hence 2/9, and dividing by it leaves 3x - 2.
    Intero numeratori = 0;
    Intero denominatori = 1;
    for (const Razionale &c : p.data()) {
        numeratori = gcd(numeratori, Intero(numerator(c)));
        denominatori = lcm(denominatori, Intero(denominator(c)));
    }
    // Carrying the leading sign here is what makes primitivo's leading coefficient positive.
    if (dominante(p) < 0) {
        numeratori = -numeratori;
    }
    // Not frazione(): the denominator is positive, and GCC 12 at -O2 finds a
    // false "may be used uninitialized" in the two-argument constructor that
    // frazione() calls, which -Werror turns into a failed build.
    return Razionale(numeratori) / Razionale(denominatori);
}

Polinomio primitivo(const Polinomio &p) {
    if (p.size() == 0) {
        return p;
    }
    return p / contenuto(p);
}

Polinomio multiplointero(const Polinomio &p) {
    const Polinomio q = primitivo(p);
    // primitivo has already made the leading coefficient positive, so the negation restores p's
    // sign: -2x + 4 gives x - 2, then -x + 2.
    return dominante(p) < 0 ? Polinomio(-q) : q;
}

std::vector<Intero> coefficientiinteri(const Polinomio &p) {
    std::vector<Intero> interi;
    interi.reserve(p.size());
    for (const Razionale &c : p.data()) {
        if (denominator(c) != 1) {
            throw std::invalid_argument("un coefficiente non è intero");
        }
        interi.push_back(numerator(c));
    }
    return interi;
}

Polinomio dainteri(const std::vector<Intero> &coefficienti) {
    std::vector<Razionale> razionali;
    razionali.reserve(coefficienti.size());
    std::transform(coefficienti.begin(), coefficienti.end(), std::back_inserter(razionali),
                   [](const Intero &c) { return Razionale(c); });
    return Polinomio(std::move(razionali));
}

} // namespace algebra
