// --verifica: answers in every form a class writes them, right ones read
// back to the very set the solver gives, wrong ones of each kind with their
// verdict line by line, and the point each verdict names checked by
// evaluating the typed exercise exactly: it lies where the two sets differ.
#include "comandi.h"
#include "confrontoinsiemi.h"
#include "espressione.h"
#include "letturarisposta.h"
#include "testiesatti.h"
#include "valutazione.h"
#include "verdetto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace test_verifica {

namespace {

using esercizi::Risolto;

using algebra::Razionale;
using algebra::Reale;

// The whole check of one answer, as the program does it.
struct Verifica {
    // The typed exercise in parsed form (letto) and its solved set (insieme). The wrong-answer
    // test evaluates letto at the named point, so it does not rest on insieme alone.
    Risolto esercizio;
    // passo tells which part of the answer counts: the inequalities in disequazioni when it is
    // set, otherwise the pieces in tratti.
    linguaggio::Risposta risposta;
    std::vector<esatto::Intervallo> insieme; // the answer's
    // inpiu holds what only the answer has, mancano what only the exercise's set has. punto is
    // empty when the two sets are equal.
    confrontoinsiemi::Confronto confronto;
    std::vector<std::string> righe; // UTF-8
};

// Failures are recorded with EXPECT and ADD_FAILURE, because the ASSERT macros need a function
// that returns void. An unreadable answer therefore comes back with righe empty and no point, and
// callers must check both before they read them.
Verifica verifica(const std::string &esercizio, const std::string &risposta) {
    Verifica v;
    EXPECT_TRUE(risolvi(esercizio, v.esercizio)) << esercizio;
    const linguaggio::LetturaRisposta lettura = linguaggio::leggirisposta(risposta);
    if (const auto *errore = std::get_if<linguaggio::Errore>(&lettura)) {
        ADD_FAILURE() << risposta << ": " << errore->messaggio << " at " << errore->colonna;
        return v;
    }
    v.risposta = std::get<linguaggio::Risposta>(lettura);
    // An answer such as "x^2 - 2x - 3 > 0" is not a set but another inequality, so it is solved
    // like an exercise and judged by its solutions. "2x > 6" becomes x > 3, which against x(x − 2)
    // > 3 lacks (−∞ ; −1).
    if (v.risposta.passo) {
        Risolto passo;
        EXPECT_TRUE(risolviletto(risposta, v.risposta.disequazioni, passo)) << risposta;
        v.insieme = passo.insieme;
    } else {
        // Pieces are collected as typed, in any order and possibly overlapping. unione then turns
        // them into one set, so that "[0 ; 1] ∪ (1/2 ; +∞) ∪ {0}" compares equal to x ≥ 0.
        std::vector<esatto::Intervallo> pezzi;
        for (const linguaggio::Tratto &t : v.risposta.tratti) {
            pezzi.push_back({{t.inizio.infinito, t.inizio.valore, t.inizio.chiuso},
                             {t.fine.infinito, t.fine.valore, t.fine.chiuso}});
        }
        v.insieme = confrontoinsiemi::unione(pezzi);
    }
    // The order of the arguments matters: the exercise's set first, the answer's second. Swapped,
    // what is missing would be reported as too much. For x(x − 2) > 3 answered with x > 4 on the
    // right, (3 ; 4] must come out in mancano.
    v.confronto = confrontoinsiemi::confronta(v.esercizio.insieme, v.insieme);
    v.righe = scrittura::righeverdetto(
        {v.esercizio.letto, v.esercizio.insieme, v.risposta, v.confronto}, true);
    return v;
}

// An exercise and an answer that is right for it. No expected text is stored, because the test
// builds the verdict from the solver's own set.
struct Giusta {
    const char *esercizio;
    const char *risposta;
};

// Each form once at least: brackets both ways, ; and , between the ends,
// every union, inequalities in x, words and signs, every kind of number.
const Giusta giuste[] = {
    {"x(x − 2) > 3", "(−∞ ; −1) ∪ (3 ; +∞)"},
    {"x(x − 2) > 3", "]−∞ ; −1[ ∪ ]3 ; +∞["},
    {"x(x − 2) > 3", "(-oo, -1) U (3, +oo)"},
    {"x(x − 2) > 3", "(-infinito ; -1) oppure (3 ; infinito)"},
    {"x(x − 2) > 3", "x < −1 ∨ x > 3"},
    {"x(x − 2) > 3", "x < −1 o x > 3"},
    {"x(x − 2) > 3", "x > 3 oppure x < -1"},
    {"x(x − 2) > 3", "x<-1 U x>3"},
    {"x(x − 2) > 3", "x^2 - 2x - 3 > 0"},
    {"x(x − 2) > 3", "S = (−∞ ; −1) ∪ (3 ; +∞)"},
    {"x(x − 2) < 3", "−1 < x < 3"},
    {"x(x − 2) < 3", "3 > x > -1"},
    {"x(x − 2) < 3", "x ∈ (−1 ; 3)"},
    {"x(x − 2) <= 3", "[−1 ; 3]"},
    {"x(x − 2) <= 3", "-1 ≤ x <= 3"},
    {"x(x − 2) <= 3", "−1 =< x =< 3"},
    {"(x + 1)/(x - 3) <= 0", "[−1 ; 3)"},
    {"(x + 1)/(x - 3) <= 0", "−1 ≤ x < 3"},
    {"(x − 2)² > 0", "x ≠ 2"},
    {"(x − 2)² > 0", "x != 2"},
    {"(x − 2)² > 0", "ℝ − {2}"},
    {"(x − 2)² > 0", "R \\ {2}"},
    {"(x − 2)² > 0", "∀x ≠ 2"},
    {"(x − 2)² > 0", "(-oo ; 2) U (2 ; +oo)"},
    {"(x − 1)² <= 0", "x = 1"},
    {"(x − 1)² <= 0", "{1}"},
    {"x² + 1 > 0", "ℝ"},
    {"x² + 1 > 0", "R"},
    {"x² + 1 > 0", "per ogni x"},
    {"x² + 1 > 0", "∀x ∈ ℝ"},
    {"x² + 1 > 0", "x ∈ R"},
    {"x² + 1 > 0", "(−∞ ; +∞)"},
    {"x² + 1 < 0", "∅"},
    {"x² + 1 < 0", "{}"},
    {"x² + 1 < 0", "impossibile"},
    {"x² + 1 < 0", "nessuna soluzione"},
    {"x² + 1 < 0", "nessun x"},
    {"x² + 1 < 0", "S = ∅"},
    {"2x > 3", "x > 3/2"},
    {"2x > 3", "x > 1,5"},
    {"2x > 3", "x > 1.5"},
    {"2x > 3", "(1,5 ; +∞)"},
    {"2x > 3", "(6/4 ; +oo)"},
    {"4x - 3 < 1 + x; x > 0", "(0 ; 1,3 + 1/30)"},
    {"(x - 1)(x - 4) <= 0", "[1,4]"},
    {"(x - 1)(x - 4) <= 0", "[1 , 4]"},
    {"x² < 2", "(−√2 ; √2)"},
    {"x² < 2", "(-sqrt(2) ; sqrt(2))"},
    {"x² < 2", "−√2 < x < √2"},
    {"x² < 8", "(−2√2 ; 2√2)"},
    {"x² < 8", "(−√8 ; 2*sqrt(2))"},
    {"4x^2 - 3x - 6 < 0", "((3 − √105)/8 ; (3 + √105)/8)"},
    {"4x^2 - 3x - 6 < 0", "(−(√105 − 3)/8 ; 3/8 + √105/8)"},
    {"2x² − 4x + 1 >= 0", "x ≤ 1 − √2/2 ∨ x ≥ (2 + √2)/2"},
    {"x³ > 2", "(∛2 ; +∞)"},
    {"x³ > 2", "x > 2^(1/3)"},
    {"x³ > 2", "x > cbrt(2)"},
    {"x³ + 24 < 0", "x < −2∛3"},
    {"2x³ < 1", "x < ∛4/2"},
    // A power's bracket is its exponent alone: what follows works on the power.
    {"x^3 < 1/2", "x < 4^(1/3)/2"},
    {"x^3 < 16", "x < 2^(1/3)·2"},
    {"x⁴ > 5", "x < −∜5 o x > ∜5"},
    {"x^5 < 3", "x < ⁵√3"},
    {"x^2 - 4 > 0; x - 1 < 0", "x < -2"},
    {"-1 < x^2 - 3 <= 6", "[-3 ; -√2) ∪ (√2 ; 3]"},
    {"x >= 0", "[0 ; 1] ∪ (1/2 ; +∞) ∪ {0}"}, // pieces that overlap
};

// Exercises whose set the program writes with every kind of end: its own
// answer, UTF-8 and ASCII, is read back as right.
const char *const esercizi[] = {
    "x(x − 2) > 3",       "x^2 - 2 <= 0",       "(x - 1)/(x + 2) >= 0",   "x^2 + 1 > 0",
    "x^2 + 1 < 0",        "(x - 3)^2 <= 0",     "(x - 3)^2 > 0",          "x^3 - 2 > 0",
    "x^4 - 9 > 0",        "x^6 - 5x^3 + 6 < 0", "x^5 + 3 >= 0",           "3x^2 - 5x - 1 < 0",
    "x^2 - 4 > 0; x < 1", "-1 < x^2 - 3 <= 6",  "(x^2 - 5)/(x - 1) <= 0", "2x^8 <= 5",
};

TEST(Verifica, RightAnswersInEveryFormAreRight) {
    for (const Giusta &g : giuste) {
        SCOPED_TRACE(std::string(g.esercizio) + " => " + g.risposta);
        const Verifica v = verifica(g.esercizio, g.risposta);
        // No point means that no difference was found. The two lists are checked as well, so that
        // a difference without a point would also fail.
        EXPECT_FALSE(v.confronto.punto);
        EXPECT_TRUE(v.confronto.inpiu.empty());
        EXPECT_TRUE(v.confronto.mancano.empty());
        // Must stop the test here: righe is empty when the answer could not be read, and the next
        // line takes its first element.
        ASSERT_EQ(v.righe.size(), 1U);
        // The verdict repeats the set as the program writes it, not as it was typed: for 2x > 3,
        // "x > 1,5" and "(6/4 ; +oo)" must give the same line.
        EXPECT_EQ(v.righe[0], "Giusto. " + testoinsieme(v.esercizio.insieme, true));
    }
}

// A round trip: solve, write the set, read it back as an answer and compare. It fails if the
// writer produces a form that the reader does not take, or takes with another meaning.
TEST(Verifica, TheProgramsOwnAnswerReadsBackAsRight) {
    for (const char *esercizio : esercizi) {
        Risolto r;
        ASSERT_TRUE(risolvi(esercizio, r)) << esercizio;
        // Both spellings go through the reader, with the Unicode signs and with ASCII such as oo,
        // U and sqrt.
        for (const bool unicode : {true, false}) {
            const std::string risposta = testoinsieme(r.insieme, unicode);
            SCOPED_TRACE(std::string(esercizio) + " => " + risposta);
            ASSERT_EQ(risposta.find("lf"), std::string::npos); // no α: it cannot be typed
            const Verifica v = verifica(esercizio, risposta);
            EXPECT_FALSE(v.confronto.punto);
            // The expected verdict is in UTF-8 in both passes, even when the answer was given in
            // ASCII.
            EXPECT_EQ(v.righe,
                      std::vector<std::string>{"Giusto. " + testoinsieme(r.insieme, true)});
        }
    }
}

// A wrong answer with its whole verdict. righe is compared entire and in order, so an extra,
// absent or moved line fails; tipo only labels the trace.
struct Sbagliata {
    const char *tipo;
    const char *esercizio;
    const char *risposta;
    std::vector<std::string> righe;
};

// The lines come in a fixed order: "Sbagliato.", then "in più" if the answer has too much, then
// "mancano" if it has too little, and last the reason. The reason is a rational point where one is
// simple enough to show, else an end of a set. In (−7/2 ; −3) there is no integer and no half, so
// the point is −10/3. A typed end is quoted as it was written (−1,41), while the set lines give it
// as a fraction (−141/100).
const Sbagliata sbagliate[] = {
    {"an end moved",
     "x(x − 2) > 3",
     "x < −1 ∨ x > 4",
     {"Sbagliato.", "mancano: (3 ; 4]",
      "per x = 4: 4·(4 − 2) > 3 è vero, ma la tua risposta non "
      "comprende x = 4"}},
    {"an end closed that should be open",
     "x(x − 2) > 3",
     "(−∞ ; −1) ∪ [3 ; +∞)",
     {"Sbagliato.", "in più: {3}",
      "per x = 3: 3·(3 − 2) > 3 è falso, ma la tua risposta comprende x = 3"}},
    {"an end open that should be closed",
     "x(x − 2) <= 3",
     "(−1 ; 3]",
     {"Sbagliato.", "mancano: {−1}",
      "per x = −1: (−1)·(−1 − 2) ≤ 3 è vero, ma la tua risposta non comprende x = −1"}},
    {"a piece missing",
     "x(x − 2) > 3",
     "x > 3",
     {"Sbagliato.", "mancano: (−∞ ; −1)",
      "per x = −2: (−2)·(−2 − 2) > 3 è vero, ma la tua risposta non comprende x = −2"}},
    {"a piece too many",
     "x(x − 2) < 3",
     "(−1 ; 3) ∪ {5}",
     {"Sbagliato.", "in più: {5}",
      "per x = 5: 5·(5 − 2) < 3 è falso, ma la tua risposta comprende x = 5"}},
    {"the complement",
     "x(x − 2) > 3",
     "[−1 ; 3]",
     {"Sbagliato.", "in più: [−1 ; 3]", "mancano: (−∞ ; −1) ∪ (3 ; +∞)",
      "per x = 0: 0·(0 − 2) > 3 è falso, ma la tua risposta comprende x = 0"}},
    {"a fraction point",
     "3x > 1",
     "x > 1/2",
     {"Sbagliato.", "mancano: (1/3 ; 1/2]",
      "per x = 1/2: 3·(1/2) > 1 è vero, ma la tua risposta non comprende x = 1/2"}},
    {"a fraction inside",
     "6x^2 - 5x + 1 < 0",
     "(1/3 ; 1/2]",
     {"Sbagliato.", "in più: {1/2}",
      "per x = 1/2: 6·(1/2)² − 5·(1/2) + 1 < 0 è falso, ma la tua risposta comprende x = 1/2"}},
    {"the simplest fraction between two",
     "x > 2/5",
     "x > 3/7",
     {"Sbagliato.", "mancano: (2/5 ; 3/7]",
      "per x = 3/7: 3/7 > 2/5 è vero, ma la tua risposta non comprende x = 3/7"}},
    {"a decimal for an irrational end",
     "x² < 2",
     "(−1,41 ; 1,41)",
     {"Sbagliato.", "mancano: (−√2 ; −141/100] ∪ [141/100 ; √2)",
      "l'estremo −√2 ≈ −1.41421 non è −1,41"}},
    {"a decimal for a cube root",
     "x³ > 2",
     "x > 1.26",
     {"Sbagliato.", "mancano: (∛2 ; 63/50]", "l'estremo ∛2 ≈ 1.25992 non è 1.26"}},
    {"an irrational end closed",
     "x² < 2",
     "(−√2 ; √2]",
     {"Sbagliato.", "in più: {√2}", "x = √2 non è una soluzione, ma la tua risposta lo comprende"}},
    {"an irrational end with an integer between",
     "x² < 2",
     "(−1 ; 1)",
     {"Sbagliato.", "mancano: (−√2 ; −1] ∪ [1 ; √2)",
      "per x = −1: (−1)² < 2 è vero, ma la tua risposta non comprende x = −1"}},
    {"where the exercise has no value",
     "1/x > 0",
     "x ≥ 0",
     {"Sbagliato.", "in più: {0}",
      "per x = 0: 1/0 > 0 non ha valore (il denominatore x vale 0), ma la tua risposta "
      "comprende x = 0"}},
    // A radical at the point decided exactly, its value irrational.
    {"a radical true where its value is irrational",
     "√(x + 3) > x − 3",
     "(0 ; 6)",
     {"Sbagliato.", "mancano: [−3 ; 0]",
      "per x = 0: √(0 + 3) > 0 − 3 è vero, ma la tua risposta non comprende x = 0"}},
    {"a radicand below 0",
     "√(x + 3) > x − 3",
     "(−7/2 ; 6)",
     {"Sbagliato.", "in più: (−7/2 ; −3)",
      "per x = −10/3: √((−10/3) + 3) > −10/3 − 3 non ha valore (il radicando x + 3 vale "
      "−1/3: la radice quadrata non esiste), ma la tua risposta comprende x = −10/3"}},
    {"a cube root of a negative number has a value",
     "∛(x − 2) > 1",
     "x > 0",
     {"Sbagliato.", "in più: (0 ; 3]",
      "per x = 1: ∛(1 − 2) > 1 è falso, ma la tua risposta comprende x = 1"}},
    {"0 to the 0",
     "(x − 1)^0 > 0",
     "R",
     {"Sbagliato.", "in più: {1}",
      "per x = 1: (1 − 1)⁰ > 0 non ha valore (la base x − 1 vale 0, e 0⁰ non ha valore), ma la "
      "tua risposta comprende x = 1"}},
    {"a system",
     "x^2 - 4 > 0; x - 1 < 0",
     "x < 1",
     {"Sbagliato.", "in più: [−2 ; 1)",
      "per x = 0: 0² − 4 > 0 è falso, ma la tua risposta comprende x = 0"}},
    {"a system's point true in all",
     "x^2 - 4 > 0; x - 1 < 0",
     "x < -3",
     {"Sbagliato.", "mancano: [−3 ; −2)",
      "per x = −3: (−3)² − 4 > 0 e −3 − 1 < 0 sono veri, ma la tua risposta non comprende x = "
      "−3"}},
    {"a double inequality",
     "-1 < x^2 - 3 <= 6",
     "[-3 ; -1) U (1 ; 3]",
     {"Sbagliato.", "in più: [−√2 ; −1) ∪ (1 ; √2]", "l'estremo −√2 ≈ −1.41421 non è -1"}},
    {"the empty set for a point",
     "(x - 2)^2 <= 0",
     "impossibile",
     {"Sbagliato.", "mancano: {2}",
      "per x = 2: (2 − 2)² ≤ 0 è vero, ma la tua risposta non comprende x = 2"}},
    {"a step wrong",
     "x(x − 2) > 3",
     "2x > 6",
     {"Sbagliato.", "mancano: (−∞ ; −1)",
      "per x = −2: (−2)·(−2 − 2) > 3 è vero, ma 2·(−2) > 6 è falso"}},
    {"a step with the relation turned",
     "x² - 4 > 0",
     "x² < 4",
     {"Sbagliato.", "in più: (−2 ; 2)", "mancano: (−∞ ; −2) ∪ (2 ; +∞)",
      "per x = 0: 0² − 4 > 0 è falso, ma 0² < 4 è vero"}},
};

// The exercise's truth at x: every inequality of the line holds there.
bool vera(const linguaggio::Sistema &s, const Razionale &x) {
    // Only VERA counts. An inequality without a value at x, such as 1/x > 0 at 0, makes the whole
    // line not true, just as a false one does: such an x is no solution.
    return std::all_of(s.parti.begin(), s.parti.end(), [&x](const linguaggio::Disequazione &d) {
        return riscritture::vale(d, x) == riscritture::Esito::VERA;
    });
}

// Tells whether x is a finite end of some piece, open or closed alike. Membership is a separate
// question: √2 is an end of (−√2 ; √2) without belonging to it.
bool estremodi(const std::vector<esatto::Intervallo> &insieme, const Reale &x) {
    for (const esatto::Intervallo &t : insieme) {
        for (const esatto::Estremo *e : {&t.inizio, &t.fine}) {
            // Infinite ends are passed over before their valore is looked at. The comparison is
            // between Reale values, not their decimal approximations, so −√2 and −141/100 stay
            // distinct.
            if (!e->infinito && algebra::confronta(e->valore, x) == 0) {
                return true;
            }
        }
    }
    return false;
}

// Checks the text of each verdict, then the point behind it by a second route. What is checked
// depends on the kind of point: a rational one is put into the typed exercise, while an end is
// tested against the two sets.
TEST(Verifica, WrongAnswersOfEachKindNameAPointWhereTheSetsDiffer) {
    for (const Sbagliata &s : sbagliate) {
        SCOPED_TRACE(std::string(s.tipo) + ": " + s.esercizio + " => " + s.risposta);
        const Verifica v = verifica(s.esercizio, s.risposta);
        EXPECT_EQ(v.righe, s.righe);
        // Must stop the test when there is no point, since the next line dereferences it.
        ASSERT_TRUE(v.confronto.punto);
        const confrontoinsiemi::Punto &p = *v.confronto.punto;
        if (p.tipo != confrontoinsiemi::Punto::ESTREMO) {
            // The typed exercise evaluated at the point, against the answer.
            const bool nellarisposta =
                confrontoinsiemi::appartiene(v.insieme, algebra::razionale(p.x));
            // Exactly one of the two may hold: the exercise is true at x, or the answer contains
            // x. For x(x − 2) > 3 answered with [3 ; +∞) on the right, x = 3 gives 3 > 3, false,
            // yet the answer contains it.
            EXPECT_NE(vera(v.esercizio.letto, p.x), nellarisposta);
            EXPECT_EQ(p.nellarisposta, nellarisposta);
            // INTERO is used exactly when the point is whole: x = 4 has denominator 1, while −10/3
            // has 3 and must carry another kind.
            EXPECT_EQ(p.tipo == confrontoinsiemi::Punto::INTERO, denominator(p.x) == 1);
        } else if (p.conaltro) {
            // Here the verdict sets a true end beside a typed one. For x² < 2 answered with (−1,41
            // ; 1,41), estremo is −√2 and altro is −1,41. The true end must be irrational and an
            // end of the exercise's set but not of the answer's, or the sentence "l'estremo … non
            // è …" would be false.
            EXPECT_FALSE(algebra::erazionale(p.estremo));
            EXPECT_TRUE(estremodi(v.esercizio.insieme, p.estremo));
            EXPECT_TRUE(estremodi(v.insieme, p.altro));
            EXPECT_FALSE(estremodi(v.insieme, p.estremo));
        } else {
            // With no second end to show, the end itself must belong to just one of the sets. (−√2
            // ; √2] for x² < 2 differs from the solution only by √2, which the answer contains.
            EXPECT_NE(confrontoinsiemi::appartiene(v.esercizio.insieme, p.estremo),
                      confrontoinsiemi::appartiene(v.insieme, p.estremo));
        }
    }
}

// An answer the reader must refuse, with the place and the wording of the error.
struct Illeggibile {
    const char *risposta;
    // Counted from 0 in characters, not in UTF-8 bytes: "(−1 ; 3" has 7 characters, though its
    // minus sign takes three bytes, and the missing bracket is reported at 7, just past the end.
    std::size_t colonna;
    const char *messaggio;
};

// The column points at what is at fault: in "1 < x > 3" it is 6, the second sign, and in "(√2 + √3
// ; 4)" it is 4, the plus. An interval wrong as a whole, such as "(3 ; −1)", is reported at its
// opening bracket, column 0.
const Illeggibile illeggibili[] = {
    {"(−1 ; 3", 7, "manca la parentesi che chiude l'intervallo"},
    {"(3 ; −1)", 0, "estremi in ordine inverso: prima va il più piccolo"},
    {"(2 ; 2)", 0, "intervallo senza punti: un punto solo si scrive {2}"},
    {"(+∞ ; 3)", 1, "all'inizio di un intervallo va −∞"},
    {"x > 3 e x < 5", 6, "parola non prevista 'e'"},
    {"x >> 3", 2, "verso non valido '>>'"},
    {"(√(−2) ; 3)", 1, "radice di indice pari di un numero negativo"},
    {"(√2 + √3 ; 4)", 4,
     "forma di numero non prevista: si scrivono frazioni, decimali, radici "
     "come √2, 3√2/2, (1 − √5)/2, ∛2 o 2^(1/3)"},
    {"per x", 0, "'per' da solo: si scrive \"per ogni x\", \"nessuna soluzione\" o \"nessun x\""},
    {"S = ", 4, "manca la risposta"},
    {"1 < x > 3", 6, "versi opposti: in una doppia disuguaglianza vanno nello stesso senso"},
    {"(1 ; 2) ∪", 9, "manca un numero"},
};

TEST(Verifica, AnUnreadableAnswerIsRefusedWithItsColumn) {
    for (const Illeggibile &i : illeggibili) {
        SCOPED_TRACE(i.risposta);
        const linguaggio::LetturaRisposta lettura = linguaggio::leggirisposta(i.risposta);
        const auto *errore = std::get_if<linguaggio::Errore>(&lettura);
        // get_if gives null when the answer was read without error. The test must end there,
        // before errore is dereferenced.
        ASSERT_NE(errore, nullptr);
        EXPECT_EQ(errore->colonna, i.colonna);
        EXPECT_EQ(errore->messaggio, i.messaggio);
    }
}

// The simplest rational of (a, b) by brute force: the smallest denominator
// with a numerator inside, the one nearest 0.
Razionale aforza(const Reale &a, const Reale &b) {
    // The loop has no upper limit and ends only when a fraction lies strictly between the ends, so
    // callers must pass a < b; with equal or reversed ends it would not return. For (1/3 ; 1/2),
    // denominators 1 to 4 give nothing inside and 5 gives 2/5.
    for (long q = 1;; ++q) {
        // The range of numerators comes from doubles, so it is widened by one on each side to
        // absorb rounding. It only has to be wide enough: the comparisons below decide which
        // fractions are really inside.
        const long da =
            static_cast<long>(std::floor(algebra::approssima(a) * static_cast<double>(q))) - 1;
        const long a_ =
            static_cast<long>(std::ceil(algebra::approssima(b) * static_cast<double>(q))) + 1;
        bool trovato = false;
        Razionale migliore;
        for (long p = da; p <= a_; ++p) {
            const Razionale x(p, q);
            // Both comparisons are strict and made on Reale values, so the ends themselves are
            // excluded even where a double could not tell them from the candidate. In (1/3 ; 1/2),
            // the candidate 2/4 is refused because it equals the end.
            if (algebra::confronta(a, algebra::razionale(x)) < 0 &&
                algebra::confronta(algebra::razionale(x), b) < 0 &&
                (!trovato || abs(x) < abs(migliore))) {
                // Keeps the candidate nearest 0 for this denominator. No tie between p/q and −p/q
                // can matter: if both were inside, 0 would be too, and it already wins at q = 1.
                migliore = x;
                trovato = true;
            }
        }
        // Returning only after all numerators of this q have been tried gives the nearest to 0,
        // and returning at the first q that has one gives the smallest denominator.
        if (trovato) {
            return migliore;
        }
    }
}

// Compares semplice with the brute-force search on bounded stretches, then checks by hand the
// stretches with an open side, which aforza cannot take.
TEST(Verifica, TheSimplestPointOfAStretchIsFoundExactly) {
    // The four arguments stand for (a + b√c)/d: this is √2, the next is −√2, and (3, −1, 105, 8)
    // below is (3 − √105)/8, about −0.906.
    const Reale radice2 = algebra::irrazionale(0, 1, 2, 1);
    const Reale meno = algebra::irrazionale(0, -1, 2, 1);
    // Every pair must be in increasing order, or aforza would not end. The rows include narrow
    // stretches beside an irrational end, such as (141/100 ; √2), whose simplest point is 24/17,
    // stretches below 0, and one across 0, where the answer is 0.
    const std::vector<std::pair<Reale, Reale>> tratti = {
        {algebra::razionale(Razionale(1, 3)), algebra::razionale(Razionale(1, 2))},
        {algebra::razionale(Razionale(141, 100)), radice2},
        {radice2, algebra::razionale(Razionale(3, 2))},
        {radice2, algebra::razionale(Razionale(1415, 1000))},
        {algebra::razionale(Razionale(-3, 2)), meno},
        {algebra::irrazionale(3, -1, 105, 8), algebra::razionale(Razionale(-3, 5))},
        {algebra::razionale(Razionale(-1, 7)), algebra::razionale(Razionale(-1, 8) * -1)},
        {algebra::razionale(Razionale(5, 2)), algebra::razionale(Razionale(7, 2))},
    };
    for (const auto &[a, b] : tratti) {
        SCOPED_TRACE(testoreale(a, true) + " ; " + testoreale(b, true));
        EXPECT_EQ(confrontoinsiemi::semplice(&a, &b), aforza(a, b));
    }
    const Reale due = algebra::razionale(2);
    const Reale menomezzo = algebra::razionale(Razionale(-1, 2));
    // A null pointer means that the stretch has no end on that side. With neither end the simplest
    // point is 0.
    EXPECT_EQ(confrontoinsiemi::semplice(nullptr, nullptr), 0);
    // The end is excluded: above 2 the point is 3, not 2, while above √2 it is 2. On the negative
    // side it is again the integer nearest 0, −1 below −1/2 and −2 below −√2.
    EXPECT_EQ(confrontoinsiemi::semplice(&due, nullptr), 3);
    EXPECT_EQ(confrontoinsiemi::semplice(&radice2, nullptr), 2);
    EXPECT_EQ(confrontoinsiemi::semplice(nullptr, &menomezzo), -1);
    EXPECT_EQ(confrontoinsiemi::semplice(nullptr, &meno), -2);
}

// An exercise, the value put in place of x, the text that must result and the truth at that value.
struct Sostituzione {
    const char *esercizio;
    Razionale x;
    const char *testo;
    riscritture::Esito esito;
};

TEST(Verifica, TheExerciseIsWrittenAndEvaluatedAtAPoint) {
    // Brackets go round a negative number or a fraction where it is multiplied, divided or raised
    // to a power, as in (−1)² and (1/2)/3, but not where it opens a sum, as in −1/2 − 2. The fifth
    // row meets its bound exactly: 2·(1/2) + (1/2)/3 = 1 + 1/6 = 7/6, so ≥ holds only if nothing
    // is rounded.
    const Sostituzione sostituzioni[] = {
        {"x(x − 2) > 3", 3, "3·(3 − 2) > 3", riscritture::Esito::FALSA},
        {"x(x − 2) > 3", Razionale(-1, 2), "(−1/2)·(−1/2 − 2) > 3", riscritture::Esito::FALSA},
        {"x^2 - 2x > 0", -1, "(−1)² − 2·(−1) > 0", riscritture::Esito::VERA},
        {"1/x > 0", 0, "1/0 > 0", riscritture::Esito::SENZAVALORE},
        {"2x + x/3 >= 7/6", Razionale(1, 2), "2·(1/2) + (1/2)/3 ≥ 7/6", riscritture::Esito::VERA},
        {"-x + 1,5 < 2x", Razionale(1, 2), "−(1/2) + 1,5 < 2·(1/2)", riscritture::Esito::FALSA},
        {"(x + 1)(x - 1) <= 0", 1, "(1 + 1)·(1 − 1) ≤ 0", riscritture::Esito::VERA},
    };
    for (const Sostituzione &s : sostituzioni) {
        SCOPED_TRACE(s.esercizio);
        const linguaggio::Lettura lettura = linguaggio::leggidisequazione(s.esercizio);
        // std::get throws if the exercise was not read, which fails the test; every row must
        // therefore be a single valid inequality.
        const auto &d = std::get<linguaggio::Disequazione>(lettura);
        // The text and the truth are checked apart: conx puts the number in place of x for
        // writing, while vale works from the original inequality and the number. At x = 0, 1/x > 0
        // is still written, as "1/0 > 0", but its outcome is SENZAVALORE and not FALSA.
        EXPECT_EQ(scrittura::testodisequazione(riscritture::conx(d, s.x), true), s.testo);
        EXPECT_EQ(riscritture::vale(d, s.x), s.esito);
    }
}

// Checks unione by itself, without an exercise: the pieces read from each answer must come out
// sorted, merged and without repeats.
TEST(Verifica, PiecesThatOverlapOrTouchAreOneSet) {
    // Two pieces that meet at a point join if one of them contains it: (−1 ; 3] and (3 ; 5) make
    // (−1 ; 5), and {2} fills the hole left by x ≠ 2. Separate points stay separate, and the
    // repeated 3 is written once.
    const std::pair<const char *, const char *> risposte[] = {
        {"[0 ; 1] ∪ (1/2 ; +∞) ∪ {0}", "S = [0 ; +oo)"},
        {"(3 ; 5) ∪ (−1 ; 3]", "S = (-1 ; 5)"},
        {"x ≠ 2 o x = 2", "S = (-oo ; +oo)"},
        {"{3 ; 1 ; 3}", "S = {1} U {3}"},
        {"x > 1 o x > 2 o x < −4", "S = (-oo ; -4) U (1 ; +oo)"},
    };
    for (const auto &[risposta, insieme] : risposte) {
        SCOPED_TRACE(risposta);
        const auto lettura = linguaggio::leggirisposta(risposta);
        const auto &r = std::get<linguaggio::Risposta>(lettura);
        std::vector<esatto::Intervallo> pezzi;
        // The same conversion as in verifica, end by end: infinite or not, value, closed or not.
        for (const linguaggio::Tratto &t : r.tratti) {
            pezzi.push_back({{t.inizio.infinito, t.inizio.valore, t.inizio.chiuso},
                             {t.fine.infinito, t.fine.valore, t.fine.chiuso}});
        }
        EXPECT_EQ(testoinsieme(confrontoinsiemi::unione(pezzi), false), insieme);
    }
}

// The singular is used for exactly one right answer, whatever the total; 0 takes the plural, and
// an empty sheet, 0 out of 0, still gives a plain count.
TEST(Verifica, TheSheetCountsTheRightAnswers) {
    EXPECT_EQ(scrittura::testoconteggio(7, 10), "7 risposte giuste su 10");
    EXPECT_EQ(scrittura::testoconteggio(1, 3), "1 risposta giusta su 3");
    EXPECT_EQ(scrittura::testoconteggio(0, 0), "0 risposte giuste su 0");
}

} // namespace

} // namespace test_verifica
