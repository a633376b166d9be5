// Inequalities with absolute values from the textbook, their sets worked
// out by hand: the rule's forms with k positive, zero and negative, two and
// three absolute values, one in a fraction, one inside another. Each set is
// checked against the typed text evaluated exactly, |A| and all, at a
// rational point of every stretch and at every rational end of every case;
// the working line by line, in UTF-8 and in ASCII.
#include "assoluti.h"
#include "casiassoluti.h"
#include "espressione.h"
#include "linguaggio.h"
#include "puntodentro.h"
#include "svolgimentoassoluti.h"
#include "testiesatti.h"
#include "valutazione.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace test_assoluti {

namespace {

using algebra::Razionale;

// One row of the table: the text as typed, the set the solver must print for it, and the form the
// rewriting must choose. The form is checked apart from the set because different forms can give
// the same set, as MAI does for both "< 0" and "<= -2".
struct Esercizio {
    const char *nome;
    const char *testo;
    const char *insieme; // ASCII
    riscritture::Forma forma;
};

// GoogleTest prints a parameter through this operator, so a failing row shows its inequality
// rather than the raw bytes of the struct.
std::ostream &operator<<(std::ostream &out, const Esercizio &e) {
    return out << e.testo;
}

using F = riscritture::Forma;

// The sets can be checked by hand. For |x^2 - 4|/(x + 1) >= 0 the numerator is never negative, so
// the sign is that of x + 1: every x > -1 holds, x = -1 has no value, and to its left only x = -2
// holds, where the fraction is 0. The other zero, 2, already lies in (-1 ; +oo).
const Esercizio esercizi[] = {
    {"minore_di_k", "|x - 1| < 3", "S = (-2 ; 4)", F::DENTRO},
    {"minore_uguale_di_k", "|x - 1| <= 3", "S = [-2 ; 4]", F::DENTRO},
    {"maggiore_di_k", "|x - 1| > 3", "S = (-oo ; -2) U (4 ; +oo)", F::FUORI},
    {"maggiore_uguale_di_k", "|x - 1| >= 3", "S = (-oo ; -2] U [4 ; +oo)", F::FUORI},
    {"k_a_sinistra", "3 > |2x + 1|", "S = (-2 ; 1)", F::DENTRO},
    {"k_frazione", "|x| >= 3/2", "S = (-oo ; -3/2] U [3/2 ; +oo)", F::FUORI},
    {"k_valore_assoluto_di_un_numero", "|x| < |-3|", "S = (-3 ; 3)", F::DENTRO},
    {"minore_di_zero", "|x - 1| < 0", "S = {}", F::MAI},
    {"minore_uguale_di_zero", "|x - 1| <= 0", "S = {1}", F::ZERO},
    {"maggiore_di_zero", "|x - 1| > 0", "S = (-oo ; 1) U (1 ; +oo)", F::DIVERSO},
    {"maggiore_uguale_di_zero", "|x - 1| >= 0", "S = (-oo ; +oo)", F::SEMPRE},
    {"minore_di_negativo", "|x - 1| <= -2", "S = {}", F::MAI},
    {"maggiore_di_negativo", "|x^2 - 4| > -1", "S = (-oo ; +oo)", F::SEMPRE},
    {"maggiore_di_negativo_dove_esiste", "|1/x| > -1", "S = (-oo ; 0) U (0 ; +oo)", F::SEMPRE},
    {"quadrato_e_x_dall_altra_parte", "|x^2 - 4| >= 3x", "S = (-oo ; 1] U [4 ; +oo)", F::CASI},
    {"due_valori_assoluti", "|x - 1| + |x + 2| <= 5", "S = [-3 ; 2]", F::CASI},
    {"differenza_di_due", "|x| - |x - 2| > 1", "S = (3/2 ; +oo)", F::CASI},
    {"tre_valori_assoluti", "|x| + |x - 1| + |x - 2| < 4", "S = (-1/3 ; 7/3)", F::CASI},
    {"in_una_frazione", "|x^2 - 4|/(x + 1) >= 0", "S = {-2} U (-1 ; +oo)", F::CASI},
    {"al_denominatore", "1/|x| > 2", "S = (-1/2 ; 0) U (0 ; 1/2)", F::CASI},
    {"per_un_numero", "2|x| > x + 3", "S = (-oo ; -1) U (3 ; +oo)", F::CASI},
    {"dopo_un_meno", "x - |x - 3| < 1", "S = (-oo ; 2)", F::CASI},
    {"al_quadrato", "|x - 1|^2 - 4 < 0", "S = (-1 ; 3)", F::CASI},
    {"uno_dentro_l_altro", "||x| - 1| < 2", "S = (-3 ; 3)", F::CASI},
    {"uno_dentro_l_altro_fuori", "||x| - 2| >= 1", "S = (-oo ; -3] U [-1 ; 1] U [3 ; +oo)",
     F::CASI},
};

// The typed inequality at x, by the one evaluator of trees: false where it
// has no value.
bool vera(const linguaggio::Disequazione &d, const Razionale &x) {
    return riscritture::vale(d, x) == riscritture::Esito::VERA;
}

// Membership decided with exact comparisons, so a point that falls on an end is judged by whether
// that end is closed and not by rounding. An empty set contains no point.
bool nelinsieme(const std::vector<esatto::Intervallo> &insieme, const Razionale &x) {
    const algebra::Reale r = algebra::razionale(x);
    return std::any_of(insieme.begin(), insieme.end(), [&](const esatto::Intervallo &t) {
        // Positive when x is past the start, 0 when it is on it. An infinite end has no value to
        // compare, so it counts as passed.
        const int dopo = t.inizio.infinito ? 1 : algebra::confronta(r, t.inizio.valore);
        // The arguments are swapped with respect to the start, so that positive again means x is
        // on the inner side of the end.
        const int prima = t.fine.infinito ? 1 : algebra::confronta(t.fine.valore, r);
        // For (-2 ; 4) and x = -2, dopo is 0 and the start is open, so x is out; for [-2 ; 4] the
        // same 0 is accepted. Both ends must agree, so an interval whose two ends coincide holds
        // its point only if both are closed.
        return (dopo > 0 || (dopo == 0 && t.inizio.chiuso)) &&
               (prima > 0 || (prima == 0 && t.fine.chiuso));
    });
}

// A text that does not parse is recorded as a failure with the parser's message, and an empty
// inequality is returned so that the caller can go on. ADD_FAILURE is used because the fatal
// assertions need a function returning void.
linguaggio::Disequazione letta(const std::string &testo) {
    const linguaggio::Lettura l = linguaggio::leggidisequazione(testo);
    if (const auto *e = std::get_if<linguaggio::Errore>(&l)) {
        ADD_FAILURE() << testo << ": " << e->messaggio;
        return {};
    }
    return std::get<linguaggio::Disequazione>(l);
}

// As in letta, a refusal by the solver is recorded and a default value returned: what the caller
// checks afterwards then fails or passes on that value, and the first message is the one to read.
esercizi::Assoluti risolta(const linguaggio::Disequazione &d) {
    esercizi::RisoluzioneAssoluti r = esercizi::risolviassoluti(d);
    if (const auto *e = std::get_if<linguaggio::Errore>(&r)) {
        ADD_FAILURE() << e->messaggio;
        return {};
    }
    return std::get<esercizi::Assoluti>(r);
}

class Assoluti : public testing::TestWithParam<Esercizio> {};

TEST_P(Assoluti, GiveTheSetWorkedOutByHand) {
    const Esercizio &e = GetParam();
    const linguaggio::Disequazione d = letta(e.testo);
    // Fatal, since the rest of the test makes sense only for an inequality that the rewriting
    // recognises as having absolute values.
    ASSERT_TRUE(riscritture::conassoluti(d));
    const esercizi::Assoluti a = risolta(d);
    EXPECT_EQ(a.casi.forma, e.forma);
    EXPECT_EQ(testoinsieme(a.unione.unione.insieme, false), e.insieme);

    // Every end of every case and condition, and of the answer: a stretch
    // the answer left out or took in by mistake lies between two of them.
    std::vector<algebra::Reale> estremi = a.unione.unione.estremi;
    // The ends of the separate cases are needed besides those of the union: joining the cases can
    // hide an end, as 1 and -2 vanish inside [-3 ; 2] for |x - 1| + |x + 2| <= 5.
    for (const sistema::Risoluzione &r : a.unione.sistemi) {
        estremi.insert(estremi.end(), r.estremi.begin(), r.estremi.end());
    }
    for (const sistema::Risoluzione &r : a.condizioni) {
        estremi.insert(estremi.end(), r.estremi.begin(), r.estremi.end());
    }
    // puntodentro needs the roots in increasing order, and std::unique below removes only
    // neighbours that are equal.
    std::sort(estremi.begin(), estremi.end(), [](const algebra::Reale &x, const algebra::Reale &y) {
        return algebra::confronta(x, y) < 0;
    });
    // Cases share their ends, so the same root arrives several times. Left in, two equal roots
    // would make a stretch with nothing inside, and the strict comparisons in puntodentro would
    // fail.
    estremi.erase(std::unique(estremi.begin(), estremi.end(),
                              [](const algebra::Reale &x, const algebra::Reale &y) {
                                  return algebra::confronta(x, y) == 0;
                              }),
                  estremi.end());
    std::vector<Razionale> punti;
    // n ends cut the line into n + 1 stretches, hence <=. With ends -3, -2, 1 and 2 the three
    // inner stretches are tried at -5/2, -1/2 and 3/2, the two outer ones beyond -3 and 2. With no
    // ends at all, the single point 0 is tried.
    for (std::size_t k = 0; k <= estremi.size(); ++k) {
        punti.push_back(puntodentro(estremi, k));
        // The end itself is tried too, which tells a closed end from an open one. An irrational
        // end is passed over, because no Razionale can equal it.
        if (k < estremi.size() && algebra::erazionale(estremi[k])) {
            punti.push_back(algebra::frazione(estremi[k].p, estremi[k].d));
        }
    }
    for (const Razionale &x : punti) {
        EXPECT_EQ(nelinsieme(a.unione.unione.insieme, x), vera(d, x)) << "x = " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Esercizi, Assoluti, testing::ValuesIn(esercizi),
                         [](const testing::TestParamInfo<Esercizio> &info) {
                             return std::string(info.param.nome);
                         });

// The lines of `righe` that are in `attese`, in order, must be all of them.
void inordine(const std::vector<std::string> &righe, const std::vector<std::string> &attese) {
    // The whole working, kept only for the failure message.
    std::string tutte;
    for (const std::string &riga : righe) {
        tutte += riga + "\n";
    }
    auto da = righe.begin();
    for (const std::string &attesa : attese) {
        const auto trovata = std::find(da, righe.end(), attesa);
        // Fatal only for this helper: it stops at the first line missing, and the test that called
        // it carries on with its next statement.
        ASSERT_NE(trovata, righe.end()) << "manca, o fuori posto: " << attesa << "\nin:\n" << tutte;
        // The search resumes after the line just found, so order matters and a line expected twice
        // must occur twice. Lines in between that are not expected are skipped without complaint.
        da = trovata + 1;
    }
}

std::vector<std::string> svolgimento(const std::string &testo, bool unicode) {
    const linguaggio::Disequazione d = letta(testo);
    const esercizi::Assoluti a = risolta(d);
    esercizi::Segni segni;
    // The signs of the arguments are worked out only when the inequality splits into cases; for
    // the other forms an empty Segni is passed on.
    if (a.casi.forma == riscritture::Forma::CASI) {
        segni = std::get<esercizi::Segni>(esercizi::segniargomenti(a.casi.argomenti));
    }
    return svolgimentoassoluti(d, a, segni, 71, unicode);
}

TEST(Assoluti, TheRuleIsSaidThenTheSystemWorked) {
    inordine(svolgimento("|x - 1| >= 3", true),
             {
                 "Svolgimento",
                 "|x − 1| ≥ 3",
                 "Poiché 3 > 0, |x − 1| ≥ 3 equivale a x − 1 ≤ −3 ∨ x − 1 ≥ 3: si",
                 "risolvono le due disequazioni e si uniscono le soluzioni.",
                 "Prima disequazione:",
                 "x − 1 ≤ −3",
                 "S₁ = (−∞ ; −2]",
                 "Seconda disequazione:",
                 "x − 1 ≥ 3",
                 "S₂ = [4 ; +∞)",
                 "L'unione di S₁ e S₂, le x che stanno in almeno una:",
                 "                        −2                     4",
                 "S₁  ═════════════════════●                     │",
                 "S₂                       │                     ●═════════════════════",
                 "S   ═════════════════════●─────────────────────●═════════════════════ x",
                 "",
                 "S = (−∞ ; −2] ∪ [4 ; +∞)",
             });
    // A double inequality is worked as a system, so S is the intersection of S1 and S2, where the
    // form outside -k and k above takes their union.
    inordine(svolgimento("|x - 1| < 3", false),
             {
                 "Svolgimento",
                 "|x - 1| < 3",
                 "Poiche' 3 > 0, |x - 1| < 3 equivale a -3 < x - 1 < 3: il valore",
                 "assoluto e' minore di 3 quando l'argomento sta tra -3 e 3.",
                 "La doppia disequazione -3 < x - 1 < 3 e' il sistema delle sue due",
                 "S1 = (-2 ; +oo)",
                 "S2 = (-oo ; 4)",
                 "S = (-2 ; 4)",
             });
}

// By hand: for x >= 1 the sum is 2x + 1, so x <= 2; between -2 and 1 it is 3, so the whole stretch
// holds; for x < -2 it is -2x - 1, so x >= -3. The second case asks for x >= 1 and x < -2 together
// and is empty, so the union numbers only the other three and S₂ belongs to the third case.
TEST(Assoluti, EachCaseIsNamedSolvedAndJoined) {
    const std::vector<std::string> righe = svolgimento("|x - 1| + |x + 2| <= 5", true);
    inordine(righe, {
                        "Svolgimento",
                        "|x − 1| + |x + 2| ≤ 5",
                        "Si studia il segno dell'argomento di ogni valore assoluto:",
                        "x − 1 ≥ 0 per x ≥ 1",
                        "x + 2 ≥ 0 per x ≥ −2",
                        "                          −2                    1",
                        "x − 1           −          │         −          0         +",
                        "x + 2           −          0         +          │         +",
                        "Primo caso, per x ≥ 1: |x − 1| = x − 1, |x + 2| = x + 2",
                        "(x − 1) + (x + 2) ≤ 5",
                        "Le x comuni alle condizioni del caso, S₁ = [1 ; +∞), e alle soluzioni",
                        "della disequazione, S₂ = (−∞ ; 2]:",
                        "Quindi il primo caso è vero per 1 ≤ x ≤ 2.",
                        "Secondo caso: x − 1 ≥ 0 e x + 2 < 0 non hanno x comuni, il caso non dà",
                        "soluzioni.",
                        "Terzo caso, per −2 ≤ x < 1: |x − 1| = −(x − 1), |x + 2| = x + 2",
                        "−(x − 1) + (x + 2) ≤ 5",
                        "Quindi il terzo caso è vero per −2 ≤ x < 1.",
                        "Quarto caso, per x < −2: |x − 1| = −(x − 1), |x + 2| = −(x + 2)",
                        "−(x − 1) − (x + 2) ≤ 5",
                        "Quindi il quarto caso è vero per −3 ≤ x < −2.",
                        "La soluzione è l'unione delle soluzioni dei casi, S₁ del primo caso, S₂",
                        "del terzo caso, S₃ del quarto caso:",
                        "S   ─────────────●════════════●════════════●════════════●──────────── x",
                        "",
                        "S = [−3 ; 2]",
                    });
    // inordine accepts further lines after the last one it finds; this makes the answer the end of
    // the working.
    EXPECT_EQ(righe.back(), "S = [−3 ; 2]");
    inordine(svolgimento("|x - 1| + |x + 2| <= 5", false),
             {
                 "x - 1 >= 0 per x >= 1",
                 "x - 1           -          |         -          0         +",
                 "Primo caso, per x >= 1: |x - 1| = x - 1, |x + 2| = x + 2",
                 "Secondo caso: x - 1 >= 0 e x + 2 < 0 non hanno x comuni, il caso non",
                 "Quarto caso, per x < -2: |x - 1| = -(x - 1), |x + 2| = -(x + 2)",
                 "S   -------------*============*============*============*------------ x",
                 "S = [-3 ; 2]",
             });
}

// A nested absolute value: the inner one replaced first, then the outer's
// argument, so rewritten, studied for its sign.
TEST(Assoluti, TheInnerIsReplacedFirst) {
    // The rewriting is called without the solver, to see the systems themselves before anything is
    // solved.
    const riscritture::LetturaCasi l = riscritture::casiassoluti(letta("||x| - 1| < 2"));
    const auto &c = std::get<riscritture::Casi>(l);
    ASSERT_EQ(c.sistemi.size(), 4U);
    // One row for each system: the condition on the inner argument, the one on the outer argument,
    // then the inequality without bars. Where x < 0 the inner |x| becomes -x, so the outer
    // argument |x| - 1 reads -x - 1. The outer sign changes fastest, and the non-negative choice
    // comes first.
    const char *const attesi[4][3] = {
        {"x >= 0", "x - 1 >= 0", "(x - 1) < 2"},
        {"x >= 0", "x - 1 < 0", "-(x - 1) < 2"},
        {"x < 0", "-x - 1 >= 0", "(-x - 1) < 2"},
        {"x < 0", "-x - 1 < 0", "-(-x - 1) < 2"},
    };
    for (std::size_t s = 0; s < 4; ++s) {
        // Checked before the indexing below, which would otherwise read past the end of a shorter
        // system.
        ASSERT_EQ(c.sistemi[s].size(), 3U);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(scrittura::testodisequazione(c.sistemi[s][i], false), attesi[s][i]) << s;
        }
    }
}

TEST(Assoluti, FiveAreRefusedAtTheFifth) {
    const linguaggio::Disequazione d = letta("|x| + |x - 1| + |x - 2| + |x - 3| + |x - 4| > 0");
    const esercizi::RisoluzioneAssoluti r = esercizi::risolviassoluti(d);
    const auto *e = std::get_if<linguaggio::Errore>(&r);
    ASSERT_NE(e, nullptr);
    // The column counts from 0 and points at the opening bar of the fifth absolute value: "|x| + "
    // takes 6 characters and the next three terms, each with its " + ", take 10, so 6 + 30 = 36.
    EXPECT_EQ(e->colonna, 36U);
    EXPECT_EQ(e->messaggio, "più di 4 valori assoluti con l'incognita: troppi casi");
}

} // namespace

} // namespace test_assoluti
