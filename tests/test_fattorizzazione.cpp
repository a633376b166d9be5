// Factoring over the rationals: textbook polynomials factored by hand, a
// round trip through random products of known irreducible factors, and the
// inputs that once made a search give up, now factored as far as is cheap.
#include "fattorizzazione.h"
#include "polinomi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

// The names of each test file live in a namespace of their own: CI builds
// the tests as one unit (CMAKE_UNITY_BUILD).
namespace test_fattorizzazione {

namespace {

using algebra::Fattore;
using algebra::Intero;
using algebra::Polinomio;
using algebra::Razionale;

// An integer or a fraction "n/d".
Razionale raz(const std::string &testo) {
    const auto barra = testo.find('/');
    Razionale r{Intero(testo.substr(0, barra))};
    if (barra != std::string::npos) {
        r /= Intero(testo.substr(barra + 1));
    }
    return r;
}

// The polynomial with these coefficients, of x^0 first.
Polinomio pol(const std::vector<std::string> &coefficienti) {
    std::vector<Razionale> c;
    c.reserve(coefficienti.size());
    for (const std::string &coefficiente : coefficienti) {
        c.push_back(raz(coefficiente));
    }
    return Polinomio(std::move(c));
}

Polinomio interi(const std::vector<long long> &coefficienti) {
    return algebra::dainteri(std::vector<Intero>(coefficienti.begin(), coefficienti.end()));
}

std::string testo(const Polinomio &p) {
    std::string t;
    for (std::size_t i = p.size(); i-- > 0;) {
        t += (t.empty() ? "" : " ") + p[i].str() + "x^" + std::to_string(i);
    }
    return t.empty() ? "0" : t;
}

std::string testo(const std::vector<Fattore> &fattori) {
    std::string t;
    for (const Fattore &f : fattori) {
        t += "(" + testo(f.polinomio) + ")^" + std::to_string(f.esponente) + " ";
    }
    return t;
}

// Canonical, primitive with a positive leading coefficient, square-free.
void controllafattore(const Fattore &f) {
    SCOPED_TRACE(testo(f.polinomio));
    EXPECT_TRUE(algebra::canonico(f.polinomio));
    EXPECT_GE(algebra::grado(f.polinomio), 1);
    EXPECT_GE(f.esponente, 1U);
    EXPECT_EQ(algebra::contenuto(f.polinomio), 1);
    EXPECT_NO_THROW(algebra::coefficientiinteri(f.polinomio));
    EXPECT_EQ(algebra::grado(algebra::mcd(f.polinomio, f.polinomio.prime())), 0);
}

Polinomio prodotto(const algebra::Fattorizzazione &f) {
    Polinomio p(f.costante);
    for (const Fattore &fattore : f.fattori) {
        for (unsigned e = 0; e < fattore.esponente; ++e) {
            p *= fattore.polinomio;
        }
    }
    return p;
}

struct Caso {
    const char *nome;
    std::vector<std::string> p; // coefficients, of x^0 first
    std::string costante;
    std::vector<std::pair<std::vector<long long>, unsigned>> fattori;
};

const Caso casi[] = {
    // (x - 1)(x + 2)(x - 3), expanded
    {"tre_radici", {"6", "-5", "-2", "1"}, "1", {{{2, 1}, 1}, {{-1, 1}, 1}, {{-3, 1}, 1}}},
    {"x3_6x2_11x_6", {"-6", "11", "-6", "1"}, "1", {{{-1, 1}, 1}, {{-2, 1}, 1}, {{-3, 1}, 1}}},
    {"biquadratica",
     {"4", "0", "-5", "0", "1"},
     "1",
     {{{2, 1}, 1}, {{1, 1}, 1}, {{-1, 1}, 1}, {{-2, 1}, 1}}},
    // x^4 - 6x^2 + 1 = (x^2 - 2x - 1)(x^2 + 2x - 1): no rational root
    {"due_quadratiche", {"1", "0", "-6", "0", "1"}, "1", {{{-1, -2, 1}, 1}, {{-1, 2, 1}, 1}}},
    // (2x - 1)^2 (x + 3) = 4x^3 + 8x^2 - 11x + 3
    {"radice_doppia", {"3", "-11", "8", "4"}, "1", {{{3, 1}, 1}, {{-1, 2}, 2}}},
    {"x3_meno_2", {"-2", "0", "0", "1"}, "1", {{{-2, 0, 0, 1}, 1}}},
    {"x4_piu_1", {"1", "0", "0", "0", "1"}, "1", {{{1, 0, 0, 0, 1}, 1}}},
    // x^5 - x = x (x - 1)(x + 1)(x^2 + 1)
    {"x5_meno_x",
     {"0", "-1", "0", "0", "0", "1"},
     "1",
     {{{0, 1}, 1}, {{1, 1}, 1}, {{-1, 1}, 1}, {{1, 0, 1}, 1}}},
    {"x_per_x2_piu_1", {"0", "1", "0", "1"}, "1", {{{0, 1}, 1}, {{1, 0, 1}, 1}}},
    // 6x^3 - 7x^2 - x + 2 = (2x + 1)(3x - 2)(x - 1)
    {"radici_non_intere", {"2", "-1", "-7", "6"}, "1", {{{1, 2}, 1}, {{-2, 3}, 1}, {{-1, 1}, 1}}},
    // x^2/2 + x/3 - 1/6 = (3x - 1)(x + 1) / 6
    {"contenuto_un_sesto", {"-1/6", "1/3", "1/2"}, "1/6", {{{1, 1}, 1}, {{-1, 3}, 1}}},
    {"contenuto_negativo", {"8", "0", "-2"}, "-2", {{{2, 1}, 1}, {{-2, 1}, 1}}},
    {"costante", {"-7/3"}, "-7/3", {}},
    {"nullo", {}, "0", {}},
    {"x2_meno_2", {"-2", "0", "1"}, "1", {{{-2, 0, 1}, 1}}},
    {"x2_x_1", {"1", "1", "1"}, "1", {{{1, 1, 1}, 1}}},
    {"potenza_di_x", {"0", "0", "0", "-5"}, "-5", {{{0, 1}, 3}}},
    // (x^2 + 1)^2 (x - 1)^3
    {"quadratica_ripetuta",
     {"-1", "3", "-5", "7", "-7", "5", "-3", "1"},
     "1",
     {{{-1, 1}, 3}, {{1, 0, 1}, 2}}},
    // (x - 1)^2 (x^3 - 2)
    {"cubica_con_radice_doppia",
     {"-2", "4", "-2", "1", "-2", "1"},
     "1",
     {{{-1, 1}, 2}, {{-2, 0, 0, 1}, 1}}},
    // x^8 - 1 = (x - 1)(x + 1)(x^2 + 1)(x^4 + 1)
    {"x8_meno_1",
     {"-1", "0", "0", "0", "0", "0", "0", "0", "1"},
     "1",
     {{{1, 1}, 1}, {{-1, 1}, 1}, {{1, 0, 1}, 1}, {{1, 0, 0, 0, 1}, 1}}},
    // x^6 - 1 = (x + 1)(x - 1)(x^2 - x + 1)(x^2 + x + 1)
    {"x6_meno_1",
     {"-1", "0", "0", "0", "0", "0", "1"},
     "1",
     {{{1, 1}, 1}, {{-1, 1}, 1}, {{1, -1, 1}, 1}, {{1, 1, 1}, 1}}},
    // (2x^2 - 3)(3x^2 + x + 1): quadratic factors that are not monic
    {"quadratiche_non_moniche",
     {"-3", "-3", "-7", "2", "6"},
     "1",
     {{{-3, 0, 2}, 1}, {{1, 1, 3}, 1}}},
    // (x^2 - 3)(x^2 - 5): both factors negative at 1
    {"quadratiche_negative_in_uno",
     {"15", "0", "-8", "0", "1"},
     "1",
     {{{-5, 0, 1}, 1}, {{-3, 0, 1}, 1}}},
    // 12 (x - 2/3)^2 (x^2 + x + 1)(x + 5) = 4/3 (x + 5)(3x - 2)^2 (x^2 + x + 1)
    {"tutto_insieme",
     {"80/3", "-48", "-4", "-56/3", "56", "12"},
     "4/3",
     {{{5, 1}, 1}, {{-2, 3}, 2}, {{1, 1, 1}, 1}}},
    // (x^3 - 2)(x^3 - 3): t = x^3 in t^2 - 5t + 6, as a class splits it
    {"due_cubiche",
     {"6", "0", "0", "-5", "0", "0", "1"},
     "1",
     {{{-3, 0, 0, 1}, 1}, {{-2, 0, 0, 1}, 1}}},
    // (x^3 - 2)(x^3 + x + 1): no rational root, no quadratic factor, kept whole
    {"cubiche_insieme",
     {"-2", "-2", "0", "-1", "1", "0", "1"},
     "1",
     {{{-2, -2, 0, -1, 1, 0, 1}, 1}}},
    // (x - 65537)(x + 65537)(x + 2): a constant term with a composite
    // cofactor above 2^32, once beyond the search for divisors
    {"radici_sopra_due_alla_sedici",
     {"-8590196738", "-4295098369", "2", "1"},
     "1",
     {{{65537, 1}, 1}, {{2, 1}, 1}, {{-65537, 1}, 1}}},
    // (x - (2^40 + 15))(x^2 + 1): a root whose divisors need the primality test
    {"radice_prima_grande",
     {"-1099511627791", "1", "-1099511627791", "1"},
     "1",
     {{{-1099511627791, 1}, 1}, {{1, 0, 1}, 1}}},
};

class Fattorizzazioni : public testing::TestWithParam<Caso> {};

TEST_P(Fattorizzazioni, AsWorkedByHand) {
    const Caso &c = GetParam();
    const Polinomio p = pol(c.p);
    const algebra::Fattorizzazione f = algebra::fattorizza(p);
    EXPECT_EQ(f.costante, raz(c.costante));
    std::vector<Fattore> attesi;
    for (const auto &[coefficienti, esponente] : c.fattori) {
        attesi.push_back({interi(coefficienti), esponente});
    }
    EXPECT_EQ(testo(f.fattori), testo(attesi));
    for (const Fattore &fattore : f.fattori) {
        controllafattore(fattore);
    }
    EXPECT_EQ(prodotto(f), p);
}

INSTANTIATE_TEST_SUITE_P(Fattorizzazione, Fattorizzazioni, testing::ValuesIn(casi),
                         [](const testing::TestParamInfo<Caso> &info) {
                             return std::string(info.param.nome);
                         });

// What once made a search give up is factored as far as it is cheap, the
// rest kept whole: the product is always the polynomial, and every factor
// canonical.
TEST(Fattorizzazione, InputsOnceRefused) {
    std::vector<Razionale> x21(22, 0);
    x21[0] = -1;
    x21[21] = 1;
    const std::vector<Polinomio> difficili{
        // x^21 - 1: (x - 1), x^2 + x + 1 (the search for quadratic factors
        // takes small numbers), and the rest, of degree 18
        Polinomio(std::move(x21)),
        // x^3 + x + (2^40 + 15)(2^41 + 21): a constant term of two large
        // primes, beyond trial division
        pol({"2417851639229258349412351", "1", "0", "1"}),
        // 41x^4 + 6983776800: 2304 divisors of the constant term
        pol({"6983776800", "0", "0", "0", "41"}),
        // a constant term of 1100 bits
        Polinomio(std::vector<Razionale>{Razionale(Intero(1) << 1100), 1, 0, 1}),
        // (x - 65539)(x - 65543)(x - 1)
        interi({-4295622677, 4295753759, -131083, 1}),
    };
    for (const Polinomio &p : difficili) {
        SCOPED_TRACE(testo(p));
        const algebra::Fattorizzazione f = algebra::fattorizza(p);
        EXPECT_EQ(prodotto(f), p);
        for (const Fattore &fattore : f.fattori) {
            controllafattore(fattore);
        }
    }
    EXPECT_EQ(algebra::fattorizza(difficili[0]).fattori.size(), 3U);
    EXPECT_EQ(algebra::fattorizza(difficili[4]).fattori.size(), 3U);
}

// A deterministic generator: the standard distributions differ between
// standard libraries, the engine does not.
class Casuale {
  public:
    explicit Casuale(std::uint32_t seme) : motore(seme) {}
    long long tra(long long minimo, long long massimo) {
        return minimo +
               static_cast<long long>(motore() % static_cast<std::uint32_t>(massimo - minimo + 1));
    }

  private:
    std::mt19937 motore;
};

bool quadrato(long long n) {
    if (n < 0) {
        return false;
    }
    long long r = 0;
    while (r * r < n) {
        ++r;
    }
    return r * r == n;
}

long long mcdinteri(long long a, long long b) {
    return b == 0 ? (a < 0 ? -a : a) : mcdinteri(b, a % b);
}

// FLINT's round trip: random products of irreducible factors that are known
// (rational roots, quadratics with no rational root, at most one cubic with
// none), with random multiplicities and content, factored back.
TEST(Fattorizzazione, RoundTripOfRandomProducts) {
    Casuale caso(20261216);
    for (int prova = 0; prova < 300; ++prova) {
        std::vector<Fattore> piantati;
        int grado = 0;
        const auto pianta = [&](const Polinomio &f) {
            const unsigned esponente = static_cast<unsigned>(caso.tra(1, 3));
            const int g = algebra::grado(f);
            if (grado + g * static_cast<int>(esponente) > 20) {
                return;
            }
            for (const Fattore &gia : piantati) {
                if (gia.polinomio == f) {
                    return;
                }
            }
            piantati.push_back({f, esponente});
            grado += g * static_cast<int>(esponente);
        };
        for (long long n = caso.tra(0, 4); n > 0; --n) {
            const long long q = caso.tra(1, 6);
            const long long p = caso.tra(-12, 12);
            if (mcdinteri(p, q) == 1) {
                pianta(interi({-p, q}));
            }
        }
        for (long long n = caso.tra(0, 3); n > 0; --n) {
            const long long a = caso.tra(1, 5);
            const long long b = caso.tra(-9, 9);
            const long long c = caso.tra(-9, 9);
            if (c != 0 && !quadrato(b * b - 4 * a * c) && mcdinteri(mcdinteri(a, b), c) == 1) {
                pianta(interi({c, b, a}));
            }
        }
        if (caso.tra(0, 3) == 0) {
            // x^3 - k for k not a cube, or x^3 + x + 1: no rational root
            const long long k = caso.tra(2, 7);
            pianta(k == 7 ? interi({1, 1, 0, 1}) : interi({-k, 0, 0, 1}));
        }
        Polinomio p(Razionale(caso.tra(-30, 30) | 1));
        p /= Razionale(caso.tra(1, 12));
        const Razionale costante = p[0];
        for (const Fattore &f : piantati) {
            for (unsigned e = 0; e < f.esponente; ++e) {
                p *= f.polinomio;
            }
        }
        SCOPED_TRACE(testo(p));
        const algebra::Fattorizzazione s = algebra::fattorizza(p);
        const std::vector<Fattore> &trovati = s.fattori;
        EXPECT_EQ(prodotto(s), p);
        EXPECT_EQ(s.costante, costante);
        for (std::size_t i = 0; i < trovati.size(); ++i) {
            controllafattore(trovati[i]);
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_NE(trovati[i].polinomio, trovati[j].polinomio);
            }
        }
        // The factors are the planted ones, each with its multiplicity, in
        // the order of degree and then of root or coefficients, x first.
        ASSERT_EQ(trovati.size(), piantati.size()) << testo(trovati);
        for (const Fattore &f : piantati) {
            EXPECT_TRUE(std::any_of(trovati.begin(), trovati.end(), [&](const Fattore &t) {
                return t.polinomio == f.polinomio && t.esponente == f.esponente;
            })) << testo(f.polinomio);
        }
        const Polinomio x = algebra::dainteri({0, 1});
        for (std::size_t i = 1; i < trovati.size(); ++i) {
            const Polinomio &a = trovati[i - 1].polinomio;
            const Polinomio &b = trovati[i].polinomio;
            EXPECT_NE(b, x);
            if (a == x) {
                continue;
            }
            EXPECT_LE(algebra::grado(a), algebra::grado(b));
            if (algebra::grado(a) == 1 && algebra::grado(b) == 1) {
                EXPECT_LT(-a[0] / a[1], -b[0] / b[1]);
            }
        }
    }
}

} // namespace

} // namespace test_fattorizzazione
