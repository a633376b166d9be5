#include "fattorizzazione.h"

#include "polinomi.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

namespace algebra {

namespace {

// The bounds that keep every search finite. Trial division up to 2^16 with a
// Miller-Rabin test of what is left finds the divisors of any number whose
// second largest prime factor is below 2^16 and whose largest is below 2^64:
// every textbook coefficient. The candidate bounds keep the searches below
// about a tenth of a second on the worst inputs that pass them.
constexpr unsigned limitedivisioni = 1U << 16;
constexpr std::size_t bitmassimi = 1024;
constexpr std::size_t candidatimassimi = 200000;

// Whether n, odd and below 2^64, is prime: Miller-Rabin with the first twelve
// primes as bases, which no composite below 3.3 * 10^24 passes.
bool primo(const Intero &n) {
    Intero d = n - 1;
    unsigned s = 0;
    while (!bit_test(d, 0)) {
        d >>= 1;
        ++s;
    }
    for (unsigned base : {2U, 3U, 5U, 7U, 11U, 13U, 17U, 19U, 23U, 29U, 31U, 37U}) {
        if (n == base) {
            return true;
        }
        Intero x = powm(Intero(base), d, n);
        if (x == 1 || x == n - 1) {
            continue;
        }
        bool testimone = true;
        for (unsigned r = 1; r < s && testimone; ++r) {
            x = x * x % n;
            testimone = x != n - 1;
        }
        if (testimone) {
            return false;
        }
    }
    return true;
}

// The positive divisors of n > 0, or nothing when n is beyond what trial
// division and the primality test can take apart.
std::optional<std::vector<Intero>> divisori(Intero n) {
    std::vector<std::pair<Intero, unsigned>> primi;
    for (unsigned p = 2; p <= limitedivisioni && Intero(p) * p <= n; p += (p == 2 ? 1 : 2)) {
        unsigned esponente = 0;
        while (n % p == 0) {
            n /= p;
            ++esponente;
        }
        if (esponente > 0) {
            primi.emplace_back(p, esponente);
        }
    }
    if (n > 1) {
        const Intero limite = Intero(limitedivisioni) * limitedivisioni;
        if (n > limite && (msb(n) >= 64 || !primo(n))) {
            return std::nullopt;
        }
        primi.emplace_back(n, 1);
    }
    std::vector<Intero> tutti{1};
    for (const auto &[p, esponente] : primi) {
        const std::size_t finora = tutti.size();
        Intero potenza = 1;
        for (unsigned e = 1; e <= esponente; ++e) {
            potenza *= p;
            for (std::size_t i = 0; i < finora; ++i) {
                tutti.push_back(tutti[i] * potenza);
            }
        }
        if (tutti.size() > candidatimassimi) {
            return std::nullopt;
        }
    }
    std::sort(tutti.begin(), tutti.end());
    return tutti;
}

// The integer coefficients of a primitive polynomial, and the values the
// searches below use to throw candidates away cheaply.
struct Intera {
    Polinomio polinomio;
    std::vector<Intero> a;
    Intero inuno;     // g(1)
    Intero inmenouno; // g(-1)
    Intero indue;     // g(2)
    Intero cauchy;    // |a_n| + max |a_i|: every root has |r| * |a_n| <= cauchy
};

Intera intera(const Polinomio &g) {
    Intera i{g,
             coefficientiinteri(g),
             valuta(g, 1).convert_to<Intero>(),
             valuta(g, -1).convert_to<Intero>(),
             valuta(g, 2).convert_to<Intero>(),
             0};
    Intero massimo = 0;
    for (const Intero &c : i.a) {
        massimo = std::max(massimo, Intero(abs(c)));
    }
    i.cauchy = abs(i.a.back()) + massimo;
    return i;
}

enum class Ricerca { finita, coefficientieccessivi, ricercaeccessiva };

struct Pezzi {
    Ricerca esito = Ricerca::finita;
    std::vector<Polinomio> trovati; // factors of degree 1 or 2
    Polinomio resto;                // what is left, without them
};

// q^n g(p/q), for g of degree n.
Intero valutaintera(const std::vector<Intero> &a, const Intero &p, const Intero &q) {
    Intero valore = a.back();
    Intero potenzaq = 1;
    for (std::size_t i = a.size() - 1; i-- > 0;) {
        potenzaq *= q;
        valore = valore * p + a[i] * potenzaq;
    }
    return valore;
}

// The linear factor q x - p of the root p/q.
Polinomio lineare(const Razionale &radice) {
    return dainteri({-numerator(radice), denominator(radice)});
}

// A quadratic's rational roots come from its discriminant, a perfect square
// then, with no divisors to find: a_0 and a_n may be as large as they like.
Pezzi radicidiquadratica(const Polinomio &g) {
    Pezzi pezzi;
    pezzi.resto = g;
    const std::vector<Intero> a = coefficientiinteri(g);
    const Intero delta = a[1] * a[1] - 4 * a[2] * a[0];
    if (delta < 0) {
        return pezzi;
    }
    const Intero radice = sqrt(delta);
    if (radice * radice != delta) {
        return pezzi;
    }
    for (const Intero &r : {Intero(-radice), radice}) {
        Razionale x(-a[1] + r);
        x /= 2 * a[2];
        if (!divide(lineare(x), g)) {
            throw std::logic_error("una radice razionale non divide il polinomio");
        }
        pezzi.trovati.push_back(lineare(x));
    }
    pezzi.resto = Polinomio(Razionale(1));
    return pezzi;
}

// Ruffini's rule: every rational root p/q in lowest terms of an integer
// polynomial has p | a_0 and q | a_n. The candidates are tried against what
// is left after each root found is divided out. g is primitive, square-free
// and g(0) != 0.
Pezzi radicirazionali(const Polinomio &g) {
    if (grado(g) == 2) {
        return radicidiquadratica(g);
    }
    Pezzi pezzi;
    pezzi.resto = g;
    Intera h = intera(g);
    const auto numeratori = divisori(abs(h.a.front()));
    const auto denominatori = divisori(h.a.back());
    if (!numeratori || !denominatori) {
        pezzi.esito = Ricerca::coefficientieccessivi;
        return pezzi;
    }
    if (2 * numeratori->size() * denominatori->size() > candidatimassimi) {
        pezzi.esito = Ricerca::ricercaeccessiva;
        return pezzi;
    }
    // Smallest denominators first: the roots of a textbook polynomial are
    // mostly integers, and each one found makes the rest cheaper.
    for (const Intero &q : *denominatori) {
        for (const Intero &modulo : *numeratori) {
            if (grado(h.polinomio) < 1) {
                break;
            }
            if (modulo * h.a.back() > q * h.cauchy || gcd(modulo, q) != 1) {
                continue;
            }
            for (const Intero &p : {modulo, Intero(-modulo)}) {
                // g = (qx - p) h with h integer, so q - p divides g(1) and
                // q + p divides g(-1).
                if ((h.inuno != 0 && (q == p || h.inuno % (q - p) != 0)) ||
                    (h.inmenouno != 0 && (q == -p || h.inmenouno % (q + p) != 0)) ||
                    valutaintera(h.a, p, q) != 0) {
                    continue;
                }
                Polinomio fattore = dainteri({-p, q});
                const auto quoziente = dividesenzaresto(h.polinomio, fattore);
                if (!quoziente) {
                    throw std::logic_error("una radice razionale non divide il polinomio");
                }
                pezzi.trovati.push_back(std::move(fattore));
                h = intera(*quoziente);
            }
        }
    }
    pezzi.resto = h.polinomio;
    return pezzi;
}

struct Scissione {
    Polinomio fattore;
    Polinomio quoziente;
};

// A bounded Kronecker search for a factor c x^2 + b x + d of an integer
// polynomial with no rational root: c | a_n, d | a_0, and the factor's
// values at 1, -1 and 2 divide the polynomial's there (none is zero, or the
// polynomial would have a rational root). The first one in the order of the
// search, with the quotient.
std::optional<Scissione> fattorequadratico(const Intera &h, Ricerca &esito) {
    const auto dominanti = divisori(h.a.back());
    const auto noti = divisori(abs(h.a.front()));
    const auto inuno = divisori(abs(h.inuno));
    if (!dominanti || !noti || !inuno) {
        esito = Ricerca::coefficientieccessivi;
        return std::nullopt;
    }
    if (4 * dominanti->size() * noti->size() * inuno->size() > candidatimassimi) {
        esito = Ricerca::ricercaeccessiva;
        return std::nullopt;
    }
    for (const Intero &c : *dominanti) {
        for (const Intero &modulod : *noti) {
            for (const Intero &d : {modulod, Intero(-modulod)}) {
                for (const Intero &modulos : *inuno) {
                    for (const Intero &s : {modulos, Intero(-modulos)}) {
                        const Intero b = s - c - d;
                        // The two roots' sum is -b/c, each root at most
                        // cauchy / |a_n| in size.
                        if (abs(b) * h.a.back() > 2 * c * h.cauchy) {
                            continue;
                        }
                        const Intero t = c - b + d;
                        const Intero u = 4 * c + 2 * b + d;
                        if (t == 0 || h.inmenouno % t != 0 || u == 0 || h.indue % u != 0 ||
                            gcd(gcd(c, b), d) != 1) {
                            continue;
                        }
                        Polinomio fattore = dainteri({d, b, c});
                        if (auto quoziente = dividesenzaresto(h.polinomio, fattore)) {
                            return Scissione{std::move(fattore), std::move(*quoziente)};
                        }
                    }
                }
            }
        }
    }
    return std::nullopt;
}

// The quadratic factors of g, one after another, until what is left is of
// degree 3 or less or has none.
Pezzi fattoriquadratici(const Polinomio &g) {
    Pezzi pezzi;
    pezzi.resto = g;
    while (grado(pezzi.resto) >= 4) {
        auto scissione = fattorequadratico(intera(pezzi.resto), pezzi.esito);
        if (!scissione) {
            break;
        }
        pezzi.trovati.push_back(std::move(scissione->fattore));
        pezzi.resto = std::move(scissione->quoziente);
    }
    return pezzi;
}

// Yun's square-free decomposition of f, with f(0) != 0: the parts g_i,
// square-free and pairwise coprime, with f = c * prod g_i^i. Each part is
// returned primitive, with its multiplicity.
std::vector<std::pair<Polinomio, unsigned>> senzaquadrati(const Polinomio &f) {
    const auto esatta = [](const Polinomio &p, const Polinomio &d) {
        auto q = dividesenzaresto(p, d);
        if (!q) {
            throw std::logic_error("un massimo comun divisore non divide il polinomio");
        }
        return std::move(*q);
    };
    std::vector<std::pair<Polinomio, unsigned>> parti;
    const Polinomio derivata = f.prime();
    Polinomio a = mcd(f, derivata);
    Polinomio b = esatta(f, a);
    Polinomio c = esatta(derivata, a);
    Polinomio d = c - b.prime();
    for (unsigned i = 1; grado(b) > 0; ++i) {
        a = mcd(b, d);
        if (grado(a) > 0) {
            parti.emplace_back(primitivo(a), i);
        }
        b = esatta(b, a);
        c = esatta(d, a);
        d = c - b.prime();
    }
    return parti;
}

bool precede(const Fattore &x, const Fattore &y) {
    const int gx = grado(x.polinomio);
    const int gy = grado(y.polinomio);
    if (gx != gy) {
        return gx < gy;
    }
    if (gx == 1) {
        // The roots -a_0 / a_1.
        return -x.polinomio[0] / x.polinomio[1] < -y.polinomio[0] / y.polinomio[1];
    }
    const auto &cx = x.polinomio.data();
    const auto &cy = y.polinomio.data();
    return std::lexicographical_compare(cx.rbegin(), cx.rend(), cy.rbegin(), cy.rend());
}

Esitofattorizzazione esito(Ricerca ricerca) {
    return ricerca == Ricerca::coefficientieccessivi ? Esitofattorizzazione::coefficientieccessivi
                                                     : Esitofattorizzazione::ricercaeccessiva;
}

} // namespace

bool nonscomposto(const Fattore &fattore) {
    return grado(fattore.polinomio) >= 3;
}

Scomposizione fattorizza(const Polinomio &p) {
    Scomposizione s{Esitofattorizzazione::fatto, {contenuto(p), {}}};
    if (grado(p) > gradomassimofattorizzabile) {
        s.esito = Esitofattorizzazione::gradoeccessivo;
        return s;
    }
    if (grado(p) < 1) {
        return s;
    }
    std::vector<Intero> a = coefficientiinteri(primitivo(p));
    for (const Intero &c : a) {
        if (c != 0 && msb(Intero(abs(c))) >= bitmassimi) {
            s.esito = Esitofattorizzazione::coefficientieccessivi;
            return s;
        }
    }
    auto &fattori = s.fattorizzazione.fattori;
    // The power of x first: what is left has a non-zero constant term, which
    // Ruffini's rule needs.
    const auto zeri = static_cast<unsigned>(
        std::find_if(a.begin(), a.end(), [](const Intero &c) { return c != 0; }) - a.begin());
    if (zeri > 0) {
        fattori.push_back({dainteri({0, 1}), zeri});
        a.erase(a.begin(), a.begin() + zeri);
    }
    for (const auto &[parte, esponente] : senzaquadrati(dainteri(a))) {
        Pezzi lineari = radicirazionali(parte);
        if (lineari.esito != Ricerca::finita) {
            s.esito = esito(lineari.esito);
            return s;
        }
        Pezzi quadratici = fattoriquadratici(lineari.resto);
        if (quadratici.esito != Ricerca::finita) {
            s.esito = esito(quadratici.esito);
            return s;
        }
        // A lambda may not capture a structured binding in C++17: a copy.
        const unsigned volte = esponente;
        for (auto *trovati : {&lineari.trovati, &quadratici.trovati}) {
            std::transform(trovati->begin(), trovati->end(), std::back_inserter(fattori),
                           [volte](Polinomio &f) {
                               return Fattore{std::move(f), volte};
                           });
        }
        if (grado(quadratici.resto) > 0) {
            fattori.push_back({std::move(quadratici.resto), esponente});
        }
    }
    std::sort(fattori.begin(), fattori.end(), precede);
    // Gauss's lemma makes the product of the primitive factors the primitive
    // part itself; checked, as a wrong factorisation must never leave here.
    Polinomio prodotto(s.fattorizzazione.costante);
    for (const Fattore &f : fattori) {
        for (unsigned e = 0; e < f.esponente; ++e) {
            prodotto *= f.polinomio;
        }
    }
    if (prodotto != p) {
        throw std::logic_error("i fattori non danno il polinomio");
    }
    return s;
}

} // namespace algebra
