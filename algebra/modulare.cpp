#include "modulare.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace algebra {

namespace {

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;

u64 per(u64 a, u64 b, u64 m) {
    // Below 2^32 the product fits 64 bits, and the division is much faster.
    if (m < (u64{1} << 32)) {
        return a * b % m;
    }
    return static_cast<u64>(static_cast<u128>(a) * b % m);
}

u64 inverso(u64 a, u64 m) {
    // a^(m - 2), m prime.
    u64 risultato = 1;
    for (u64 e = m - 2; e > 0; e >>= 1) {
        if ((e & 1U) != 0) {
            risultato = per(risultato, a, m);
        }
        a = per(a, a, m);
    }
    return risultato;
}

void normalizza(Modulare &a) {
    while (!a.empty() && a.back() == 0) {
        a.pop_back();
    }
}

// a modulo b, b not 0.
void resto(Modulare &a, const Modulare &b, u64 m) {
    const u64 inv = b.back() == 1 ? 1 : inverso(b.back(), m);
    while (a.size() >= b.size()) {
        const u64 q = per(a.back(), inv, m);
        const std::size_t salto = a.size() - b.size();
        for (std::size_t i = 0; i < b.size(); ++i) {
            a[salto + i] = (a[salto + i] + m - per(q, b[i], m)) % m;
        }
        normalizza(a);
    }
}

// a b modulo f.
Modulare prodotto(const Modulare &a, const Modulare &b, const Modulare &f, u64 m) {
    if (a.empty() || b.empty()) {
        return {};
    }
    // Below 2^32 each product is below 2^64: the sums of a coefficient
    // fit 128 bits, reduced once.
    Modulare c(a.size() + b.size() - 1, 0);
    if (m < (u64{1} << 32)) {
        std::vector<u128> somme(c.size(), 0);
        for (std::size_t i = 0; i < a.size(); ++i) {
            for (std::size_t j = 0; j < b.size(); ++j) {
                // Each product below 2^62: in 64 bits, then summed in 128.
                somme[i + j] += static_cast<u128>(a[i] * b[j]);
            }
        }
        std::transform(somme.begin(), somme.end(), c.begin(),
                       [m](u128 v) { return static_cast<u64>(v % m); });
    } else {
        for (std::size_t i = 0; i < a.size(); ++i) {
            for (std::size_t j = 0; j < b.size(); ++j) {
                c[i + j] = (c[i + j] + per(a[i], b[j], m)) % m;
            }
        }
    }
    normalizza(c);
    resto(c, f, m);
    return c;
}

} // namespace

Modulare modulo(const PolinomioIntero &p, u64 m) {
    Modulare r;
    r.reserve(p.size());
    for (const Intero &c : p.data()) {
        Intero q = c % m;
        if (q < 0) {
            q += m;
        }
        r.push_back(q.convert_to<u64>());
    }
    normalizza(r);
    return r;
}

int gradomcdmodulo(Modulare a, Modulare b, u64 m) {
    while (!b.empty()) {
        resto(a, b, m);
        std::swap(a, b);
    }
    return static_cast<int>(a.size()) - 1;
}

namespace {

// b^m modulo f by repeated squaring.
Modulare elevato(Modulare base, u64 m, const Modulare &f) {
    Modulare potenza{1};
    resto(potenza, f, m);
    for (u64 e = m; e > 0; e >>= 1) {
        if ((e & 1U) != 0) {
            potenza = prodotto(potenza, base, f, m);
        }
        base = prodotto(base, base, f, m);
    }
    return potenza;
}

} // namespace

int radicimodulo(const Modulare &f, u64 m, bool quadrato) {
    // Monic, so that no reduction needs an inverse.
    Modulare monico(f.size());
    const u64 inv = inverso(f.back(), m);
    std::transform(f.begin(), f.end(), monico.begin(), [inv, m](u64 c) { return per(c, inv, m); });
    // x^m (and its m-th power) modulo f, then the gcd with x^... - x.
    Modulare x{0, 1};
    resto(x, monico, m);
    Modulare potenza = elevato(x, m, monico);
    if (quadrato) {
        potenza = elevato(potenza, m, monico);
    }
    potenza.resize(std::max<std::size_t>(potenza.size(), 2), 0);
    potenza[1] = (potenza[1] + m - 1) % m;
    normalizza(potenza);
    return gradomcdmodulo(monico, potenza, m);
}

} // namespace algebra
