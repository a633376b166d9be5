// Irrational inequalities from the textbook, their systems and sets worked
// out by hand: √A > B with B changing sign inside the conditions of
// existence, √A < B with no solution, √A ≥ √B, k√A with k negative, the
// radical on the right or among other terms, cube roots; the forms whose
// method is not built refused by name with the column of the radical at
// fault; and one working read line by line, in UTF-8 and in ASCII.
#include "espressione.h"
#include "linguaggio.h"
#include "radicalerisolto.h"
#include "radicali.h"
#include "sistema.h"
#include "svolgimentoradicali.h"
#include "testiesatti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

// The names of each test file live in a namespace of their own: CI builds
// the tests as one unit (CMAKE_UNITY_BUILD).
namespace test_radicali {

namespace {

struct Esercizio {
    const char *nome;
    const char *testo;
    // The form √A ⋚ B, then each system, "{ … ; … }", in ASCII.
    const char *canonica;
    std::vector<const char *> sistemi;
    const char *insieme; // ASCII
};

std::ostream &operator<<(std::ostream &out, const Esercizio &e) {
    return out << e.testo;
}

const Esercizio esercizi[] = {
    // B = x − 1 is negative on [−1, 1) inside the C.E. x ≥ −1, where the
    // inequality holds; on [1, 3) it holds after squaring.
    {"b_cambia_segno_nel_ce",
     "√(x + 1) > x − 1",
     "sqrt(x + 1) > x - 1",
     {"{ x - 1 < 0 ; x + 1 >= 0 }", "{ x - 1 >= 0 ; x + 1 > (x - 1)^2 }"},
     "S = [-1 ; 3)"},
    // x² − 1 ≥ 0, x < 2 and 4x < 5.
    {"minore",
     "√(x² − 1) < 2 − x",
     "sqrt(x^2 - 1) < 2 - x",
     {"{ x^2 - 1 >= 0 ; 2 - x > 0 ; x^2 - 1 < (2 - x)^2 }"},
     "S = (-oo ; -1] U [1 ; 5/4)"},
    // x² + 1 < x² for no x.
    {"minore_senza_soluzioni",
     "sqrt(x^2 + 1) < x",
     "sqrt(x^2 + 1) < x",
     {"{ x^2 + 1 >= 0 ; x > 0 ; x^2 + 1 < x^2 }"},
     "S = {}"},
    {"due_radicali",
     "√(x + 3) ≥ √(2x − 1)",
     "sqrt(x + 3) >= sqrt(2x - 1)",
     {"{ x + 3 >= 0 ; 2x - 1 >= 0 ; x + 3 >= 2x - 1 }"},
     "S = [1/2 ; 4]"},
    // √(x + 1) ≤ (x + 1)/2: the C.E.'s end alone, and x ≥ 3.
    {"coefficiente_positivo",
     "2√(x + 1) ≤ x + 1",
     "sqrt(x + 1) <= (x + 1)/2",
     {"{ x + 1 >= 0 ; (x + 1)/2 >= 0 ; x + 1 <= ((x + 1)/2)^2 }"},
     "S = {-1} U [3 ; +oo)"},
    // Divided by −3 the relation turns: √x < −(x − 4)/3, then
    // x² − 17x + 16 > 0 within 0 ≤ x < 4.
    {"coefficiente_negativo",
     "−3√x > x − 4",
     "sqrt(x) < -(x - 4)/3",
     {"{ x >= 0 ; -(x - 4)/3 > 0 ; x < (-(x - 4)/3)^2 }"},
     "S = [0 ; 1)"},
    {"radicale_a_destra",
     "x − 1 < √(x + 5)",
     "sqrt(x + 5) > x - 1",
     {"{ x - 1 < 0 ; x + 5 >= 0 }", "{ x - 1 >= 0 ; x + 5 > (x - 1)^2 }"},
     "S = [-5 ; 4)"},
    // The first system is empty: 1 + x < 0 outside the C.E.
    {"radicale_isolato",
     "√(x + 1) − x > 1",
     "sqrt(x + 1) > 1 + x",
     {"{ 1 + x < 0 ; x + 1 >= 0 }", "{ 1 + x >= 0 ; x + 1 > (1 + x)^2 }"},
     "S = (-1 ; 0)"},
    // t = x − 1: t > t³ for t < −1 and 0 < t < 1.
    {"radice_cubica",
     "∛(x − 1) > x − 1",
     "cbrt(x - 1) > x - 1",
     {"{ x - 1 > (x - 1)^3 }"},
     "S = (-oo ; 0) U (1 ; 2)"},
    {"radice_cubica_sempre_vera",
     "cbrt(x^3 - 8) < x",
     "cbrt(x^3 - 8) < x",
     {"{ x^3 - 8 < x^3 }"},
     "S = (-oo ; +oo)"},
};

// The line read and turned into its systems, each solved as the command
// line solves it, and the systems joined.
struct Risolto {
    linguaggio::Disequazione tipata;
    riscritture::Radicale radicale;
    esercizi::RadicaleRisolto risolto;
};

Risolto risolto(const std::string &testo) {
    Risolto r;
    r.tipata = std::get<linguaggio::Disequazione>(linguaggio::leggidisequazione(testo));
    EXPECT_TRUE(riscritture::radicaleconincognita(r.tipata)) << testo;
    const riscritture::LetturaRadicale lettura = riscritture::radicali(r.tipata);
    if (const auto *e = std::get_if<linguaggio::Errore>(&lettura)) {
        ADD_FAILURE() << testo << ": " << e->messaggio;
        return r;
    }
    r.radicale = std::get<riscritture::Radicale>(lettura);
    esercizi::RisoluzioneRadicale risolta = esercizi::risolviradicale(r.radicale);
    if (const auto *e = std::get_if<linguaggio::Errore>(&risolta)) {
        ADD_FAILURE() << testo << ": " << e->messaggio;
        return r;
    }
    r.risolto = std::move(std::get<esercizi::RadicaleRisolto>(risolta));
    return r;
}

std::string graffa(const std::vector<linguaggio::Disequazione> &sistema) {
    std::string t = "{ ";
    for (std::size_t i = 0; i < sistema.size(); ++i) {
        t += (i > 0 ? " ; " : "") + scrittura::testodisequazione(sistema[i], false);
    }
    return t + " }";
}

class Radicali : public testing::TestWithParam<Esercizio> {};

TEST_P(Radicali, GiveTheSystemsAndTheSetWorkedOutByHand) {
    const Esercizio &e = GetParam();
    const Risolto r = risolto(e.testo);
    EXPECT_EQ(scrittura::testodisequazione(r.radicale.canonica, false), e.canonica);
    std::vector<std::string> sistemi;
    for (const std::vector<linguaggio::Disequazione> &s : r.radicale.sistemi) {
        sistemi.push_back(graffa(s));
    }
    EXPECT_EQ(sistemi, std::vector<std::string>(e.sistemi.begin(), e.sistemi.end()));
    EXPECT_EQ(testoinsieme(r.risolto.unione.unione.insieme, false), e.insieme);
}

INSTANTIATE_TEST_SUITE_P(Esercizi, Radicali, testing::ValuesIn(esercizi),
                         [](const testing::TestParamInfo<Esercizio> &info) {
                             return std::string(info.param.nome);
                         });

struct Rifiuto {
    const char *nome;
    const char *testo;
    std::size_t colonna;
    const char *messaggio;
};

std::ostream &operator<<(std::ostream &out, const Rifiuto &r) {
    return out << r.testo;
}

const Rifiuto rifiuti[] = {
    {"due_radicali_a_sinistra", "√x + √(x + 1) > 1", 5,
     "due radicali: si isola un radicale e si eleva al quadrato"},
    {"due_radicali_con_altri_termini", "√x + 1 > √(x + 1)", 9,
     "due radicali: si isola un radicale e si eleva al quadrato"},
    {"radicale_al_denominatore", "1/√x > 2", 2, "radicale al denominatore: non ancora risolto qui"},
    {"radice_di_una_radice", "√(√x + 1) > 1", 2,
     "radice di una radice con l'incognita: non ancora risolta qui"},
    {"per_l_incognita", "x√x > 1", 0,
     "radicale moltiplicato per un'espressione con l'incognita: non ancora risolto qui"},
    {"potenza", "(√x + 1)² > 1", 8,
     "potenza di un radicale con l'incognita: non ancora risolta qui"},
    {"quadrata_e_cubica", "√x > ∛x", 5, "una radice quadrata e una cubica: non ancora risolte qui"},
};

class RifiutiRadicali : public testing::TestWithParam<Rifiuto> {};

TEST_P(RifiutiRadicali, NameTheFormAndPointAtTheRadical) {
    const Rifiuto &r = GetParam();
    const auto d = std::get<linguaggio::Disequazione>(linguaggio::leggidisequazione(r.testo));
    const riscritture::LetturaRadicale lettura = riscritture::radicali(d);
    const auto *e = std::get_if<linguaggio::Errore>(&lettura);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->messaggio, r.messaggio);
    EXPECT_EQ(e->colonna, r.colonna);
}

INSTANTIATE_TEST_SUITE_P(Esercizi, RifiutiRadicali, testing::ValuesIn(rifiuti),
                         [](const testing::TestParamInfo<Rifiuto> &info) {
                             return std::string(info.param.nome);
                         });

TEST(RadiciDiNumeri, AreNoRadicalOfTheUnknown) {
    const auto d = std::get<linguaggio::Disequazione>(linguaggio::leggidisequazione("√4·x > √x"));
    EXPECT_TRUE(riscritture::radicaleconincognita(d));
    const auto n = std::get<linguaggio::Disequazione>(linguaggio::leggidisequazione("√4·x > 1"));
    EXPECT_FALSE(riscritture::radicaleconincognita(n));
}

// The lines of `righe` that are in `attese`, in order, must be all of them.
void inordine(const std::vector<std::string> &righe, const std::vector<std::string> &attese) {
    std::string tutte;
    for (const std::string &riga : righe) {
        tutte += riga + "\n";
    }
    auto da = righe.begin();
    for (const std::string &attesa : attese) {
        const auto trovata = std::find(da, righe.end(), attesa);
        ASSERT_NE(trovata, righe.end()) << "manca, o fuori posto: " << attesa << "\nin:\n" << tutte;
        da = trovata + 1;
    }
}

// The radical isolated, the C.E. solved, the two systems named and each
// solved, their union drawn, in 71 columns; the first system empty.
TEST(SvolgimentoRadicali, IsolatesSolvesEachSystemAndJoins) {
    const Risolto r = risolto("√(x + 1) − x > 1");
    const std::vector<std::string> unicode =
        svolgimentoradicali(r.tipata, r.radicale, r.risolto, 71, true);
    inordine(unicode, {
                          "Svolgimento",
                          "La disequazione √(x + 1) − x > 1 ha l'incognita sotto radice: si isola",
                          "il radicale, poi si risolvono i sistemi che la sostituiscono.",
                          "Si isola il radicale, portando gli altri termini nel secondo membro con",
                          "il segno cambiato: √(x + 1) > 1 + x",
                          "",
                          "Condizioni di esistenza: un radicando di una radice quadrata non è",
                          "negativo.",
                          "C.E.: x + 1 ≥ 0",
                          "x ≥ −1",
                          "C.E. = [−1 ; +∞)",
                          "√(x + 1) > 1 + x è l'unione di due sistemi, secondo il segno di 1 + x.",
                          "Primo sistema (I): dove 1 + x < 0 la disequazione è vera in tutto il",
                          "C.E., perché un radicale non è mai negativo:",
                          "{ 1 + x < 0 ; x + 1 ≥ 0 }",
                          "S₁ = (−∞ ; −1)",
                          "S₂ = [−1 ; +∞)",
                          "Quindi il sistema è vero per nessun x reale.",
                          "Secondo sistema (II): dove 1 + x ≥ 0 i due membri non sono negativi e",
                          "si elevano al quadrato:",
                          "{ 1 + x ≥ 0 ; x + 1 > (1 + x)² }",
                          "x(x + 1) < 0",
                          "S₂ = (−1 ; 0)",
                          "Quindi il sistema è vero per −1 < x < 0.",
                          "",
                          "Le x di almeno uno dei due sistemi, I ∪ II:",
                          "                        −1                     0",
                          "I                        │                     │",
                          "II                       ○═════════════════════○",
                          "S   ─────────────────────○═════════════════════○───────────────────── x",
                          "",
                          "Quindi la disequazione è vera per −1 < x < 0.",
                          "",
                          "S = (−1 ; 0)",
                      });
    EXPECT_EQ(unicode.back(), "S = (−1 ; 0)");
    const std::vector<std::string> ascii =
        svolgimentoradicali(r.tipata, r.radicale, r.risolto, 71, false);
    inordine(ascii, {
                        "La disequazione sqrt(x + 1) - x > 1 ha l'incognita sotto radice: si",
                        "isola il radicale, poi si risolvono i sistemi che la sostituiscono.",
                        "Si isola il radicale, portando gli altri termini nel secondo membro con",
                        "il segno cambiato: sqrt(x + 1) > 1 + x",
                        "C.E.: x + 1 >= 0",
                        "C.E. = [-1 ; +oo)",
                        "Primo sistema (I): dove 1 + x < 0 la disequazione e' vera in tutto il",
                        "C.E., perche' un radicale non e' mai negativo:",
                        "{ 1 + x < 0 ; x + 1 >= 0 }",
                        "{ 1 + x >= 0 ; x + 1 > (1 + x)^2 }",
                        "Le x di almeno uno dei due sistemi, I U II:",
                        "                        -1                     0",
                        "I                        |                     |",
                        "II                       o=====================o",
                        "S   ---------------------o=====================o--------------------- x",
                        "Quindi la disequazione e' vera per -1 < x < 0.",
                        "S = (-1 ; 0)",
                    });
    EXPECT_EQ(ascii.back(), "S = (-1 ; 0)");
}

// A cube root: no condition of existence, the two sides cubed, said so; in
// ASCII the root as the language spells it.
TEST(SvolgimentoRadicali, ACubeRootIsCubedWithNoCondition) {
    const Risolto r = risolto("∛(x − 1) > x − 1");
    const std::vector<std::string> ascii =
        svolgimentoradicali(r.tipata, r.radicale, r.risolto, 71, false);
    inordine(ascii, {
                        "La disequazione cbrt(x - 1) > x - 1 ha l'incognita sotto radice: si",
                        "Una radice cubica esiste per ogni x reale: nessuna condizione di",
                        "esistenza. Si elevano al cubo i due membri, e il verso resta:",
                        "x - 1 > (x - 1)^3",
                        "S = (-oo ; 0) U (1 ; 2)",
                    });
    EXPECT_EQ(std::count_if(ascii.begin(), ascii.end(),
                            [](const std::string &riga) { return riga.find("C.E.") == 0; }),
              0);
}

} // namespace

} // namespace test_radicali
