// Real roots isolated exactly: each interval checked by exact evaluation of
// the polynomial at its ends against root counts worked out by hand; the
// rational roots found from their intervals; the names of binomials' and
// trinomials' roots; exact comparisons between roots of higher degree and
// other numbers; the certified digits of α.
#include "fattorizzazione.h"
#include "polinomi.h"
#include "radice.h"
#include "radici.h"
#include "radicireali.h"
#include "testiesatti.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <variant>
#include <vector>

// The names of each test file live in a namespace of their own: CI builds
// the tests as one unit (CMAKE_UNITY_BUILD).
namespace test_radicireali {

namespace {

using algebra::Intero;
using algebra::Isolante;
using algebra::PolinomioIntero;
using algebra::Razionale;
using algebra::Reale;

// Coefficients of x^0 first, as texts: "123456789012345678901234567890".
PolinomioIntero pol(const std::vector<std::string> &c) {
    std::vector<Intero> a;
    a.reserve(c.size());
    for (const std::string &t : c) {
        a.emplace_back(t);
    }
    return PolinomioIntero(a.begin(), a.end());
}

// The same seed at every run: a test that fails fails again.
std::uint32_t semediprova() {
    return 30;
}

PolinomioIntero prodotto(const std::vector<PolinomioIntero> &fattori) {
    PolinomioIntero p({Intero(1)});
    for (const PolinomioIntero &f : fattori) {
        p *= f;
    }
    return p;
}

struct Isolamento {
    const char *nome;
    PolinomioIntero p; // square-free
    std::size_t radici;
};

void PrintTo(const Isolamento &c, std::ostream *out) {
    *out << c.nome;
}

std::vector<Isolamento> isolamenti() {
    // Wilkinson's (x - 1)(x - 2)…(x - 12): rational roots met on midpoints.
    std::vector<PolinomioIntero> wilkinson;
    for (int k = 1; k <= 12; ++k) {
        wilkinson.push_back(pol({std::to_string(-k), "1"}));
    }
    // Ten roots a millionth apart: (10^6 x - 10^6 - k).
    std::vector<PolinomioIntero> vicine;
    for (int k = 1; k <= 10; ++k) {
        vicine.push_back(pol({std::to_string(-1000000 - k), "1000000"}));
    }
    return {
        {"x3_x_1", pol({"-1", "-1", "0", "1"}), 1},
        {"x3_3x_1", pol({"1", "-3", "0", "1"}), 3},
        {"x4_10x2_1", pol({"1", "0", "-10", "0", "1"}), 4},
        {"x4_piu_1", pol({"1", "0", "0", "0", "1"}), 0},
        {"x5_meno_x", pol({"0", "-1", "0", "0", "0", "1"}), 3},
        {"radici_esatte_sui_punti_medi",
         prodotto({pol({"-1", "1"}), pol({"-2", "1"}), pol({"-3", "1"})}), 3},
        {"wilkinson", prodotto(wilkinson), 12},
        {"un_milionesimo_a_parte", prodotto(vicine), 10},
        // 2x^20 - 1: two roots near ±0.966
        {"grado_venti", pol({"-1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                             "0",  "0", "0", "0", "0", "0", "0", "0", "0", "2"}),
         2},
        // x^5 - 2(100x - 1)^2: Mignotte's, two roots 10^-12 apart near 1/100
        {"mignotte", pol({"-2", "400", "-20000", "0", "0", "1"}), 3},
        // coefficients of 30 digits: (x - 10^30)(10^30 x + 1)(x^2 - 2)
        {"trenta_cifre",
         prodotto({pol({"-1000000000000000000000000000000", "1"}),
                   pol({"1", "1000000000000000000000000000000"}), pol({"-2", "0", "1"})}),
         4},
    };
}

class Isola : public testing::TestWithParam<Isolamento> {};

// Each interval holds a root (the sign changes between its ends, or it is
// the root) and no two overlap; as many as the roots worked out by hand, so
// each holds one alone.
TEST_P(Isola, EachRootAloneInItsInterval) {
    const Isolamento &c = GetParam();
    const std::vector<Isolante> isolate = algebra::isolaradici(c.p);
    ASSERT_EQ(isolate.size(), c.radici);
    for (std::size_t i = 0; i < isolate.size(); ++i) {
        const Isolante &r = isolate[i];
        if (r.sinistra == r.destra) {
            EXPECT_EQ(algebra::segnoin(c.p, r.sinistra), 0) << i;
        } else {
            EXPECT_LT(r.sinistra, r.destra) << i;
            EXPECT_EQ(algebra::segnoin(c.p, r.sinistra) * algebra::segnoin(c.p, r.destra), -1) << i;
        }
        if (i > 0) {
            EXPECT_LE(isolate[i - 1].destra, r.sinistra) << i;
        }
    }
    // Narrowed, each still holds its root.
    for (Isolante r : isolate) {
        algebra::restringi(c.p, r, Razionale(Intero(1), Intero(1) << 100));
        EXPECT_LE(r.destra - r.sinistra, Razionale(Intero(1), Intero(1) << 100));
        if (r.sinistra != r.destra) {
            EXPECT_EQ(algebra::segnoin(c.p, r.sinistra) * algebra::segnoin(c.p, r.destra), -1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Radici, Isola, testing::ValuesIn(isolamenti()),
                         [](const testing::TestParamInfo<Isolamento> &info) {
                             return std::string(info.param.nome);
                         });

// A rational root found from its interval, however large its numerator and
// denominator; an irrational one found to be none.
TEST(RadiciReali, RationalRootsFromTheirIntervals) {
    // (123456789012345678901234567 x - 987654321098765432109876543)(x^2 - 2)
    const PolinomioIntero p =
        prodotto({pol({"-987654321098765432109876543", "123456789012345678901234567"}),
                  pol({"-2", "0", "1"})});
    std::vector<Razionale> trovate;
    for (Isolante i : algebra::isolaradici(p)) {
        if (const auto r = algebra::radicerazionale(p, i)) {
            trovate.push_back(*r);
        }
    }
    ASSERT_EQ(trovate.size(), 1U);
    EXPECT_EQ(trovate[0], algebra::frazione(Intero("987654321098765432109876543"),
                                            Intero("123456789012345678901234567")));
}

// Modulo primes a polynomial with a rational root never passes for one
// without; x^3 - x - 1 and x^4 + 1 are shown to have none.
TEST(RadiciReali, PrimesNeverDenyARationalRoot) {
    // Tried where the leading coefficient has 64 bits or more: 2^64 x^3 -
    // x - 1 is shown to have no rational root.
    const std::string grande = (Intero(1) << 64).str();
    EXPECT_TRUE(algebra::senzaradicirazionali(pol({"-1", "-1", "0", grande})));
    EXPECT_FALSE(algebra::senzaradicirazionali(pol({"-1", "-1", "0", "1"})));
    std::mt19937 caso(semediprova());
    for (int prova = 0; prova < 200; ++prova) {
        const long long q = static_cast<long long>(caso() % 50) + 1;
        const long long r = static_cast<long long>(caso() % 201) - 100;
        PolinomioIntero altro({Intero(static_cast<long long>(caso() % 7) + 1),
                               Intero(static_cast<long long>(caso() % 11) - 5),
                               Intero(static_cast<long long>(caso() % 13) - 6),
                               (Intero(1) << 64) + Intero(static_cast<long long>(caso() % 1000))});
        const PolinomioIntero p = prodotto({pol({std::to_string(-r), std::to_string(q)}), altro});
        EXPECT_FALSE(algebra::senzaradicirazionali(algebra::primitivointero(p))) << r << "/" << q;
        EXPECT_FALSE(algebra::senzafattoribassi(algebra::primitivointero(p))) << r << "/" << q;
    }
}

TEST(RadiciReali, TheSimplestRationalBetweenTwo) {
    const auto f = [](long long n, long long d) { return algebra::frazione(n, d); };
    EXPECT_EQ(algebra::piusemplice(f(1, 3), f(1, 2)), f(2, 5));
    EXPECT_EQ(algebra::piusemplice(f(-1, 2), f(1, 2)), 0);
    EXPECT_EQ(algebra::piusemplice(f(7, 2), f(9, 1)), 4);
    EXPECT_EQ(algebra::piusemplice(f(-9, 1), f(-7, 2)), -4);
    EXPECT_EQ(algebra::piusemplice(f(314, 100), f(315, 100)), f(22, 7));
    // 3 is not strictly inside (3, 4).
    EXPECT_EQ(algebra::piusemplice(f(3, 1), f(4, 1)), f(7, 2));
}

algebra::Radicireali radici(const PolinomioIntero &p) {
    return algebra::radicireali(algebra::Fattore{algebra::razionaledi(p), 1});
}

std::string testi(const algebra::Radicireali &r) {
    std::string t;
    for (const Reale &x : r.radici) {
        t += (t.empty() ? "" : " ") + testoreale(x, false);
    }
    return t;
}

struct Nominata {
    const char *nome;
    PolinomioIntero p;
    algebra::Metodo metodo;
    const char *radici; // ASCII
};

void PrintTo(const Nominata &c, std::ostream *out) {
    *out << c.nome;
}

class Nomi : public testing::TestWithParam<Nominata> {};

// Each name is put back into the polynomial: the named value lies in the
// interval that isolates the root, which the exact comparison checks.
TEST_P(Nomi, AsAClassNamesThem) {
    const Nominata &c = GetParam();
    const algebra::Radicireali r = radici(c.p);
    EXPECT_EQ(r.metodo, c.metodo);
    EXPECT_EQ(testi(r), c.radici);
    for (const Reale &x : r.radici) {
        if (x.radice) {
            EXPECT_EQ(algebra::segnoin(c.p, x.radice->sinistra) *
                          algebra::segnoin(c.p, x.radice->destra),
                      -1);
        } else {
            EXPECT_EQ(algebra::segnoinreale(c.p, x), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Radici, Nomi,
    testing::Values(
        Nominata{"cubica", pol({"-2", "0", "0", "1"}), algebra::Metodo::binomio, "2^(1/3)"},
        Nominata{"cubica_negativa", pol({"5", "0", "0", "1"}), algebra::Metodo::binomio,
                 "-5^(1/3)"},
        Nominata{"potenza_fuori", pol({"-16", "0", "0", "1"}), algebra::Metodo::binomio,
                 "2*2^(1/3)"},
        Nominata{"razionalizzata", pol({"-1", "0", "0", "2"}), algebra::Metodo::binomio,
                 "4^(1/3)/2"},
        Nominata{"quarta", pol({"-3", "0", "0", "0", "1"}), algebra::Metodo::binomio,
                 "-3^(1/4) 3^(1/4)"},
        Nominata{"indice_che_scende", pol({"-9", "0", "0", "0", "1"}), algebra::Metodo::binomio,
                 "-sqrt(3) sqrt(3)"},
        Nominata{"sesta_di_sedici", pol({"-16", "0", "0", "0", "0", "0", "1"}),
                 algebra::Metodo::binomio, "-4^(1/3) 4^(1/3)"},
        Nominata{"pari_senza_radici", pol({"3", "0", "0", "0", "1"}), algebra::Metodo::binomio, ""},
        Nominata{"quinta", pol({"-7", "0", "0", "0", "0", "1"}), algebra::Metodo::binomio,
                 "7^(1/5)"},
        Nominata{"biquadratica_che_si_snida", pol({"1", "0", "-10", "0", "1"}),
                 algebra::Metodo::trinomio,
                 "-sqrt(3)-sqrt(2) -sqrt(3)+sqrt(2) sqrt(3)-sqrt(2) sqrt(3)+sqrt(2)"},
        Nominata{"biquadratica_annidata", pol({"-1", "0", "1", "0", "1"}),
                 algebra::Metodo::trinomio, "-sqrt((-1+sqrt(5))/2) sqrt((-1+sqrt(5))/2)"},
        // x^4 - 4x^2 + 1: t = 2 ± √3, √(2 + √3) = (√6 + √2)/2
        Nominata{
            "snidata_con_denominatore", pol({"1", "0", "-4", "0", "1"}), algebra::Metodo::trinomio,
            "(-sqrt(6)-sqrt(2))/2 (-sqrt(6)+sqrt(2))/2 (sqrt(6)-sqrt(2))/2 (sqrt(6)+sqrt(2))/2"},
        Nominata{"trinomio_in_x3", pol({"1", "0", "0", "-4", "0", "0", "1"}),
                 algebra::Metodo::trinomio, "(2-sqrt(3))^(1/3) (2+sqrt(3))^(1/3)"},
        Nominata{"alfa", pol({"-1", "-1", "0", "1"}), algebra::Metodo::bisezione, "alfa"},
        Nominata{"tre_alfa", pol({"1", "-3", "0", "1"}), algebra::Metodo::bisezione,
                 "alfa alfa alfa"}),
    [](const testing::TestParamInfo<Nominata> &info) { return std::string(info.param.nome); });

// α against rationals, surds, named roots and itself found from another
// polynomial: every comparison exact.
TEST(RadiciReali, ComparedExactly) {
    const Reale alfa = radici(pol({"-1", "-1", "0", "1"})).radici.at(0);  // 1.3247…
    const Reale cubica = radici(pol({"-2", "0", "0", "1"})).radici.at(0); // 1.2599…
    EXPECT_EQ(algebra::confronta(alfa, algebra::razionale(algebra::frazione(4, 3))), -1);
    EXPECT_EQ(algebra::confronta(alfa, algebra::razionale(algebra::frazione(53, 40))), -1);
    EXPECT_EQ(algebra::confronta(alfa, algebra::razionale(algebra::frazione(1324717, 1000000))), 1);
    EXPECT_EQ(algebra::confronta(alfa, cubica), 1);
    EXPECT_EQ(algebra::confronta(cubica, alfa), -1);
    // √(7/4) = 1.3228…, below α
    EXPECT_EQ(algebra::confronta(alfa, algebra::irrazionale(0, 1, 7, 2)), 1);
    // The same α as a root of (x^3 - x - 1)(x^2 - 5), of degree 5.
    const algebra::Radicireali grande =
        radici(prodotto({pol({"-1", "-1", "0", "1"}), pol({"-5", "0", "1"})}));
    int uguali = 0;
    for (const Reale &x : grande.radici) {
        uguali += algebra::confronta(x, alfa) == 0 ? 1 : 0;
        EXPECT_EQ(algebra::confronta(x, alfa), -algebra::confronta(alfa, x));
    }
    EXPECT_EQ(uguali, 1);
    // Wide intervals that overlap: α and ∛2 both in (1, 2), told apart by
    // narrowing, and α in (1, 2) and in (5/4, 3/2) found the same.
    const Reale largoalfa =
        algebra::comereale({pol({"-1", "-1", "0", "1"}), 1, 2, algebra::Alfa{}});
    const Reale largocubica =
        algebra::comereale({pol({"-2", "0", "0", "1"}), 1, 2, algebra::Alfa{}});
    const Reale strettoalfa =
        algebra::comereale({pol({"-1", "-1", "0", "1"}), algebra::frazione(5, 4),
                            algebra::frazione(3, 2), algebra::Alfa{}});
    EXPECT_EQ(algebra::confronta(largoalfa, largocubica), 1);
    EXPECT_EQ(algebra::confronta(largocubica, largoalfa), -1);
    EXPECT_EQ(algebra::confronta(largoalfa, strettoalfa), 0);
    // ∛2 alone in (6/5, 13/10) as a root of (x^3 - 2)(x^3 - x - 1), α in
    // (5/4, 7/5): the polynomials share x^3 - x - 1, whose root is not where
    // the intervals meet.
    const Reale cubicainprodotto =
        algebra::comereale({prodotto({pol({"-2", "0", "0", "1"}), pol({"-1", "-1", "0", "1"})}),
                            algebra::frazione(6, 5), algebra::frazione(13, 10), algebra::Alfa{}});
    const Reale alfaaccanto =
        algebra::comereale({pol({"-1", "-1", "0", "1"}), algebra::frazione(5, 4),
                            algebra::frazione(7, 5), algebra::Alfa{}});
    EXPECT_EQ(algebra::confronta(cubicainprodotto, alfaaccanto), -1);
    EXPECT_EQ(algebra::confronta(cubicainprodotto, cubica), 0);
    // ∛2 found again as a root of x^6 - 4 = (x^3 - 2)(x^3 + 2).
    const algebra::Radicireali sesta = radici(pol({"-4", "0", "0", "0", "0", "0", "1"}));
    EXPECT_EQ(algebra::confronta(sesta.radici.at(1), cubica), 0);
}

// The digits of α are correctly rounded: the two ends of the interval the
// working names hold the root, by the sign of the polynomial there.
TEST(RadiciReali, DigitsOfAlfaCertified) {
    struct Caso {
        PolinomioIntero p;
        std::size_t radice;
        const char *valore;
        const char *intervallo;
    };
    const Caso casi[] = {
        {pol({"-1", "-1", "0", "1"}), 0, "1.324718", "1.324717 e 1.324718"},
        {pol({"1", "-3", "0", "1"}), 0, "\u22121.879385", "\u22121.879386 e \u22121.879385"},
        {pol({"1", "-3", "0", "1"}), 1, "0.3472964", "0.3472963 e 0.3472964"},
    };
    for (const Caso &c : casi) {
        const algebra::Radicireali r = radici(c.p);
        Alfa alfa;
        aggiungialfa(alfa, r.radici);
        const Reale &x = r.radici.at(c.radice);
        EXPECT_EQ(decimalialfa(x, alfa), c.valore);
        const std::string intervallo = intervalloalfa(x, alfa);
        EXPECT_EQ(intervallo, c.intervallo);
        // The ends as fractions: the polynomial changes sign between them.
        const auto fine = intervallo.find(" e ");
        const auto frazione = [](std::string t) {
            const bool meno = t.rfind("\u2212", 0) == 0;
            if (meno) {
                t = t.substr(std::string("\u2212").size());
            }
            const auto punto = t.find('.');
            std::string cifre = t.substr(0, punto) + t.substr(punto + 1);
            // A leading 0 would make the digits octal.
            cifre.erase(0, cifre.find_first_not_of('0'));
            Intero d = 1;
            for (std::size_t i = punto + 1; i < t.size(); ++i) {
                d *= 10;
            }
            return algebra::frazione(meno ? Intero(-Intero(cifre)) : Intero(cifre), d);
        };
        const Razionale basso = frazione(intervallo.substr(0, fine));
        const Razionale alto = frazione(intervallo.substr(fine + 3));
        EXPECT_EQ(algebra::segnoin(c.p, basso) * algebra::segnoin(c.p, alto), -1) << c.valore;
        EXPECT_EQ(algebra::confronta(algebra::razionale(basso), x), -1);
        EXPECT_EQ(algebra::confronta(x, algebra::razionale(alto)), -1);
    }
}

// Two roots never look the same: as many digits as tell them apart, up to
// thirty, every significant digit kept; beyond thirty the line is refused.
TEST(RadiciReali, AlfaDigitsTellRootsApart) {
    struct Caso {
        std::vector<PolinomioIntero> polinomi;
        std::vector<const char *> valori;
    };
    // x^20 - 10^29 x + 1 and x^20 - 2 10^29 x + 2: two roots just above
    // 10^-29 that agree to 580 digits.
    std::vector<Intero> c(21, 0);
    c[20] = 1;
    c[1] = Intero("-100000000000000000000000000000");
    c[0] = 1;
    const PolinomioIntero vicino(c.begin(), c.end());
    const Caso casi[] = {
        // Significant zeros are kept: the value is only approximate.
        {{vicino}, {"1.000000\u00B710\u207B\u00B2\u2079", "33.59818"}},
        // x^3 - x - 1 and 10^20 (x^3 - x - 1) - 1: apart at the 21st digit.
        {{pol({"-1", "-1", "0", "1"}),
          pol({"-100000000000000000001", "-100000000000000000000", "0", "100000000000000000000"})},
         {"1.324717957244746025961", "1.324717957244746025963"}},
    };
    for (const Caso &caso : casi) {
        Alfa alfa;
        for (const PolinomioIntero &p : caso.polinomi) {
            aggiungialfa(alfa, radici(p).radici);
        }
        ASSERT_EQ(alfa.radici.size(), caso.valori.size());
        for (std::size_t i = 0; i < alfa.radici.size(); ++i) {
            EXPECT_EQ(decimalialfa(alfa.radici[i], alfa), caso.valori[i]) << i;
        }
    }
    c[1] *= 2;
    c[0] *= 2;
    Alfa alfa;
    aggiungialfa(alfa, radici(vicino).radici);
    EXPECT_THROW(aggiungialfa(alfa, radici(PolinomioIntero(c.begin(), c.end())).radici),
                 algebra::Radicitroppovicine);
}

// Past the bound of work the isolation refuses: Mignotte's polynomial with
// a 30-digit coefficient has two roots 10^-330 apart.
TEST(RadiciReali, RootsTooCloseAreRefused) {
    // x^20 - 2(10^29 x - 1)^2
    const PolinomioIntero a = pol({"-1", "100000000000000000000000000000"});
    std::vector<Intero> c(21, 0);
    c[20] = 1;
    const PolinomioIntero p =
        PolinomioIntero(c.begin(), c.end()) - a * a * PolinomioIntero({Intero(2)});
    EXPECT_THROW(algebra::isolaradici(p), algebra::Radicitroppovicine);
}

} // namespace

} // namespace test_radicireali
