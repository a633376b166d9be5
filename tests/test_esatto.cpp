// The exact solver against exercises worked out by hand: the numbers read
// from the typed texts, the discriminant, the roots in lowest terms, the
// signs on the line and the solution set, in ASCII and in UTF-8.
#include "esatto.h"
#include "testiesatti.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The names of each test file live in a namespace of their own: CI builds
// the tests as one unit (CMAKE_UNITY_BUILD).
namespace test_esatto {

namespace {

// One exercise worked by hand: the coefficients stay as typed text, so reading them is tested
// together with solving. RisolteEsattamente passes a, b, c and verso to risolviesatta and compares
// the result with the other fields, mostly through their printed forms, so a root that is right in
// value but not in lowest terms still fails.
struct Esercizio {
    const char *nome;
    std::string a;
    std::string b;
    std::string c;
    // Cast to algebra::Verso by the test. In the rows below 1 stands for >, 2 for <, 3 for >= and
    // 4 for <=, so these numbers must stay in step with that enumeration.
    int verso;
    // True in the rows whose x^2 coefficient is negative, where the inequality is multiplied by -1
    // first. A negative b in degree 1 leaves it false, as in primogradobnegativo.
    bool invertita;
    int grado;
    std::string delta; // "" when there is no discriminant (degree 0 and 1)
    // In increasing order and in the ASCII notation; a double root is listed once, and the list is
    // empty when there is no real root.
    std::vector<std::string> radici;
    // One sign per interval cut by the roots, left to right, so one entry more than radici: a
    // double root gives {1, 1}, a constant just its own sign, 0 included. After an inversion they
    // belong to the multiplied polynomial: -x^2 + 4 > 0 has the signs of x^2 - 4, {1, -1, 1}, and
    // the solution is the middle interval.
    std::vector<int> segni;
    std::string insieme;
    // The expected UTF-8 bytes are written as hex escapes. A hex escape takes in every hex digit
    // that follows it, so the literals are split before a digit: "\x92" directly followed by 1
    // would be read as one longer escape.
    std::string insiemeunicode;
};

// GoogleTest uses this operator to print the parameter of a failing case; without it the report
// would show the raw bytes of the struct. It has to be in the namespace of Esercizio to be found
// by argument-dependent lookup.
std::ostream &operator<<(std::ostream &out, const Esercizio &e) {
    return out << e.a << ", " << e.b << ", " << e.c << ", verso " << e.verso;
}

// These strings must stay above esercizi: they are built at run time, in order of definition
// within the file, and the table concatenates them while it is being initialised.
const std::string quaranta = "1" + std::string(40, '0');  // 10^40
// The odd exponent keeps the root irrational, unlike that of 10^40. Used by the table and again by
// ValoriApprossimati.
const std::string due39 = "-2" + std::string(39, '0');    // -2 10^39
// The square root of quaranta, so the roots of x^2 - 10^40 are whole numbers, far beyond 64 bits.
const std::string ventizeri = "1" + std::string(20, '0'); // 10^20

// The rows go through degrees 0, 1 and 2, each sign of the discriminant and sizes past 64 bits. In
// radicipiccolaegrande, delta is 10^12 - 4 = 254^2 * 15500031; halving gives 500000 -+
// 127*sqrt(15500031), so the square factor must be taken out before the division by 2a.
const Esercizio esercizi[] = {
    {"decimi_maggiore",
     "0.1",
     "0.2",
     "0.1",
     1,
     false,
     2,
     "0",
     {"-1"},
     {1, 1},
     "S = (-oo ; -1) U (-1 ; +oo)",
     "S = (\xE2\x88\x92\xE2\x88\x9E ; \xE2\x88\x92"
     "1) \xE2\x88\xAA (\xE2\x88\x92"
     "1 ; +\xE2\x88\x9E)"},
    {"decimi_maggioreuguale",
     "0.3",
     "0.6",
     "0.3",
     3,
     false,
     2,
     "0",
     {"-1"},
     {1, 1},
     "S = (-oo ; +oo)",
     "S = (\xE2\x88\x92\xE2\x88\x9E ; +\xE2\x88\x9E)"},
    {"radicipiccolaegrande",
     "1",
     "-1000000",
     "1",
     1,
     false,
     2,
     "999999999996",
     {"500000-127*sqrt(15500031)", "500000+127*sqrt(15500031)"},
     {1, -1, 1},
     "S = (-oo ; 500000-127*sqrt(15500031)) U (500000+127*sqrt(15500031) ; +oo)",
     "S = (\xE2\x88\x92\xE2\x88\x9E ; 500000\xE2\x88\x92"
     "127\xE2\x88\x9A"
     "15500031) \xE2\x88\xAA (500000+127\xE2\x88\x9A"
     "15500031 ; +\xE2\x88\x9E)"},
    {"radiceditre",
     "1",
     "0",
     "-2",
     1,
     false,
     2,
     "8",
     {"-sqrt(2)", "sqrt(2)"},
     {1, -1, 1},
     "S = (-oo ; -sqrt(2)) U (sqrt(2) ; +oo)",
     "S = (\xE2\x88\x92\xE2\x88\x9E ; \xE2\x88\x92\xE2\x88\x9A"
     "2) \xE2\x88\xAA (\xE2\x88\x9A"
     "2 ; +\xE2\x88\x9E)"},
    {"sezioneaurea",
     "1",
     "1",
     "-1",
     4,
     false,
     2,
     "5",
     {"(-1-sqrt(5))/2", "(-1+sqrt(5))/2"},
     {1, -1, 1},
     "S = [(-1-sqrt(5))/2 ; (-1+sqrt(5))/2]",
     "S = [(\xE2\x88\x92"
     "1\xE2\x88\x92\xE2\x88\x9A"
     "5)/2 ; (\xE2\x88\x92"
     "1+\xE2\x88\x9A"
     "5)/2]"},
    {"radiciintere",
     "2",
     "0",
     "-8",
     2,
     false,
     2,
     "64",
     {"-2", "2"},
     {1, -1, 1},
     "S = (-2 ; 2)",
     "S = (\xE2\x88\x92"
     "2 ; 2)"},
    {"primogrado",
     "0",
     "3",
     "-5",
     1,
     false,
     1,
     "",
     {"5/3"},
     {-1, 1},
     "S = (5/3 ; +oo)",
     "S = (5/3 ; +\xE2\x88\x9E)"},
    // Dividing by a negative b turns the relation round.
    {"primogradobnegativo",
     "0",
     "-2",
     "3",
     3,
     false,
     1,
     "",
     {"3/2"},
     {1, -1},
     "S = (-oo ; 3/2]",
     "S = (\xE2\x88\x92\xE2\x88\x9E ; 3/2]"},
    {"costantenegativa",
     "0",
     "0",
     "-1",
     2,
     false,
     0,
     "",
     {},
     {-1},
     "S = (-oo ; +oo)",
     "S = (\xE2\x88\x92\xE2\x88\x9E ; +\xE2\x88\x9E)"},
    {"costantenegativamaggiore",
     "0",
     "0",
     "-1",
     1,
     false,
     0,
     "",
     {},
     {-1},
     "S = {}",
     "S = \xE2\x88\x85"},
    {"zeromaggioreuguale",
     "0",
     "0",
     "0",
     3,
     false,
     0,
     "",
     {},
     {0},
     "S = (-oo ; +oo)",
     "S = (\xE2\x88\x92\xE2\x88\x9E ; +\xE2\x88\x9E)"},
    {"zeromaggiore", "0", "0", "0", 1, false, 0, "", {}, {0}, "S = {}", "S = \xE2\x88\x85"},
    {"anegativo",
     "-1",
     "0",
     "4",
     1,
     true,
     2,
     "16",
     {"-2", "2"},
     {1, -1, 1},
     "S = (-2 ; 2)",
     "S = (\xE2\x88\x92"
     "2 ; 2)"},
    {"deltanegativo",
     "1",
     "1",
     "1",
     1,
     false,
     2,
     "-3",
     {},
     {1},
     "S = (-oo ; +oo)",
     "S = (\xE2\x88\x92\xE2\x88\x9E ; +\xE2\x88\x9E)"},
    {"deltanegativominore",
     "1",
     "1",
     "1",
     4,
     false,
     2,
     "-3",
     {},
     {1},
     "S = {}",
     "S = \xE2\x88\x85"},
    // (2x - 1)^2 under each relation.
    {"deltazeromaggiore",
     "4",
     "-4",
     "1",
     1,
     false,
     2,
     "0",
     {"1/2"},
     {1, 1},
     "S = (-oo ; 1/2) U (1/2 ; +oo)",
     "S = (\xE2\x88\x92\xE2\x88\x9E ; 1/2) \xE2\x88\xAA (1/2 ; +\xE2\x88\x9E)"},
    {"deltazerominore",
     "4",
     "-4",
     "1",
     2,
     false,
     2,
     "0",
     {"1/2"},
     {1, 1},
     "S = {}",
     "S = \xE2\x88\x85"},
    {"deltazeromaggioreuguale",
     "4",
     "-4",
     "1",
     3,
     false,
     2,
     "0",
     {"1/2"},
     {1, 1},
     "S = (-oo ; +oo)",
     "S = (\xE2\x88\x92\xE2\x88\x9E ; +\xE2\x88\x9E)"},
    {"deltazerominoreuguale",
     "4",
     "-4",
     "1",
     4,
     false,
     2,
     "0",
     {"1/2"},
     {1, 1},
     "S = {1/2}",
     "S = {1/2}"},
    // -(x + 1)^2 <= 0 is (x + 1)^2 >= 0.
    {"deltazeroinvertita",
     "-1",
     "-2",
     "-1",
     4,
     true,
     2,
     "0",
     {"-1"},
     {1, 1},
     "S = (-oo ; +oo)",
     "S = (\xE2\x88\x92\xE2\x88\x9E ; +\xE2\x88\x9E)"},
    {"quarantacifre",
     "1",
     "0",
     "-" + quaranta,
     1,
     false,
     2,
     "4" + std::string(40, '0'),
     {"-" + ventizeri, ventizeri},
     {1, -1, 1},
     "S = (-oo ; -" + ventizeri + ") U (" + ventizeri + " ; +oo)",
     ("S = (\xE2\x88\x92\xE2\x88\x9E ; \xE2\x88\x92" + ventizeri + ") \xE2\x88\xAA (" + ventizeri +
      " ; +\xE2\x88\x9E)")},
    // x^2 = 2 10^39 = (2 10^19)^2 5.
    {"quarantacifreirrazionale",
     "1",
     "0",
     due39,
     4,
     false,
     2,
     "8" + std::string(39, '0'),
     {"-20000000000000000000*sqrt(5)", "20000000000000000000*sqrt(5)"},
     {1, -1, 1},
     "S = [-20000000000000000000*sqrt(5) ; 20000000000000000000*sqrt(5)]",
     "S = [\xE2\x88\x92"
     "20000000000000000000\xE2\x88\x9A"
     "5 ; 20000000000000000000\xE2\x88\x9A"
     "5]"},
    // Square factors out of the radicand, then the whole in lowest terms.
    {"radicandoconquadrati",
     "1",
     "0",
     "-12",
     2,
     false,
     2,
     "48",
     {"-2*sqrt(3)", "2*sqrt(3)"},
     {1, -1, 1},
     "S = (-2*sqrt(3) ; 2*sqrt(3))",
     "S = (\xE2\x88\x92"
     "2\xE2\x88\x9A"
     "3 ; 2\xE2\x88\x9A"
     "3)"},
    {"terminiminimi",
     "2",
     "2",
     "-1",
     1,
     false,
     2,
     "12",
     {"(-1-sqrt(3))/2", "(-1+sqrt(3))/2"},
     {1, -1, 1},
     "S = (-oo ; (-1-sqrt(3))/2) U ((-1+sqrt(3))/2 ; +oo)",
     "S = (\xE2\x88\x92\xE2\x88\x9E ; (\xE2\x88\x92"
     "1\xE2\x88\x92\xE2\x88\x9A"
     "3)/2) \xE2\x88\xAA ((\xE2\x88\x92"
     "1+\xE2\x88\x9A"
     "3)/2 ; +\xE2\x88\x9E)"},
    {"prodottofratto",
     "2",
     "0",
     "-9",
     3,
     false,
     2,
     "72",
     {"-3*sqrt(2)/2", "3*sqrt(2)/2"},
     {1, -1, 1},
     "S = (-oo ; -3*sqrt(2)/2] U [3*sqrt(2)/2 ; +oo)",
     "S = (\xE2\x88\x92\xE2\x88\x9E ; \xE2\x88\x92"
     "3\xE2\x88\x9A"
     "2/2] \xE2\x88\xAA [3\xE2\x88\x9A"
     "2/2 ; +\xE2\x88\x9E)"},
    // 1000003^2 1000033 is below 2^64 with both primes far past trial
    // division: factored whole.
    {"quadratogrande",
     "1",
     "0",
     "-1000039000207000297",
     2,
     false,
     2,
     "4000156000828001188",
     {"-1000003*sqrt(1000033)", "1000003*sqrt(1000033)"},
     {1, -1, 1},
     "S = (-1000003*sqrt(1000033) ; 1000003*sqrt(1000033))",
     "S = (\xE2\x88\x92"
     "1000003\xE2\x88\x9A"
     "1000033 ; 1000003\xE2\x88\x9A"
     "1000033)"},
    // 9 (2^64 + 13): the small square comes out of a radicand past 2^64.
    {"oltre64bit",
     "1",
     "0",
     "-166020696663385964661",
     2,
     false,
     2,
     "664082786653543858644",
     {"-3*sqrt(18446744073709551629)", "3*sqrt(18446744073709551629)"},
     {1, -1, 1},
     "S = (-3*sqrt(18446744073709551629) ; 3*sqrt(18446744073709551629))",
     "S = (\xE2\x88\x92"
     "3\xE2\x88\x9A"
     "18446744073709551629 ; 3\xE2\x88\x9A"
     "18446744073709551629)"},
    // Texts read as the program reads them: "-.5" is -0.5, "1.2.3" 1.2,
    // "-" 0; then -0.5x^2 + 1.2x > 0 is 0.5x^2 - 1.2x < 0.
    {"testiletti",
     "-.5",
     "1.2.3",
     "-",
     1,
     true,
     2,
     "1.44",
     {"0", "12/5"},
     {1, -1, 1},
     "S = (0 ; 12/5)",
     "S = (0 ; 12/5)"},
    // "5-3" is 5: 5x^2 - 5 >= 0.
    {"testomenointerno",
     "5-3",
     "-",
     "-5",
     3,
     false,
     2,
     "100",
     {"-1", "1"},
     {1, -1, 1},
     "S = (-oo ; -1] U [1 ; +oo)",
     "S = (\xE2\x88\x92\xE2\x88\x9E ; \xE2\x88\x92"
     "1] \xE2\x88\xAA [1 ; +\xE2\x88\x9E)"},
};

class Esercizi : public ::testing::TestWithParam<Esercizio> {};

// Follows the solver's results in order, from the normalised form to the printed set. The checks
// are EXPECT, so one wrong stage doesn't hide the outcome of the later ones.
TEST_P(Esercizi, RisolteEsattamente) {
    const Esercizio &e = GetParam();
    const esatto::Soluzione s = esatto::risolviesatta(e.a.c_str(), e.b.c_str(), e.c.c_str(),
                                                      static_cast<algebra::Verso>(e.verso));
    EXPECT_EQ(s.invertita, e.invertita);
    EXPECT_EQ(s.grado, e.grado);
    // Below degree 2 the row holds "" for delta, which is no printed number, so the comparison
    // would fail there.
    if (e.grado == 2) {
        EXPECT_EQ(testodecimale(s.delta, false), e.delta);
    }
    // Roots are compared as text: this checks their order, their number and the reduced form all
    // at once.
    std::vector<std::string> radici;
    for (const algebra::Reale &x : s.radici) {
        radici.push_back(testoreale(x, false));
    }
    EXPECT_EQ(radici, e.radici);
    // Copied element by element into a vector of int, to have the same type as the expected list.
    const std::vector<int> segni(s.segni.begin(), s.segni.end());
    EXPECT_EQ(segni, e.segni);
    // The same set is printed twice, the flag choosing ASCII or UTF-8, so a mismatch in just one
    // of them points to the printing and not to the solver.
    EXPECT_EQ(testoinsieme(s.insieme, false), e.insieme);
    EXPECT_EQ(testoinsieme(s.insieme, true), e.insiemeunicode);
}

INSTANTIATE_TEST_SUITE_P(Tabella, Esercizi, ::testing::ValuesIn(esercizi),
                         [](const ::testing::TestParamInfo<Esercizio> &info) {
                             // The row's nome becomes the last part of the test's name, so it must
                             // be unique in the table and made of letters, digits and underscores.
                             return std::string(info.param.nome);
                         });

// Reading stops at the first character that cannot continue the number: a minus counts only at the
// start, and a second point ends it. With no digit read the value is 0, so "--5" gives 0 while
// "3-.2" gives 3. Zero loses its sign, and superfluous zeros on either side disappear.
TEST(Esatto, LeggeLeCifreComeIlProgramma) {
    const struct {
        const char *testo;
        const char *valore;
    } casi[] = {
        {"5-3", "5"},
        {"1.2.3", "1.2"},
        {"-", "0"},
        {".", "0"},
        {"--5", "0"},
        {"", "0"},
        {"-.5", "-0.5"},
        {"-0", "0"},
        {"-0.000", "0"},
        {"007.500", "7.5"},
        {"120", "120"},
        {"-1200.00", "-1200"},
        {".05", "0.05"},
        {"5.", "5"},
        {"3-.2", "3"},
        {"-12.5.-", "-12.5"},
        {"0.0000000000000000000000000000000000000000000000001",
         "0.0000000000000000000000000000000000000000000000001"},
        {"-9999999999999999999999999999999999999999999999999",
         "-9999999999999999999999999999999999999999999999999"},
    };
    for (const auto &caso : casi) {
        // The text is quoted in the failure message so that the empty case can be seen.
        EXPECT_EQ(testodecimale(algebra::leggidecimale(caso.testo), false), caso.valore)
            << '"' << caso.testo << '"';
    }
    // The value is cifre divided by 10 to the power scala. The last zero of "-2.50" is dropped,
    // which leaves -25 and 1 instead of -250 and 2.
    const algebra::Decimale meno = algebra::leggidecimale("-2.50");
    EXPECT_EQ(meno.cifre, -25);
    EXPECT_EQ(meno.scala, 1U);
    EXPECT_EQ(testodecimale(meno, true), "\xE2\x88\x92"
                                         "2.5");
}

TEST(Esatto, IlDiscriminanteEIlSuoCalcolo) {
    // Both terms are 0.04, from 0.2^2 and 4 * 0.1 * 0.1, and must cancel to exactly 0: any residue
    // would turn the double root into two roots or none.
    const esatto::Soluzione s = esatto::risolviesatta("0.1", "0.2", "0.1", algebra::MAGGIORE);
    EXPECT_EQ(testodecimale(s.b2, false), "0.04");
    EXPECT_EQ(testodecimale(s.quattroac, false), "0.04");
    EXPECT_EQ(testodecimale(s.delta, false), "0");

    // a < 0: the working is that of the inequality multiplied by -1.
    const esatto::Soluzione inv = esatto::risolviesatta("-2", "3", "-0.5", algebra::MINORE);
    EXPECT_TRUE(inv.invertita);
    // Multiplying by -1 turns < into >, and the solution carries the turned relation along with
    // the changed coefficients.
    EXPECT_EQ(inv.verso, algebra::MAGGIORE);
    EXPECT_EQ(testodecimale(inv.a, false), "2");
    EXPECT_EQ(testodecimale(inv.b, false), "-3");
    EXPECT_EQ(testodecimale(inv.c, false), "0.5");
    // a0 keeps the coefficient as typed, while a holds the positive one used in the working.
    EXPECT_EQ(testodecimale(inv.a0, false), "-2");
    // The change of sign leaves both terms as they were: (-3)^2 = 9 and 4 * 2 * 0.5 = 4, hence
    // delta 5.
    EXPECT_EQ(testodecimale(inv.b2, false), "9");
    EXPECT_EQ(testodecimale(inv.quattroac, false), "4");
    EXPECT_EQ(testodecimale(inv.delta, false), "5");
    EXPECT_EQ(testoreale(inv.radicedelta, false), "sqrt(5)");

    // sqrt(0.08) = sqrt(8) / 10 = sqrt(2) / 5.
    const esatto::Soluzione decimi = esatto::risolviesatta("0.1", "0", "-0.2", algebra::MAGGIORE);
    // With b = 0, delta is -4 * 0.1 * (-0.2) = 0.08, and its root is printed as a fraction with a
    // radical, not as a decimal.
    EXPECT_EQ(testodecimale(decimi.delta, false), "0.08");
    EXPECT_EQ(testoreale(decimi.radicedelta, false), "sqrt(2)/5");
    EXPECT_EQ(testoreale(decimi.radicedelta, true), "\xE2\x88\x9A"
                                                    "2/5");
    // Here delta is 0.5^2 = 0.25, a perfect square of a fraction, so no radical may be left in the
    // root.
    const esatto::Soluzione quadrato = esatto::risolviesatta("1", "0.5", "0", algebra::MAGGIORE);
    EXPECT_EQ(testoreale(quadrato.radicedelta, false), "1/2");
}

// The doubles are compared with EXPECT_EQ, without a tolerance: approssima has to return exactly
// the values written here, down to the last bit.
TEST(Esatto, ValoriApprossimati) {
    const esatto::Soluzione aurea = esatto::risolviesatta("1", "1", "-1", algebra::MAGGIORE);
    // ASSERT stops the test here if a root is missing, before the vector is indexed.
    ASSERT_EQ(aurea.radici.size(), 2U);
    EXPECT_EQ(algebra::approssima(aurea.radici[0]), -1.618033988749895);
    EXPECT_EQ(algebra::approssima(aurea.radici[1]), 0.6180339887498949);
    // The small root is p - q sqrt(r) with p and q sqrt(r) nearly equal.
    const esatto::Soluzione lontane =
        esatto::risolviesatta("1", "-1000000", "1", algebra::MAGGIORE);
    ASSERT_EQ(lontane.radici.size(), 2U);
    // Near 500000 doubles are about 6e-11 apart, so subtracting the two rounded terms would leave
    // only some four correct digits of 1e-06.
    EXPECT_EQ(algebra::approssima(lontane.radici[0]), 1.000000000001e-06);
    const esatto::Soluzione fratto = esatto::risolviesatta("2", "0", "-9", algebra::MAGGIORE);
    EXPECT_EQ(algebra::approssima(fratto.radici[1]), 2.1213203435596424);
    const esatto::Soluzione grande =
        esatto::risolviesatta("1", "0", due39.c_str(), algebra::MAGGIORE);
    // The root is 2 * 10^19 * sqrt(5), whose exact coefficient is already past the range of a
    // signed 64-bit integer.
    EXPECT_EQ(algebra::approssima(grande.radici[1]), 4.4721359549995794e+19);
    const esatto::Soluzione terzi = esatto::risolviesatta("0", "3", "-1", algebra::MAGGIORE);
    EXPECT_EQ(algebra::approssima(terzi.radici[0]), 1.0 / 3.0);
}

// confronta returns -1, 0 or 1 as the first number is less than, equal to or greater than the
// second.
TEST(Esatto, ConfrontaEsattamente) {
    // The four fields p, q, r, s stand for (p + q*sqrt(r)) / s; a rational number has 0 for both q
    // and r, as 3/2 is {3, 0, 0, 2}.
    const algebra::Reale radice2{0, 1, 2, 1};
    const algebra::Reale radice3{0, 1, 3, 1};
    const algebra::Reale unopiuradice2{1, 1, 2, 1};
    const algebra::Reale radice5{0, 1, 5, 1};
    const algebra::Reale trezzi{3, 0, 0, 2};
    const algebra::Reale menoradice2{0, -1, 2, 1};
    const algebra::Reale menotremezzi{-3, 0, 0, 2};
    EXPECT_EQ(algebra::confronta(radice2, radice3), -1);
    EXPECT_EQ(algebra::confronta(radice3, radice2), 1);
    // Squaring both sides gives 3 + 2*sqrt(2) against 5, that is 2*sqrt(2) against 2, so the first
    // is greater.
    EXPECT_EQ(algebra::confronta(unopiuradice2, radice5), 1);
    EXPECT_EQ(algebra::confronta(unopiuradice2, unopiuradice2), 0);
    EXPECT_EQ(algebra::confronta(radice2, trezzi), -1);
    // Between negative numbers the order of the squares is reversed: 2 is below 9/4, yet -sqrt(2)
    // is above -3/2.
    EXPECT_EQ(algebra::confronta(menoradice2, menotremezzi), 1);
    // 3/2 + sqrt(2)/2 against sqrt(3) + 1/2: 2.207... and 2.232...
    const algebra::Reale a{3, 1, 2, 2};
    const algebra::Reale b{1, 2, 3, 2};
    // Over the common denominator 2 this is 3 + sqrt(2) against 1 + 2*sqrt(3), or 2 + sqrt(2)
    // against 2*sqrt(3). Squaring gives 6 + 4*sqrt(2) against 12, and 4*sqrt(2), about 5.66, is
    // below 6: hence -1. Two different radicals need this second step.
    EXPECT_EQ(algebra::confronta(a, b), -1);
    // Swapping the arguments must swap the sign of the answer.
    EXPECT_EQ(algebra::confronta(b, a), 1);
}

} // namespace

} // namespace test_esatto
