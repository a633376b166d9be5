// The number theory behind the exact roots, tested directly: primality on
// the numbers that fool a weaker test, factorisations that need every step
// (trial division, perfect powers, Pollard-Brent below and above 2^64), and
// the radicands a computer algebra system reduces.
#include "esatto.h"
#include "teorianumeri.h"
#include "testiesatti.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// The names of each test file live in a namespace of their own: CI builds
// the tests as one unit (CMAKE_UNITY_BUILD).
namespace test_teorianumeri {

namespace {

using algebra::Intero;

// Composites that pass the strong test to one base: 2 for the first three
// (1093^2 among them), then each other base of the 64-bit set; checked
// independently with Python's pow(b, d, n). 2047 and 3277 also fall to the
// division by the primes up to 37 that comes first; the others have no
// factor below 41, and only the strong test refuses them.
TEST(Primality, RefusesStrongPseudoprimes) {
    const struct {
        std::uint64_t n;
        std::uint64_t base;
    } pseudoprimi[] = {{2047, 2},      {3277, 2},       {1194649, 2},
                       {12403, 325},   {4687, 9375},    {6533, 28178},
                       {3397, 450775}, {2501, 9780504}, {1849, 1795265022}};
    for (const auto &p : pseudoprimi) {
        EXPECT_FALSE(algebra::primo64(p.n)) << p.n << ", a strong pseudoprime to base " << p.base;
    }
}

TEST(Primality, AgreesWithASieveAndKnowsTheLargePrimes) {
    constexpr unsigned limite = 200000;
    std::vector<bool> composto(limite, false);
    for (unsigned i = 2; i < limite; ++i) {
        if (!composto[i]) {
            for (unsigned j = 2 * i; j < limite; j += i) {
                composto[j] = true;
            }
        }
        ASSERT_EQ(algebra::primo64(i), !composto[i]) << i;
    }
    EXPECT_TRUE(algebra::primo64(4294967291U));            // 2^32 - 5
    EXPECT_TRUE(algebra::primo64(18446744073709551557U));  // 2^64 - 59
    EXPECT_FALSE(algebra::primo64(18446744030759878681U)); // 4294967291^2
    EXPECT_FALSE(algebra::primo64(18446743979220271189U)); // 4294967279 * 4294967291
    EXPECT_FALSE(algebra::primo64(3825123056546413051U));  // passes bases 2 to 23
    EXPECT_FALSE(algebra::primo64(0));
    EXPECT_FALSE(algebra::primo64(1));
}

std::string scritta(const std::vector<algebra::Potenza> &fattori) {
    std::string testo;
    for (const algebra::Potenza &f : fattori) {
        testo += (testo.empty() ? "" : " ") + f.base.str();
        if (f.esponente > 1) {
            testo += "^" + std::to_string(f.esponente);
        }
    }
    return testo;
}

// Each factorisation checked with sympy's factorint.
TEST(Factoring, FindsEveryPrimeFactor) {
    const struct {
        const char *n;
        const char *fattori;
    } casi[] = {
        {"1", ""},
        {"18446744030759878681", "4294967291^2"},
        {"18446743979220271189", "4294967279 4294967291"},
        {"18446744073709551557", "18446744073709551557"},
        {"1194649", "1093^2"},
        // Trial division past 4096, then a cofactor below 2^64.
        {"100140049000000000300420147", "10007^2 1000000000000000003"},
        // A perfect cube above 2^64 of a prime above 2^16.
        {"73787767946041363759", "4194319^3"},
        {"295151071784165455036", "2^2 4194319^3"},
        // Pollard-Brent above 2^64: primes near 10^9 and 2^32.
        {"1000000023000000175000000441", "1000000007^2 1000000009"},
        {"79228160909397609687688407659", "4294967231 4294967279 4294967291"},
        // The square of a prime above 2^64.
        {"5316911983139663487003542222693990401", "2305843009213693951^2"},
        // Beyond 2^128: small factors, then a square whose root is split
        // below 2^128.
        {"234929230458038673305425724678193394011053542100256855080625",
         "3^4 5^4 251^2 3722053^2 2305843009213693951^2"},
    };
    for (const auto &caso : casi) {
        EXPECT_EQ(scritta(algebra::fattorizza(Intero(caso.n))), caso.fattori) << caso.n;
    }
}

// A product of two primes near 2^63 is beyond the budget: the search ends,
// and what it gives is still exactly the number.
TEST(Factoring, EndsWithinItsBudgetAndStaysExact) {
    const Intero n("85070591730234614113402964855534653469");
    Intero prodotto = 1;
    for (const algebra::Potenza &f : algebra::fattorizza(n)) {
        EXPECT_GT(f.base, 1);
        prodotto *= boost::multiprecision::pow(f.base, f.esponente);
    }
    EXPECT_EQ(prodotto, n);
}

TEST(IntegerRoots, AreFloors) {
    const Intero grande = boost::multiprecision::pow(Intero(4194319), 3);
    EXPECT_EQ(algebra::radicekesima(grande, 3), 4194319);
    EXPECT_EQ(algebra::radicekesima(grande - 1, 3), 4194318);
    EXPECT_EQ(algebra::radicekesima(grande + 1, 3), 4194319);
    EXPECT_EQ(algebra::radiceintera(Intero("18446744030759878681")), 4294967291U);
    EXPECT_EQ(algebra::radiceintera(Intero("18446744030759878680")), 4294967290U);
}

// The radicands of the working, as reduced as sympy reduces them.
TEST(Radicands, AreReducedAsFarAsAComputerAlgebraSystemDoes) {
    const struct {
        const char *a;
        const char *b;
        const char *c;
        const char *insieme;
    } casi[] = {
        {"1", "0", "-73787767946041363759", "S = (-4194319*sqrt(4194319) ; 4194319*sqrt(4194319))"},
        {"1", "0", "-100140049000000000300420147",
         "S = (-10007*sqrt(1000000000000000003) ; 10007*sqrt(1000000000000000003))"},
        {"1", "1", "-250000005750000043750000110",
         "S = ((-1-1000000007*sqrt(1000000009))/2 ; (-1+1000000007*sqrt(1000000009))/2)"},
        {"1", "0", "-18446744030759878681", "S = (-4294967291 ; 4294967291)"},
        // The square of a prime beyond the reach of a search: a perfect power.
        {"1", "0", "-15950735949418990461010626668081971203",
         "S = (-2305843009213693951*sqrt(3) ; 2305843009213693951*sqrt(3))"},
    };
    for (const auto &caso : casi) {
        const esatto::Soluzione s = esatto::risolviesatta(caso.a, caso.b, caso.c, algebra::MINORE);
        EXPECT_EQ(testoinsieme(s.insieme, false), caso.insieme) << caso.c;
    }
    const algebra::Quadrato q = algebra::quadratolibero(Intero("1000000023000000175000000441"));
    EXPECT_EQ(q.k, 1000000007);
    EXPECT_EQ(q.r, 1000000009);
}

} // namespace

} // namespace test_teorianumeri
