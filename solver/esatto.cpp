#include "esatto.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <numeric>
#include <utility>

namespace esatto {

namespace {

using u64 = std::uint64_t;
// The products of two 64-bit residues in the factorisation below. Every
// compiler we build with has it on every 64-bit target.
__extension__ typedef unsigned __int128 u128;

Intero potenzadieci(unsigned n) {
    Intero x = 1;
    for (; n >= 19; n -= 19) {
        x *= 10000000000000000000ULL;
    }
    for (; n > 0; --n) {
        x *= 10;
    }
    return x;
}

Intero assoluto(const Intero &x) {
    return x < 0 ? Intero(-x) : x;
}

Intero mcd(const Intero &x, const Intero &y) {
    return boost::multiprecision::gcd(assoluto(x), assoluto(y));
}

Decimale normalizza(Intero cifre, unsigned scala) {
    if (cifre == 0) {
        return {};
    }
    while (scala > 0 && cifre % 10 == 0) {
        cifre /= 10;
        --scala;
    }
    return {std::move(cifre), scala};
}

// The digits of x written with `scala` (at least x's own) digits after the
// point.
Intero ascala(const Decimale &x, unsigned scala) {
    return x.cifre * potenzadieci(scala - x.scala);
}

Decimale differenza(const Decimale &x, const Decimale &y) {
    const unsigned scala = std::max(x.scala, y.scala);
    return normalizza(ascala(x, scala) - ascala(y, scala), scala);
}

// ---------------------------------------------------------------------------
// Square roots and square factors.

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

bool sta64(const Intero &n) {
    return n == 0 || (n > 0 && boost::multiprecision::msb(n) < 64);
}

// floor(sqrt(n)) for n >= 0: Newton's method from above (the library's own
// goes bit by bit, too slow for the widths here).
Intero radiceintera(const Intero &n) {
    if (n == 0) {
        return 0;
    }
    if (sta64(n)) {
        return radice64(static_cast<u64>(n));
    }
    const unsigned bit = boost::multiprecision::msb(n);
    Intero x = Intero(1) << (bit / 2 + 1);
    for (;;) {
        Intero y = (x + n / x) >> 1;
        if (y >= x) {
            return x;
        }
        x = std::move(y);
    }
}

// Arithmetic modulo an odd n below 2^64 in Montgomery's form (x R mod n,
// R = 2^64): products without a division.
struct Montgomery {
    u64 n;
    u64 inverso; // n * inverso = 1 mod 2^64
    u64 uno;     // R mod n
};

Montgomery montgomery(u64 n) {
    u64 inverso = n; // right to 3 bits for an odd n; each step doubles them
    for (int i = 0; i < 5; ++i) {
        inverso *= 2 - n * inverso;
    }
    return {n, inverso, static_cast<u64>((u128{1} << 64) % n)};
}

// x y / R mod n.
u64 moltiplica(const Montgomery &m, u64 x, u64 y) {
    const u128 t = static_cast<u128>(x) * y;
    const u64 k = static_cast<u64>(t) * m.inverso;
    const u128 kn = static_cast<u128>(k) * m.n;
    // t - k n is a multiple of R: the low halves are equal.
    const auto alto = static_cast<u64>(t >> 64);
    const auto altokn = static_cast<u64>(kn >> 64);
    return alto >= altokn ? alto - altokn : alto - altokn + m.n;
}

// Miller-Rabin with the bases that decide every n below 2^64.
bool primo64(u64 n) {
    if (n < 2) {
        return false;
    }
    static const u64 piccoli[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    const u64 *divisore =
        std::find_if(std::begin(piccoli), std::end(piccoli), [n](u64 p) { return n % p == 0; });
    if (divisore != std::end(piccoli)) {
        return n == *divisore;
    }
    const Montgomery m = montgomery(n);
    u64 dispari = n - 1;
    int potenza = 0;
    while ((dispari & 1U) == 0) {
        dispari >>= 1U;
        ++potenza;
    }
    const u64 menouno = n - m.uno;
    for (const u64 base : {2ULL, 325ULL, 9375ULL, 28178ULL, 450775ULL, 9780504ULL, 1795265022ULL}) {
        const u64 b = base % n;
        if (b == 0) {
            continue;
        }
        // b^dispari, in Montgomery's form.
        u64 x = m.uno;
        u64 fattore = static_cast<u64>((static_cast<u128>(b) << 64) % n);
        for (u64 e = dispari; e != 0; e >>= 1U) {
            if ((e & 1U) != 0) {
                x = moltiplica(m, x, fattore);
            }
            fattore = moltiplica(m, fattore, fattore);
        }
        if (x == m.uno || x == menouno) {
            continue;
        }
        bool composto = true;
        for (int i = 1; i < potenza && composto; ++i) {
            x = moltiplica(m, x, x);
            composto = x != menouno;
        }
        if (composto) {
            return false;
        }
    }
    return true;
}

// A factor of the odd composite n other than 1 and n: Pollard's rho with
// Brent's cycle search, the steps x -> x^2 / R + c, fixed starting points so
// that every run gives the same factor.
u64 fattore64(u64 n) {
    const Montgomery m = montgomery(n);
    const auto distanza = [](u64 x, u64 y) { return x > y ? x - y : y - x; };
    for (u64 c = 1;; ++c) {
        const auto passo = [&](u64 x) {
            const u64 y = moltiplica(m, x, x);
            return y >= n - c ? y - (n - c) : y + c;
        };
        u64 y = 2;
        u64 x = y;
        u64 salvato = y;
        u64 accumulato = m.uno;
        u64 g = 1;
        constexpr u64 gruppo = 128;
        for (u64 lunghezza = 1; g == 1; lunghezza *= 2) {
            x = y;
            for (u64 i = 0; i < lunghezza; ++i) {
                y = passo(y);
            }
            for (u64 k = 0; k < lunghezza && g == 1; k += gruppo) {
                salvato = y;
                const u64 fine = std::min(gruppo, lunghezza - k);
                for (u64 i = 0; i < fine; ++i) {
                    y = passo(y);
                    accumulato = moltiplica(m, accumulato, distanza(x, y));
                }
                g = std::gcd(accumulato, n);
            }
        }
        if (g == n) {
            // The group overshot: step again one at a time from its start.
            do {
                salvato = passo(salvato);
                g = std::gcd(distanza(x, salvato), n);
            } while (g == 1);
        }
        if (g != n) {
            return g;
        }
    }
}

// The prime factors of n, with multiplicity, for an n with no factor 2.
void fattorizza64(u64 n, std::vector<u64> &primi) {
    if (n == 1) {
        return;
    }
    if (primo64(n)) {
        primi.push_back(n);
        return;
    }
    const u64 s = radice64(n);
    if (s * s == n) {
        fattorizza64(s, primi);
        fattorizza64(s, primi);
        return;
    }
    const u64 f = fattore64(n);
    fattorizza64(f, primi);
    fattorizza64(n / f, primi);
}

// The primes below 2^12, for trial division.
const std::vector<unsigned> &primipiccoli() {
    static const std::vector<unsigned> primi = [] {
        constexpr unsigned limite = 1U << 12U;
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

struct Quadrato {
    Intero k; // n = k^2 r
    Intero r;
};

// Takes every factor p out of m, putting p^(e / 2) into k and p^(e mod 2)
// into r.
void toglifattore(Intero &m, unsigned p, Quadrato &q) {
    unsigned e = 0;
    while (boost::multiprecision::integer_modulus(m, p) == 0) {
        m /= p;
        ++e;
    }
    for (unsigned i = 0; i < e / 2; ++i) {
        q.k *= p;
    }
    if (e % 2 == 1) {
        q.r *= p;
    }
}

// n = k^2 r for n > 0, with r free of square factors when they can be
// found: always while what is left of n after the small primes is below
// 2^64 (factored whole), and when it is a perfect square.
Quadrato quadratolibero(const Intero &n) {
    Quadrato q{1, 1};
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
                toglifattore(m, primi[i], q);
            }
        }
    }
    if (sta64(m)) {
        auto piccolo = static_cast<u64>(m);
        // The small primes left, then the rest factored whole.
        for (; i < primi.size() && primi[i] < 256 && piccolo > 1; ++i) {
            const unsigned p = primi[i];
            unsigned e = 0;
            while (piccolo % p == 0) {
                piccolo /= p;
                ++e;
            }
            for (unsigned j = 0; j < e / 2; ++j) {
                q.k *= p;
            }
            if (e % 2 == 1) {
                q.r *= p;
            }
        }
        std::vector<u64> fattori;
        fattorizza64(piccolo, fattori);
        std::sort(fattori.begin(), fattori.end());
        for (std::size_t j = 0; j < fattori.size();) {
            std::size_t e = j;
            while (e < fattori.size() && fattori[e] == fattori[j]) {
                ++e;
            }
            for (std::size_t h = j; h + 1 < e; h += 2) {
                q.k *= fattori[j];
            }
            if ((e - j) % 2 == 1) {
                q.r *= fattori[j];
            }
            j = e;
        }
        return q;
    }
    Intero s = radiceintera(m);
    if (s * s == m) {
        q.k *= s;
    } else {
        q.r *= m;
    }
    return q;
}

// ---------------------------------------------------------------------------
// Exact numbers in lowest terms.

Reale razionale(Intero p, Intero d) {
    if (d < 0) {
        p = -p;
        d = -d;
    }
    const Intero g = mcd(p, d);
    return {p / g, 0, 0, d / g};
}

// (p + q sqrt(r)) / d for d > 0, q != 0 and r > 1 free of square factors.
Reale irrazionale(const Intero &p, const Intero &q, const Intero &r, const Intero &d) {
    const Intero g = mcd(mcd(p, q), d);
    return {p / g, q / g, r, d / g};
}

int segno(const Intero &x) {
    return x.sign();
}

// The sign of a + b sqrt(r), r >= 0.
int segnoradice(const Intero &a, const Intero &b, const Intero &r) {
    const int sa = segno(a);
    const int sb = r == 0 ? 0 : segno(b);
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
    const int s2 = t == 0 ? 0 : segno(e);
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

// x 2^e, exactly, for a result well inside the double's normal range: a
// product by two powers of two made from their bits. The C library's ldexp
// gives the same and brings one more stretch of the maths library into
// memory.
double perpotenzadidue(double x, int e) {
    const auto potenza = [](int k) { // 2^k, -1022 <= k <= 1023
        const std::uint64_t bit = static_cast<std::uint64_t>(k + 1023) << 52U;
        double p = 0;
        std::memcpy(&p, &bit, sizeof p);
        return p;
    };
    const int meta = e / 2;
    return x * potenza(meta) * potenza(e - meta);
}

// n / d rounded to the nearest double, ties to even, for n >= 0, d > 0
// whose quotient is far from the ends of the double's range (always so
// here: coefficients of at most 49 characters keep every value between
// 10^-200 and 10^200).
double quoziente(const Intero &n, const Intero &d) {
    if (n == 0) {
        return 0.0;
    }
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
    return perpotenzadidue(static_cast<double>(mantissa), via - s);
}

bool soddisfa(Segno s, int verso) {
    switch (verso) {
    case 1:
        return s == POSITIVO;
    case 2:
        return s == NEGATIVO;
    case 3:
        return s != NEGATIVO;
    case 4:
        return s != POSITIVO;
    default:
        return false;
    }
}

// The stretches and roots that satisfy the relation, joined where they
// touch. Piece 2j is the stretch before root j (the last one after the last
// root), piece 2j + 1 root j.
std::vector<Intervallo> componi(const std::vector<Reale> &radici, const std::vector<Segno> &segni,
                                int verso) {
    const std::size_t pezzi = 2 * radici.size() + 1;
    const auto dentro = [&](std::size_t i) {
        return soddisfa(i % 2 == 0 ? segni[i / 2] : NULLO, verso);
    };
    std::vector<Intervallo> insieme;
    for (std::size_t i = 0; i < pezzi;) {
        if (!dentro(i)) {
            ++i;
            continue;
        }
        std::size_t fine = i;
        while (fine + 1 < pezzi && dentro(fine + 1)) {
            ++fine;
        }
        Intervallo tratto;
        if (i % 2 == 1) {
            tratto.inizio = {false, radici[i / 2], true};
        } else if (i > 0) {
            tratto.inizio = {false, radici[i / 2 - 1], false};
        }
        if (fine % 2 == 1) {
            tratto.fine = {false, radici[fine / 2], true};
        } else if (fine / 2 < radici.size()) {
            tratto.fine = {false, radici[fine / 2], false};
        }
        insieme.push_back(std::move(tratto));
        i = fine + 1;
    }
    return insieme;
}

const char *const MENO_UNICODE = "\xE2\x88\x92"; // U+2212

std::string testointero(const Intero &x, bool unicode) {
    if (x < 0 && unicode) {
        return MENO_UNICODE + Intero(-x).str();
    }
    return x.str();
}

} // namespace

Decimale prodotto(const Decimale &x, const Decimale &y) {
    return normalizza(x.cifre * y.cifre, x.scala + y.scala);
}

int specchio(int verso) {
    static const int specchiato[] = {0, 2, 1, 4, 3};
    return verso >= 1 && verso <= 4 ? specchiato[verso] : verso;
}

Decimale leggidecimale(const char *testo) {
    const char *c = testo;
    const bool negativo = *c == '-';
    if (negativo) {
        ++c;
    }
    Intero cifre = 0;
    unsigned scala = 0;
    for (; *c >= '0' && *c <= '9'; ++c) {
        cifre = cifre * 10 + (*c - '0');
    }
    if (*c == '.') {
        for (++c; *c >= '0' && *c <= '9'; ++c) {
            cifre = cifre * 10 + (*c - '0');
            ++scala;
        }
    }
    if (negativo) {
        cifre = -cifre;
    }
    return normalizza(std::move(cifre), scala);
}

int confronta(const Reale &x, const Reale &y) {
    // x - y = ((px dy - py dx) + qx dy sqrt(rx) - qy dx sqrt(ry)) / (dx dy).
    const Intero a = x.p * y.d - y.p * x.d;
    if (x.r == y.r) {
        return segnoradice(a, x.q * y.d - y.q * x.d, x.r);
    }
    return segnoduerad(a, x.q * y.d, x.r, -(y.q * x.d), y.r);
}

double approssima(const Reale &x) {
    if (x.q == 0 || x.r == 0) {
        const double v = quoziente(assoluto(x.p), x.d);
        return x.p < 0 ? -v : v;
    }
    // |q| sqrt(r) 2^k to within one, k large enough for a 2^-80 relative
    // error at most (|q| sqrt(r) > 1).
    constexpr unsigned k = 80;
    const Intero radice = assoluto(x.q) * radiceintera(x.r << (2 * k));
    const Intero somma = (assoluto(x.p) << k) + radice;
    if (segno(x.p) * segno(x.q) >= 0) {
        // No cancellation: |p| + |q| sqrt(r), with the common sign.
        const double v = quoziente(somma, x.d << k);
        return (x.p < 0 || x.q < 0) ? -v : v;
    }
    // p and q sqrt(r) of opposite signs: (p^2 - q^2 r) / (d (p - q sqrt(r))),
    // where p - q sqrt(r) is a sum, sign(p) (|p| + |q| sqrt(r)).
    const Intero numeratore = x.p * x.p - x.q * x.q * x.r;
    const double v = quoziente(assoluto(numeratore) << k, x.d * somma);
    return segno(numeratore) * segno(x.p) < 0 ? -v : v;
}

Soluzione risolviesatta(const char *ta, const char *tb, const char *tc, int verso) {
    Soluzione s;
    s.a0 = leggidecimale(ta);
    s.b0 = leggidecimale(tb);
    s.c0 = leggidecimale(tc);
    s.verso0 = verso;
    s.a = s.a0;
    s.b = s.b0;
    s.c = s.c0;
    s.verso = verso;
    if (s.a.cifre < 0) {
        s.invertita = true;
        s.a.cifre = -s.a.cifre;
        s.b.cifre = -s.b.cifre;
        s.c.cifre = -s.c.cifre;
        s.verso = specchio(verso);
    }

    // The same trinomial times a positive number, with integer coefficients
    // without a common factor: the same roots and signs.
    const unsigned scala = std::max({s.a.scala, s.b.scala, s.c.scala});
    Intero a = ascala(s.a, scala);
    Intero b = ascala(s.b, scala);
    Intero c = ascala(s.c, scala);
    Intero g = mcd(mcd(a, b), c);
    if (g != 0) {
        a /= g;
        b /= g;
        c /= g;
    }

    if (a != 0) {
        s.grado = 2;
        s.b2 = prodotto(s.b, s.b);
        s.quattroac = prodotto(Decimale{4, 0}, prodotto(s.a, s.c));
        s.delta = differenza(s.b2, s.quattroac);
        // delta = g^2 (b^2 - 4ac) / 10^(2 scala).
        const Intero delta = b * b - 4 * a * c;
        if (delta < 0) {
            s.segni = {POSITIVO};
        } else if (delta == 0) {
            s.radici = {razionale(-b, 2 * a)};
            s.segni = {POSITIVO, POSITIVO};
        } else {
            const Quadrato radice = quadratolibero(delta);
            if (radice.r == 1) {
                s.radicedelta = razionale(g * radice.k, potenzadieci(scala));
                s.radici = {razionale(-b - radice.k, 2 * a), razionale(-b + radice.k, 2 * a)};
            } else {
                s.radicedelta = irrazionale(0, g * radice.k, radice.r, potenzadieci(scala));
                s.radici = {irrazionale(-b, -radice.k, radice.r, 2 * a),
                            irrazionale(-b, radice.k, radice.r, 2 * a)};
            }
            s.segni = {POSITIVO, NEGATIVO, POSITIVO};
        }
    } else if (b != 0) {
        s.grado = 1;
        s.radici = {razionale(-c, b)};
        s.segni =
            b > 0 ? std::vector<Segno>{NEGATIVO, POSITIVO} : std::vector<Segno>{POSITIVO, NEGATIVO};
    } else {
        s.grado = 0;
        s.segni = {static_cast<Segno>(segno(c))};
    }
    s.insieme = componi(s.radici, s.segni, s.verso);
    return s;
}

std::string testodecimale(const Decimale &x, bool unicode) {
    std::string cifre = assoluto(x.cifre).str();
    if (x.scala > 0) {
        if (cifre.size() <= x.scala) {
            cifre.insert(0, x.scala + 1 - cifre.size(), '0');
        }
        cifre.insert(cifre.size() - x.scala, 1, '.');
    }
    if (x.cifre < 0) {
        cifre.insert(0, unicode ? MENO_UNICODE : "-");
    }
    return cifre;
}

std::string testoreale(const Reale &x, bool unicode) {
    if (x.q == 0 || x.r == 0) {
        std::string testo = testointero(x.p, unicode);
        if (x.d != 1) {
            testo += "/" + x.d.str();
        }
        return testo;
    }
    const std::string meno = unicode ? MENO_UNICODE : "-";
    const std::string radice = unicode ? "\xE2\x88\x9A" + x.r.str() : "sqrt(" + x.r.str() + ")";
    std::string numeratore;
    if (x.p != 0) {
        numeratore = testointero(x.p, unicode) + (x.q < 0 ? meno : "+");
    } else if (x.q < 0) {
        numeratore = meno;
    }
    const Intero q = assoluto(x.q);
    if (q != 1) {
        numeratore += q.str() + (unicode ? "" : "*");
    }
    numeratore += radice;
    if (x.d == 1) {
        return numeratore;
    }
    if (x.p != 0) {
        numeratore = "(" + numeratore + ")";
    }
    return numeratore + "/" + x.d.str();
}

std::string testoinsieme(const std::vector<Intervallo> &insieme, bool unicode) {
    std::string testo = "S = ";
    if (insieme.empty()) {
        return testo + (unicode ? "\xE2\x88\x85" : "{}");
    }
    const std::string meno = unicode ? MENO_UNICODE : "-";
    const std::string infinito = unicode ? "\xE2\x88\x9E" : "oo";
    for (std::size_t i = 0; i < insieme.size(); ++i) {
        const Intervallo &tratto = insieme[i];
        if (i > 0) {
            testo += unicode ? " \xE2\x88\xAA " : " U ";
        }
        if (!tratto.inizio.infinito && !tratto.fine.infinito && tratto.inizio.chiuso &&
            tratto.fine.chiuso && confronta(tratto.inizio.valore, tratto.fine.valore) == 0) {
            testo += "{" + testoreale(tratto.inizio.valore, unicode) + "}";
            continue;
        }
        testo += tratto.inizio.chiuso ? "[" : "(";
        testo +=
            tratto.inizio.infinito ? meno + infinito : testoreale(tratto.inizio.valore, unicode);
        testo += " ; ";
        testo += tratto.fine.infinito ? "+" + infinito : testoreale(tratto.fine.valore, unicode);
        testo += tratto.fine.chiuso ? "]" : ")";
    }
    return testo;
}

} // namespace esatto
