#include "teorianumeri.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <utility>

namespace algebra {

namespace {

using u64 = std::uint64_t;
// Products of two 64-bit residues. Every compiler we build with has it on
// every 64-bit target.
__extension__ typedef unsigned __int128 u128;

bool sta64(const Intero &n) {
    return n == 0 || (n > 0 && boost::multiprecision::msb(n) < 64);
}

bool sta128(const Intero &n) {
    return n == 0 || (n > 0 && boost::multiprecision::msb(n) < 128);
}

u128 a128(const Intero &n) {
    const auto alto = static_cast<u64>(n >> 64U);
    const auto basso = static_cast<u64>(n & UINT64_MAX);
    return (static_cast<u128>(alto) << 64U) | basso;
}

Intero daintero128(u128 n) {
    return (Intero(static_cast<u64>(n >> 64U)) << 64U) + static_cast<u64>(n);
}

u64 radice64(u64 n) {
    // The double's square root is within one of the integer one; the
    // corrections make it exact on every platform.
    u64 s = static_cast<u64>(std::sqrt(static_cast<double>(n)));
    while (s > 0xFFFFFFFFU || s * s > n) {
        --s;
    }
    while (s < 0xFFFFFFFFU && (s + 1) * (s + 1) <= n) {
        ++s;
    }
    return s;
}

// ---------------------------------------------------------------------------
// Two rings of residues modulo an odd n, with the same operations, in
// Montgomery's form (x R mod n, R = 2^64 or 2^128): products without a
// division.

// x y / R mod n, given the high halves of x y and of k n (their low halves
// are equal, so x y - k n is a multiple of R).
template <class T> T riduci(T alto, T altokn, T n) {
    return alto >= altokn ? alto - altokn : alto - altokn + n;
}

struct Anello64 {
    using T = u64;
    u64 n;
    u64 inverso; // n * inverso = 1 mod 2^64
    u64 uno;     // R mod n
    // Weight of a step against the budget: about its time.
    static constexpr long costo = 1;

    explicit Anello64(u64 modulo) : n(modulo), inverso(modulo) {
        // Right to 3 bits for an odd n; each step doubles them.
        for (int i = 0; i < 5; ++i) {
            inverso *= 2 - n * inverso;
        }
        uno = static_cast<u64>((u128{1} << 64U) % n);
    }
    u64 moltiplica(u64 x, u64 y) const {
        const u128 t = static_cast<u128>(x) * y;
        const u64 k = static_cast<u64>(t) * inverso;
        const u128 kn = static_cast<u128>(k) * n;
        return riduci(static_cast<u64>(t >> 64U), static_cast<u64>(kn >> 64U), n);
    }
    u64 forma(u64 b) const {
        return static_cast<u64>((static_cast<u128>(b % n) << 64U) % n);
    }
    static u64 mcd(u64 x, u64 y) {
        return std::gcd(x, y);
    }
};

// The 256-bit product of x and y.
void prodotto128(u128 x, u128 y, u128 &alto, u128 &basso) {
    const u128 basse = static_cast<u64>(x) * static_cast<u128>(static_cast<u64>(y));
    const u128 incrociata1 = (x >> 64U) * static_cast<u128>(static_cast<u64>(y));
    const u128 incrociata2 = static_cast<u64>(x) * (y >> 64U);
    const u128 alte = (x >> 64U) * (y >> 64U);
    const u128 mezzo =
        (basse >> 64U) + static_cast<u64>(incrociata1) + static_cast<u64>(incrociata2);
    basso = (mezzo << 64U) | static_cast<u64>(basse);
    alto = alte + (incrociata1 >> 64U) + (incrociata2 >> 64U) + (mezzo >> 64U);
}

struct Anello128 {
    using T = u128;
    u128 n;
    u128 inverso;
    u128 uno;
    u128 erre2; // R^2 mod n
    static constexpr long costo = 14;

    explicit Anello128(const Intero &modulo)
        : n(a128(modulo)), inverso(n), uno(a128((Intero(1) << 128U) % modulo)),
          erre2(a128((Intero(1) << 256U) % modulo)) {
        for (int i = 0; i < 6; ++i) {
            inverso *= 2 - n * inverso;
        }
    }
    u128 moltiplica(u128 x, u128 y) const {
        u128 alto = 0;
        u128 basso = 0;
        prodotto128(x, y, alto, basso);
        u128 altokn = 0;
        u128 bassokn = 0;
        prodotto128(basso * inverso, n, altokn, bassokn);
        return riduci(alto, altokn, n);
    }
    u128 forma(u64 b) const {
        return moltiplica(b % n, erre2);
    }
    static u128 mcd(u128 x, u128 y) {
        while (y != 0) { // at most about 185 steps
            x %= y;
            std::swap(x, y);
        }
        return x;
    }
};

// The steps one factorisation may take, in units of a 64-bit Montgomery
// product (a few nanoseconds): about 6 ms on the machines we measure on,
// whatever the numbers. Enough to split any n below 2^64, and below 2^128
// to find factors up to about 2^30.
constexpr long BUDGET = 2000000;
// Miller-Rabin for an odd n > 2 with the given bases.
template <class A, std::size_t N>
bool millerrabin(const A &m, const typename A::T &n, const u64 (&basi)[N]) {
    using T = typename A::T;
    T dispari = n - 1;
    unsigned potenza = 0;
    while ((dispari & 1U) == 0) {
        dispari >>= 1U;
        ++potenza;
    }
    const T menouno = n - m.uno;
    for (const u64 base : basi) {
        if (base % n == 0) {
            continue;
        }
        // base^dispari, in the ring's form.
        T x = m.uno;
        T fattore = m.forma(base);
        for (T e = dispari; e != 0; e >>= 1U) {
            if ((e & 1U) != 0) {
                x = m.moltiplica(x, fattore);
            }
            fattore = m.moltiplica(fattore, fattore);
        }
        if (x == m.uno || x == menouno) {
            continue;
        }
        bool composto = true;
        for (unsigned i = 1; i < potenza && composto; ++i) {
            x = m.moltiplica(x, x);
            composto = x != menouno;
        }
        if (composto) {
            return false;
        }
    }
    return true;
}

// The first twelve primes: as bases, they decide every n below 3.3 10^24;
// above, a composite passes with a chance below 4^-12, and is then only
// left unsplit.
constexpr u64 PRIMIBASE[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};

// A factor of the odd composite n other than 1 and n, or 0 when the budget
// runs out first: Pollard's rho with Brent's cycle search, the steps
// x -> x^2 / R + c from fixed starting points, so that every run gives the
// same factor.
template <class A> typename A::T pollardbrent(const A &m, long &passi) {
    using T = typename A::T;
    const T &n = m.n;
    const auto distanza = [](const T &x, const T &y) { return x > y ? T(x - y) : T(y - x); };
    constexpr u64 gruppo = 128;
    for (u64 c = 1; passi > 0 && c < 100; ++c) {
        const auto passo = [&](const T &x) {
            const T y = m.moltiplica(x, x);
            return y >= n - c ? T(y - (n - c)) : T(y + c);
        };
        T y = 2;
        T x = y;
        T salvato = y;
        T accumulato = m.uno;
        T g = 1;
        for (u64 lunghezza = 1; g == 1 && passi > 0; lunghezza *= 2) {
            x = y;
            for (u64 i = 0; i < lunghezza; ++i) {
                y = passo(y);
            }
            passi -= static_cast<long>(lunghezza) * A::costo;
            for (u64 k = 0; k < lunghezza && g == 1 && passi > 0; k += gruppo) {
                salvato = y;
                const u64 fine = std::min(gruppo, lunghezza - k);
                for (u64 i = 0; i < fine; ++i) {
                    y = passo(y);
                    accumulato = m.moltiplica(accumulato, distanza(x, y));
                }
                passi -= 2 * static_cast<long>(fine) * A::costo;
                g = A::mcd(accumulato, n);
            }
        }
        if (g == n) {
            // The group overshot: step again one at a time from its start.
            g = 1;
            for (u64 i = 0; i < gruppo && g == 1; ++i) {
                salvato = passo(salvato);
                g = A::mcd(distanza(x, salvato), n);
            }
        }
        if (g != 1 && g != n) {
            return g;
        }
    }
    return 0;
}

// The primes below 2^16, for trial division.
const std::vector<unsigned> &primipiccoli() {
    static const std::vector<unsigned> primi = [] {
        constexpr unsigned limite = 1U << 16U;
        std::vector<bool> composto(limite, false);
        std::vector<unsigned> trovati;
        for (unsigned i = 2; i < limite; ++i) {
            if (!composto[i]) {
                trovati.push_back(i);
                for (unsigned j = i * i; j < limite; j += i) {
                    composto[j] = true;
                }
            }
        }
        return trovati;
    }();
    return primi;
}

// Takes every factor p out of m, adding p^e to the factors.
void toglifattore(Intero &m, unsigned p, std::vector<Potenza> &fattori) {
    unsigned e = 0;
    while (boost::multiprecision::integer_modulus(m, p) == 0) {
        m /= p;
        ++e;
    }
    if (e > 0) {
        fattori.push_back({p, e});
    }
}

// The primes for the exponents of a perfect power; a root of 2^16 or more
// (every factor left after trial division) to the 23rd power is beyond the
// widest radicand of 49-digit coefficients.
constexpr unsigned ESPONENTI[] = {2, 3, 5, 7, 11, 13, 17, 19};

// Adds the factors of m^e to `fattori`, for an odd m with no prime factor
// below 2^16 (or below 2^8 when m < 2^64), within the budget.
void scomponi(const Intero &m, unsigned e, long &passi, std::vector<Potenza> &fattori) {
    if (m == 1) {
        return;
    }
    const auto dividi = [&](const Intero &f) {
        scomponi(f, e, passi, fattori);
        scomponi(m / f, e, passi, fattori);
    };
    if (sta64(m)) {
        const auto v = static_cast<u64>(m);
        if (primo64(v)) {
            fattori.push_back({m, e});
            return;
        }
        const u64 s = radice64(v);
        if (s * s == v) {
            scomponi(s, 2 * e, passi, fattori);
            return;
        }
        const u64 f = pollardbrent(Anello64(v), passi);
        if (f == 0) {
            fattori.push_back({m, e});
        } else {
            dividi(f);
        }
        return;
    }
    const unsigned bit = boost::multiprecision::msb(m) + 1;
    for (const unsigned k : ESPONENTI) {
        if (bit < 16 * k) {
            break;
        }
        const Intero s = radicekesima(m, k);
        if (boost::multiprecision::pow(s, k) == m) {
            scomponi(s, e * k, passi, fattori);
            return;
        }
    }
    if (sta128(m)) {
        const Anello128 anello(m);
        if (millerrabin(anello, anello.n, PRIMIBASE)) {
            fattori.push_back({m, e});
            return;
        }
        const u128 f = pollardbrent(anello, passi);
        if (f == 0) {
            fattori.push_back({m, e});
        } else {
            dividi(daintero128(f));
        }
        return;
    }
    // Beyond 2^128 a search costs a few microseconds a step (a product and
    // a division of big integers): in the time there is, it would only find
    // factors that trial division has already taken out.
    fattori.push_back({m, e});
}

} // namespace

bool primo64(u64 n) {
    if (n < 2) {
        return false;
    }
    for (const u64 p : PRIMIBASE) {
        if (n % p == 0) {
            return n == p;
        }
    }
    static constexpr u64 basi[] = {2, 325, 9375, 28178, 450775, 9780504, 1795265022};
    return millerrabin(Anello64(n), n, basi);
}

Intero radiceintera(const Intero &n) {
    return boost::multiprecision::sqrt(n);
}

Intero radicekesima(const Intero &n, unsigned k) {
    if (n < 2 || k == 1) {
        return n;
    }
    // Newton's method from above: every step is smaller until the root.
    const unsigned bit = boost::multiprecision::msb(n);
    Intero x = Intero(1) << (bit / k + 1);
    for (unsigned i = 0; i <= bit; ++i) {
        Intero y = ((k - 1) * x + n / boost::multiprecision::pow(x, k - 1)) / k;
        if (y >= x) {
            break;
        }
        x = std::move(y);
    }
    return x;
}

std::vector<Potenza> fattorizza(const Intero &n) {
    std::vector<Potenza> fattori;
    Intero m = n;
    const std::vector<unsigned> &primi = primipiccoli();
    std::size_t i = 0;
    // Several primes at a time: one division of the long number by their
    // product, then one test each on the remainder.
    while (i < primi.size() && !sta64(m)) {
        u64 gruppo = 1;
        std::size_t fine = i;
        while (fine < primi.size() && gruppo <= UINT64_MAX / primi[fine]) {
            gruppo *= primi[fine];
            ++fine;
        }
        const u64 resto = boost::multiprecision::integer_modulus(m, gruppo);
        for (; i < fine; ++i) {
            if (resto % primi[i] == 0) {
                toglifattore(m, primi[i], fattori);
            }
        }
    }
    // Below 2^64 the rest is factored whole: the small primes first.
    for (; i < primi.size() && primi[i] < 256 && m > 1; ++i) {
        toglifattore(m, primi[i], fattori);
    }
    long passi = BUDGET;
    scomponi(m, 1, passi, fattori);

    // A search may find the same prime twice (p^2 q split as p and p q).
    std::sort(fattori.begin(), fattori.end(),
              [](const Potenza &x, const Potenza &y) { return x.base < y.base; });
    std::vector<Potenza> uniti;
    for (Potenza &f : fattori) {
        if (!uniti.empty() && uniti.back().base == f.base) {
            uniti.back().esponente += f.esponente;
        } else {
            uniti.push_back(std::move(f));
        }
    }
    return uniti;
}

Quadrato quadratolibero(const Intero &n) {
    Quadrato q{1, 1};
    for (const Potenza &f : fattorizza(n)) {
        q.k *= boost::multiprecision::pow(f.base, f.esponente / 2);
        if (f.esponente % 2 == 1) {
            q.r *= f.base;
        }
    }
    return q;
}

} // namespace algebra
