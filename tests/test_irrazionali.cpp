// Inequalities whose coefficients hold a square root, worked out by hand:
// the roots in the line's numbers, a double radical that simplifies, roots
// found through P·P̄, a leading coefficient made positive; the refusals.
#include "irrazionale.h"
#include "irrazionali.h"
#include "linguaggio.h"
#include "svolgimentoirrazionale.h"
#include "testiesatti.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

// The names of each test file live in a namespace of their own: CI builds
// the tests as one unit (CMAKE_UNITY_BUILD).
namespace test_irrazionali {

namespace {

struct Esercizio {
    const char *nome;
    const char *testo;
    const char *insieme; // ASCII
};

std::ostream &operator<<(std::ostream &out, const Esercizio &e) {
    return out << e.testo;
}

const Esercizio esercizi[] = {
    // Δ = 12 − 12 = 0: the double root √3.
    {"delta_nullo", "x² − 2√3x + 3 > 0", "S = (-oo ; sqrt(3)) U (sqrt(3) ; +oo)"},
    // x ≥ 1/√2, the denominator made rational.
    {"primo_grado", "√2·x − 1 ≥ 0", "S = [sqrt(2)/2 ; +oo)"},
    // Δ = 3 − 2√2 = (√2 − 1)²: the roots 1 and √2.
    {"radicale_doppio", "x² − (1 + √2)x + √2 < 0", "S = (1 ; sqrt(2))"},
    // Δ = 4: the roots √2 ± 1.
    {"radici_nel_campo", "x² − 2√2x + 1 ≤ 0", "S = [-1+sqrt(2) ; 1+sqrt(2)]"},
    // Δ = 6, whose root is not of the form p + q√2: (−√2 ± √6)/2.
    {"un_altra_radice", "x^2 + √2x - 1 > 0",
     "S = (-oo ; (-sqrt(6)-sqrt(2))/2) U ((sqrt(6)-sqrt(2))/2 ; +oo)"},
    // x² = 2 + √3: ±√(2 + √3) = ±(√6 + √2)/2, the outer two of the four
    // roots of P·P̄ = x⁴ − 4x² + 1.
    {"due_su_quattro", "x² ≤ 2 + √3", "S = [(-sqrt(6)-sqrt(2))/2 ; (sqrt(6)+sqrt(2))/2]"},
    // −√3x² + x > 0 is √3x² − x < 0: between 0 and 1/√3.
    {"primo_coefficiente_negativo", "−√3x² + x > 0", "S = (0 ; sqrt(3)/3)"},
    {"radice_semplificata", "√8x > 2", "S = (sqrt(2)/2 ; +oo)"},
    {"valore_assoluto", "|−√2|x > 2", "S = (sqrt(2) ; +oo)"},
    {"diviso_radice", "x/√2 < 1", "S = (-oo ; sqrt(2))"},
    {"mai", "x² + √5 < 0", "S = {}"},
    {"sempre", "(x − √2)² ≥ 0", "S = (-oo ; +oo)"},
    // Δ = 1/4 + 2√3 > 0, whose conjugate 1/4 − 2√3 is negative: its norm is
    // negative, √Δ does not simplify, and the roots are those of P·P̄ that
    // P changes sign at, named α.
    {"norma_negativa", "x² − ½x − 2√3x + 3 > 0",
     "S = (-oo ; alfa1) U (alfa2 ; +oo), alfa1 ~ 1.018451, alfa2 ~ 2.945651 radici di 4x^4 - "
     "4x^3 - 23x^2 - 12x + 36"},
    // √2 cancels: a rational inequality reached through the field.
    {"si_elide", "x² + √2 > √2 + 1", "S = (-oo ; -1) U (1 ; +oo)"},
};

class Irrazionali : public testing::TestWithParam<Esercizio> {};

irrazionale::Risoluzione risolta(const std::string &testo) {
    const linguaggio::Lettura lettura = linguaggio::leggidisequazione(testo);
    const auto *d = std::get_if<linguaggio::Disequazione>(&lettura);
    if (d == nullptr) {
        ADD_FAILURE() << testo << ": " << std::get<linguaggio::Errore>(lettura).messaggio;
        return {};
    }
    const riscritture::RiduzioneIrrazionale r = riscritture::riduciirrazionale(*d);
    if (const auto *e = std::get_if<linguaggio::Errore>(&r)) {
        ADD_FAILURE() << testo << ": " << e->messaggio;
        return {};
    }
    const auto &ridotta = std::get<riscritture::Irrazionale>(r);
    return irrazionale::risolviirrazionale(ridotta.d, ridotta.polinomio, d->verso);
}

TEST_P(Irrazionali, GiveTheSetWorkedOutByHand) {
    const Esercizio &e = GetParam();
    EXPECT_EQ(testoinsieme(risolta(e.testo).insieme, false), e.insieme);
}

INSTANTIATE_TEST_SUITE_P(Tabella, Irrazionali, testing::ValuesIn(esercizi),
                         [](const testing::TestParamInfo<Esercizio> &info) {
                             return std::string(info.param.nome);
                         });

TEST(Irrazionali, WriteTheWorkingAClassWrites) {
    const linguaggio::Disequazione d = std::get<linguaggio::Disequazione>(
        linguaggio::leggidisequazione("x² − (1 + √2)x + √2 < 0"));
    const std::vector<std::string> righe =
        svolgimentoirrazionale(d, risolta("x² − (1 + √2)x + √2 < 0"), 200, true);
    const std::vector<std::string> attese = {
        "Svolgimento",
        "x² − (1 + √2)x + √2 < 0",
        "Si porta tutto al primo membro e si riduce:",
        "x² − (1 + √2)x + √2 < 0",
        "I coefficienti contengono √2: si calcola con i numeri della forma p + q·√2.",
        "Equazione associata: x² − (1 + √2)x + √2 = 0",
        "Δ = b² − 4ac = (−1 − √2)² − 4·1·√2 = 3 + 2√2 − 4√2 = 3 − 2√2",
        "√Δ = −1 + √2",
        "x = (−b ± √Δ)/(2a) = (1 + √2 ± (−1 + √2))/2",
        "x₁ = 1",
        "x₂ = √2 ≈ 1.414214",
    };
    ASSERT_GE(righe.size(), attese.size());
    EXPECT_EQ(std::vector<std::string>(righe.begin(), righe.begin() + attese.size()), attese);
    EXPECT_EQ(righe.back(), "S = (1 ; √2)");

    const linguaggio::Disequazione negativa =
        std::get<linguaggio::Disequazione>(linguaggio::leggidisequazione("−√3x² + x > 0"));
    const std::vector<std::string> ascii =
        svolgimentoirrazionale(negativa, risolta("−√3x² + x > 0"), 200, false);
    const std::vector<std::string> inascii = {
        "Svolgimento",
        "-sqrt(3)x^2 + x > 0",
        "Si porta tutto al primo membro e si riduce:",
        "-sqrt(3)x^2 + x > 0",
        "Il primo coefficiente e' negativo: si moltiplica per -1 e il verso cambia.",
        "sqrt(3)x^2 - x < 0",
        "I coefficienti contengono sqrt(3): si calcola con i numeri della forma p + q*sqrt(3).",
        "Equazione associata: sqrt(3)x^2 - x = 0",
        "Delta = b^2 - 4ac = (-1)^2 - 4*sqrt(3)*0 = 1 - 0 = 1",
        "sqrt(Delta) = 1",
        "x = (-b +- sqrt(Delta))/(2a) = (1 +- 1)/(2*sqrt(3))",
    };
    ASSERT_GE(ascii.size(), inascii.size());
    EXPECT_EQ(std::vector<std::string>(ascii.begin(), ascii.begin() + inascii.size()), inascii);
}

TEST(Irrazionali, RefuseWhatIsNotOneSquareRootByName) {
    const struct {
        const char *testo;
        std::size_t colonna;
        const char *messaggio;
    } rifiuti[] = {
        {"√2x > √3", 6,
         "due radici quadrate diverse tra i coefficienti: qui se ne risolve una sola"},
        {"√2x³ > 1", 3,
         "con coefficienti irrazionali si risolvono disequazioni fino al secondo grado"},
        {"∛2x > 1", 0,
         "radice cubica irrazionale tra i coefficienti: qui si risolvono solo radici quadrate"},
        {"√(2 + √3)x > 1", 0, "radicale doppio che non si semplifica"},
        {"x/(√2x) > 1", 2, "con coefficienti irrazionali, un divisore con l'incognita"},
        {"√(1 − √2)x > 1", 0, "radice quadrata di un numero negativo"},
    };
    for (const auto &r : rifiuti) {
        const linguaggio::Lettura lettura = linguaggio::leggidisequazione(r.testo);
        const auto &d = std::get<linguaggio::Disequazione>(lettura);
        const riscritture::RiduzioneIrrazionale riduzione = riscritture::riduciirrazionale(d);
        const auto *e = std::get_if<linguaggio::Errore>(&riduzione);
        ASSERT_NE(e, nullptr) << r.testo;
        EXPECT_EQ(e->colonna, r.colonna) << r.testo;
        EXPECT_EQ(e->messaggio, r.messaggio) << r.testo;
    }
}

} // namespace

} // namespace test_irrazionali
