// Polynomials over the rationals: the degree of zero, exact division and its
// refusal of the zero divisor, the monic gcd, the content and the primitive
// part, against results worked out by hand.
#include "polinomi.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

// The names of each test file live in a namespace of their own: CI builds
// the tests as one unit (CMAKE_UNITY_BUILD).
namespace test_polinomi {

namespace {

using algebra::Intero;
using algebra::Polinomio;
using algebra::Razionale;

// The polynomial with these coefficients, of x^0 first, each an integer or
// a fraction "n/d".
Polinomio pol(const std::vector<std::string> &coefficienti) {
    std::vector<Razionale> c;
    c.reserve(coefficienti.size());
    for (const std::string &testo : coefficienti) {
        const auto barra = testo.find('/');
        Razionale r{Intero(testo.substr(0, barra))};
        if (barra != std::string::npos) {
            r /= Intero(testo.substr(barra + 1));
        }
        c.push_back(r);
    }
    return Polinomio(std::move(c));
}

Razionale raz(const std::string &testo) {
    return pol({testo, "1"})[0];
}

TEST(Polinomi, GradoAndDominanteOfZeroDoNotThrow) {
    EXPECT_EQ(algebra::grado(Polinomio()), -1);
    EXPECT_EQ(algebra::dominante(Polinomio()), 0);
    EXPECT_EQ(algebra::grado(pol({"5"})), 0);
    EXPECT_EQ(algebra::grado(pol({"1", "0", "-3/2"})), 2);
    EXPECT_EQ(algebra::dominante(pol({"1", "0", "-3/2"})), raz("-3/2"));
    // Leading zeros given to the constructor are dropped.
    EXPECT_EQ(algebra::grado(pol({"1", "2", "0", "0"})), 1);
}

TEST(Polinomi, CanonicoFindsALeadingZero) {
    Polinomio p = pol({"1", "2"});
    EXPECT_TRUE(algebra::canonico(p));
    EXPECT_TRUE(algebra::canonico(Polinomio()));
    p[1] = 0; // written through operator[], not normalized
    EXPECT_FALSE(algebra::canonico(p));
    p.normalize();
    EXPECT_TRUE(algebra::canonico(p));
    EXPECT_EQ(algebra::grado(p), 0);
}

TEST(Polinomi, ValutaAndSegnoAtRationalPoints) {
    // 6x^3 - 7x^2 - x + 2 = (3x - 2)(2x + 1)(x - 1)
    const Polinomio p = pol({"2", "-1", "-7", "6"});
    EXPECT_EQ(algebra::valuta(p, raz("2/3")), 0);
    EXPECT_EQ(algebra::valuta(p, raz("-1/2")), 0);
    EXPECT_EQ(algebra::valuta(p, 2), 20);
    EXPECT_EQ(algebra::valuta(p, raz("1/2")), raz("1/2"));
    EXPECT_EQ(algebra::segno(p, raz("2/3")), 0);
    EXPECT_EQ(algebra::segno(p, raz("1/2")), 1);
    EXPECT_EQ(algebra::segno(p, raz("3/4")), -1);
    EXPECT_EQ(algebra::segno(p, -1), -1);
    EXPECT_EQ(algebra::segno(Polinomio(), 7), 0);
}

struct CasoDivisione {
    const char *nome;
    std::vector<std::string> dividendo;
    std::vector<std::string> divisore;
    std::vector<std::string> quoziente;
    std::vector<std::string> resto;
};

const CasoDivisione divisioni[] = {
    // x^3 - 6x^2 + 11x - 6 = (x^2 - 5x + 6)(x - 1)
    {"esatta", {"-6", "11", "-6", "1"}, {"-1", "1"}, {"6", "-5", "1"}, {}},
    // x^3 + 1 = (2x + 1)(x^2/2 - x/4 + 1/8) + 7/8
    {"divisore_non_monico", {"1", "0", "0", "1"}, {"1", "2"}, {"1/8", "-1/4", "1/2"}, {"7/8"}},
    {"divisore_di_grado_maggiore", {"1", "1"}, {"1", "0", "1"}, {}, {"1", "1"}},
    {"dividendo_nullo", {}, {"1", "1"}, {}, {}},
    {"divisore_costante", {"3", "6"}, {"-3/2"}, {"-2", "-4"}, {}},
    // x^4 + 1 by x^2 + 1: x^2 - 1, remainder 2
    {"con_resto", {"1", "0", "0", "0", "1"}, {"1", "0", "1"}, {"-1", "0", "1"}, {"2"}},
};

class Divisioni : public testing::TestWithParam<CasoDivisione> {};

TEST_P(Divisioni, QuotientAndRemainder) {
    const CasoDivisione &c = GetParam();
    const Polinomio dividendo = pol(c.dividendo);
    const Polinomio divisore = pol(c.divisore);
    const algebra::Divisione d = algebra::dividi(dividendo, divisore);
    EXPECT_EQ(d.quoziente, pol(c.quoziente));
    EXPECT_EQ(d.resto, pol(c.resto));
    EXPECT_TRUE(algebra::canonico(d.quoziente));
    EXPECT_TRUE(algebra::canonico(d.resto));
    EXPECT_EQ(algebra::divide(divisore, dividendo), c.resto.empty());
    const auto esatto = algebra::dividesenzaresto(dividendo, divisore);
    ASSERT_EQ(esatto.has_value(), c.resto.empty());
    if (esatto) {
        EXPECT_EQ(*esatto, pol(c.quoziente));
    }
}

INSTANTIATE_TEST_SUITE_P(Polinomi, Divisioni, testing::ValuesIn(divisioni),
                         [](const testing::TestParamInfo<CasoDivisione> &info) {
                             return std::string(info.param.nome);
                         });

// Boost only asserts a non-zero divisor, so an optimised build would divide
// by it; this runs in every build type.
TEST(Polinomi, DivisionByTheZeroPolynomialIsRefused) {
    const Polinomio p = pol({"1", "1"});
    EXPECT_THROW(algebra::dividi(p, Polinomio()), std::domain_error);
    EXPECT_THROW(algebra::divide(Polinomio(), p), std::domain_error);
    EXPECT_THROW(algebra::dividesenzaresto(p, Polinomio()), std::domain_error);
    EXPECT_THROW(algebra::dividi(Polinomio(), Polinomio()), std::domain_error);
}

struct CasoMcd {
    const char *nome;
    std::vector<std::string> a;
    std::vector<std::string> b;
    std::vector<std::string> mcd;
};

const CasoMcd mcds[] = {
    // (x - 1)(x - 2)(x - 3) and (x - 1)(x + 2)(x - 3): (x - 1)(x - 3)
    {"due_radici_comuni", {"-6", "11", "-6", "1"}, {"6", "-5", "-2", "1"}, {"3", "-4", "1"}},
    // 6x^2 - x - 2 = (3x - 2)(2x + 1) and 9x^2 - 4 = (3x - 2)(3x + 2): x - 2/3
    {"non_monici", {"-2", "-1", "6"}, {"-4", "0", "9"}, {"-2/3", "1"}},
    {"coprimi", {"1", "0", "1"}, {"-1", "1"}, {"1"}},
    {"uno_nullo", {}, {"4", "2"}, {"2", "1"}},
    {"entrambi_nulli", {}, {}, {}},
    {"coefficienti_razionali", {"-1/4", "0", "1"}, {"1/6", "1/3"}, {"1/2", "1"}},
};

class Mcd : public testing::TestWithParam<CasoMcd> {};

TEST_P(Mcd, MonicGreatestCommonDivisor) {
    const CasoMcd &c = GetParam();
    EXPECT_EQ(algebra::mcd(pol(c.a), pol(c.b)), pol(c.mcd));
    EXPECT_EQ(algebra::mcd(pol(c.b), pol(c.a)), pol(c.mcd));
}

INSTANTIATE_TEST_SUITE_P(Polinomi, Mcd, testing::ValuesIn(mcds),
                         [](const testing::TestParamInfo<CasoMcd> &info) {
                             return std::string(info.param.nome);
                         });

struct CasoContenuto {
    const char *nome;
    std::vector<std::string> p;
    std::string contenuto;
    std::vector<long long> primitivo;
};

const CasoContenuto contenuti[] = {
    {"intero", {"6", "-4", "2"}, "2", {3, -2, 1}},
    {"dominante_negativo", {"6", "-4", "-2"}, "-2", {-3, 2, 1}},
    // x^2/2 + x/3 - 1/6 = (3x^2 + 2x - 1) / 6
    {"un_sesto", {"-1/6", "1/3", "1/2"}, "1/6", {-1, 2, 3}},
    {"frazioni_con_numeratori_comuni", {"4/9", "-2/3"}, "-2/9", {-2, 3}},
    {"gia_primitivo", {"-1", "0", "1"}, "1", {-1, 0, 1}},
    {"costante", {"-7/3"}, "-7/3", {1}},
    {"nullo", {}, "0", {}},
};

class Contenuto : public testing::TestWithParam<CasoContenuto> {};

TEST_P(Contenuto, ContentTimesPrimitivePart) {
    const CasoContenuto &c = GetParam();
    const Polinomio p = pol(c.p);
    const Polinomio primitivo = algebra::primitivo(p);
    EXPECT_EQ(algebra::contenuto(p), raz(c.contenuto));
    const std::vector<Intero> interi = algebra::coefficientiinteri(primitivo);
    EXPECT_EQ(interi, std::vector<Intero>(c.primitivo.begin(), c.primitivo.end()));
    EXPECT_EQ(algebra::dainteri(interi), primitivo);
    EXPECT_EQ(primitivo * algebra::contenuto(p), p);
}

INSTANTIATE_TEST_SUITE_P(Polinomi, Contenuto, testing::ValuesIn(contenuti),
                         [](const testing::TestParamInfo<CasoContenuto> &info) {
                             return std::string(info.param.nome);
                         });

TEST(Polinomi, CoefficientiInteriRefusesAFraction) {
    EXPECT_THROW(algebra::coefficientiinteri(pol({"1", "1/2"})), std::invalid_argument);
    EXPECT_TRUE(algebra::coefficientiinteri(Polinomio()).empty());
}

} // namespace

} // namespace test_polinomi
