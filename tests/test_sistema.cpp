// Systems and double inequalities from the textbook, their sets worked out
// by hand: an empty intersection, single points where closed ends touch,
// unions, a fraction's value left out, double inequalities each way. Each
// row of the chart is checked against its inequality evaluated exactly at a
// rational point of every stretch, and the working line by line.
#include "disegno.h"
#include "linguaggio.h"
#include "polinomi.h"
#include "puntodentro.h"
#include "riduzione.h"
#include "sistema.h"
#include "svolgimentosistema.h"
#include "testiesatti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

// The names of each test file live in a namespace of their own: CI builds
// the tests as one unit (CMAKE_UNITY_BUILD).
namespace test_sistema {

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
    {"dal_libro", "x^2 - 4 > 0; x - 1 < 0", "S = (-oo ; -2)"},
    {"intersezione_vuota", "x > 1; x < 0", "S = {}"},
    {"estremi_chiusi_che_si_toccano", "x >= 1; x <= 1", "S = {1}"},
    {"estremi_che_si_toccano_uno_aperto", "x > 1; x <= 1", "S = {}"},
    {"punto_di_un_quadrato", "(x - 1)^2 <= 0; x > 0", "S = {1}"},
    {"doppia_crescente", "-1 < x^2 - 3 <= 6", "S = [-3 ; -sqrt(2)) U (sqrt(2) ; 3]"},
    {"doppia_decrescente", "5 > 2x >= -1", "S = [-1/2 ; 5/2)"},
    {"doppia_con_lo_zero_escluso", "0 < x^2 < 4", "S = (-2 ; 0) U (0 ; 2)"},
    {"doppia_con_x_ai_lati", "x < 2 < x^2", "S = (-oo ; -sqrt(2)) U (sqrt(2) ; 2)"},
    {"tre_disequazioni", "{x^2 - 1 >= 0; x^2 - 9 <= 0; x > -2}", "S = (-2 ; -1] U [1 ; 3]"},
    {"sempre_vere", "x^2 + 1 > 0; x^2 >= 0; x^2 + 1 > x", "S = (-oo ; +oo)"},
    {"solo_lo_zero", "x^2 <= 0; x^2 >= 0", "S = {0}"},
    {"frazione", "1/x > 1; x^2 < 1/4", "S = (0 ; 1/2)"},
    {"frazione_con_valore_escluso", "(x^2 - 4)/(x - 2) > 0; x < 3", "S = (-2 ; 2) U (2 ; 3)"},
    {"frazione_e_doppia", "0 <= 1/x <= 1", "S = [1 ; +oo)"},
    // α of one part, ∛2 of another, and the same α met again in a third.
    {"alfa_e_radice_cubica", "x^3 - x - 1 > 0; x^3 - 2 > 0; x < 2",
     "S = (alfa ; 2), alfa ~ 1.324718 radice di x^3 - x - 1"},
    {"alfa_tra_due_parti", "x^3 - x - 1 < 0; (x - 1)(x^3 - x - 1) <= 0",
     "S = [1 ; alfa), alfa ~ 1.324718 radice di x^3 - x - 1"},
};

// The line read, each inequality reduced and solved as the main loop does.
struct Risolto {
    linguaggio::Sistema sistema;
    std::vector<riscritture::Fratta> ridotte;
    std::vector<sistema::Parte> parti;
};

Risolto risolto(const std::string &testo) {
    Risolto r;
    const linguaggio::LetturaSistema lettura = linguaggio::leggisistema(testo);
    if (const auto *e = std::get_if<linguaggio::Errore>(&lettura)) {
        ADD_FAILURE() << testo << ": " << e->messaggio;
        return r;
    }
    r.sistema = std::get<linguaggio::Sistema>(lettura);
    for (const linguaggio::Disequazione &d : r.sistema.parti) {
        const auto f = std::get<riscritture::Fratta>(riscritture::riducifratta(d));
        r.ridotte.push_back(f);
        if (f.divisori.empty()) {
            r.parti.emplace_back(polinomiale::risolvipolinomio(f.numeratore, d.verso));
        } else {
            r.parti.emplace_back(
                fratta::risolvifratta(f.numeratore, f.denominatore, f.divisori, d.verso));
        }
    }
    return r;
}

std::vector<std::vector<esatto::Intervallo>> insiemi(const Risolto &r) {
    std::vector<std::vector<esatto::Intervallo>> tutti;
    for (const sistema::Parte &p : r.parti) {
        tutti.push_back(sistema::insiemedi(p));
    }
    return tutti;
}

sistema::Risoluzione intersezione(const Risolto &r) {
    return sistema::interseca(insiemi(r));
}

// Whether x satisfies the inequality: every typed divisor not 0 there, and
// N/D (relation) 0.
bool vera(const riscritture::Fratta &f, algebra::Verso verso, const algebra::Razionale &x) {
    if (std::any_of(f.divisori.begin(), f.divisori.end(),
                    [&](const algebra::Polinomio &d) { return algebra::valuta(d, x) == 0; })) {
        return false;
    }
    const algebra::Razionale v =
        algebra::valuta(f.numeratore, x) / algebra::valuta(f.denominatore, x);
    return algebra::soddisfa(static_cast<esatto::Segno>(v.sign()), verso);
}

class Sistemi : public testing::TestWithParam<Esercizio> {};

TEST_P(Sistemi, GiveTheSetWorkedOutByHand) {
    const Esercizio &e = GetParam();
    const Risolto r = risolto(e.testo);
    ASSERT_FALSE(r.parti.empty());
    const sistema::Risoluzione s = intersezione(r);
    EXPECT_EQ(testoinsieme(s.insieme, false), e.insieme);
    // The union of the same sets, as the cases of an absolute value join.
    const sistema::Risoluzione u = sistema::unisci(insiemi(r));
    ASSERT_EQ(u.intersezione.size(), s.intersezione.size());

    // Each row, and the intersection, at a rational point of every stretch
    // and at every rational end.
    ASSERT_EQ(s.dentro.size(), r.parti.size());
    ASSERT_EQ(s.intersezione.size(), 2 * s.estremi.size() + 1);
    for (std::size_t posto = 0; posto < s.intersezione.size(); ++posto) {
        const bool estremo = posto % 2 == 1;
        if (estremo && !algebra::erazionale(s.estremi[posto / 2])) {
            continue;
        }
        const algebra::Razionale x =
            estremo ? algebra::frazione(s.estremi[posto / 2].p, s.estremi[posto / 2].d)
                    : puntodentro(s.estremi, posto / 2);
        bool tutte = true;
        bool una = false;
        for (std::size_t i = 0; i < r.parti.size(); ++i) {
            const bool v = vera(r.ridotte[i], r.sistema.parti[i].verso, x);
            EXPECT_EQ(s.dentro[i][posto], v) << "disequazione " << i + 1 << ", x = " << x;
            tutte = tutte && v;
            una = una || v;
        }
        EXPECT_EQ(s.intersezione[posto], tutte) << "x = " << x;
        EXPECT_EQ(u.intersezione[posto], una) << "unione, x = " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Esercizi, Sistemi, testing::ValuesIn(esercizi),
                         [](const testing::TestParamInfo<Esercizio> &info) {
                             return std::string(info.param.nome);
                         });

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

TEST(Sistemi, TheWorkingSolvesEachThenIntersects) {
    const Risolto r = risolto("-1 < x^2 - 3 <= 6");
    const sistema::Risoluzione s = intersezione(r);
    inordine(svolgimentosistema(r.sistema, r.parti, s, 71, true),
             {
                 "Svolgimento",
                 "La doppia disequazione −1 < x² − 3 ≤ 6 è il sistema delle sue due metà.",
                 "Prima disequazione:",
                 "−1 < x² − 3",
                 "S₁ = (−∞ ; −√2) ∪ (√2 ; +∞)",
                 "Seconda disequazione:",
                 "x² − 3 ≤ 6",
                 "S₂ = [−3 ; 3]",
                 "Le x comuni a S₁ e S₂:",
                 "                −3           −√2          √2            3",
                 "S₁  ══════════════════════════○            ○═════════════════════════",
                 "S₂               ●══════════════════════════════════════●",
                 "S   ─────────────●════════════○────────────○════════════●──────────── x",
                 "",
                 "Quindi la doppia disequazione è vera per −3 ≤ x < −√2 ∨ √2 < x ≤ 3.",
                 "",
                 "S = [−3 ; −√2) ∪ (√2 ; 3]",
             });
    // In ASCII, three inequalities and a fraction, its value left out, at 40
    // columns less the tab.
    const Risolto f = risolto("{x^2 >= 1; 1/x < 2; x < 3}");
    const std::vector<std::string> righe =
        svolgimentosistema(f.sistema, f.parti, intersezione(f), 31, false);
    inordine(righe, {
                        "Si risolve ogni disequazione",
                        "del sistema, poi si prendono le",
                        "x comuni a tutte le soluzioni.",
                        "Prima disequazione:",
                        "S1 = (-oo ; -1] U [1 ; +oo)",
                        "Seconda disequazione:",
                        "C.E.: x != 0.",
                        "frazione    -   #  +  0  -",
                        "S2 = (-oo ; 0) U (1/2 ; +oo)",
                        "Terza disequazione:",
                        "S3 = (-oo ; 3)",
                        "Le x comuni a S1, S2 e S3:",
                        "       -1   0  1/2  1   3",
                        "S1  ====*   |   |   *========",
                        "S2  ========o   o============",
                        "S3  ====================o",
                        "S   ====*---o---o---*===o---- x",
                        "",
                        "Quindi il sistema e' vero per x",
                        "<= -1 V 1 <= x < 3.",
                        "",
                        "S = (-oo ; -1] U [1 ; 3)",
                    });
    EXPECT_EQ(righe.back(), "S = (-oo ; -1] U [1 ; 3)");
}

} // namespace

} // namespace test_sistema
