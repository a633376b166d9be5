/*
 * Writes the working of an inequality whose coefficients have the form p + q√d, with one d for the
 * whole exercise. The discriminant, its root, the solutions and the signs come ready from the
 * solver; the code here chooses the sentences and formats the numbers. Small formatters build on
 * one another, from a single radical to a number, then to a polynomial, and two more add brackets
 * inside formulas. The entry function fills the table of α names from the roots before writing any
 * text, and the steps, the chart and the set all read that same table. Text is wrapped first, then
 * the chart is added if there are roots, and the set closes the list.
 */
#include "svolgimentoirrazionale.h"

#include "acapo.h"
#include "disegno.h"
#include "espressione.h"
#include "svolgimento.h"
#include "testiesatti.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

using algebra::Intero;
using algebra::Quadratico;
using algebra::Razionale;

// k√d for k > 0: √3, 2√3, √3/2, 3√3/4.
std::string radicale(const Razionale &k, const Intero &d) {
    // k must be positive, because the callers print the sign themselves. A numerator of 1 and a
    // denominator of 1 are left out: 1/2 with d = 3 gives √3/2, and 3/4 gives 3√3/4.
    const Intero n = boost::multiprecision::numerator(k);
    const Intero m = boost::multiprecision::denominator(k);
    std::string testo = n == 1 ? "" : testointero(n);
    testo += "√" + testointero(d);
    if (m != 1) {
        testo += "/" + testointero(m);
    }
    return testo;
}

// True when either part has a denominator. Such a coefficient needs brackets before x, or the x
// could be read as part of the fraction.
bool confratta(const Quadratico &x) {
    return boost::multiprecision::denominator(x.p) != 1 ||
           boost::multiprecision::denominator(x.q) != 1;
}

// The sign of a term and its size, for a sum: a mixed number is negative
// when its rational part is.
bool negativo(const Quadratico &x) {
    // This is the sign that gets printed first, not the sign of the value: −1 + 3√2 counts as
    // negative although it is greater than 0. Callers negate the number and put a minus before it,
    // so the written sum stays equal.
    return x.q == 0 ? x.p < 0 : (x.p == 0 ? x.q < 0 : x.p < 0);
}

std::string xalla(std::size_t grado) {
    // Every degree above 1 is written x², so the polynomial must not go beyond degree 2.
    return grado == 0 ? "" : grado == 1 ? "x" : "x²";
}

const char *const X[] = {"x₁", "x₂"};

std::string pi(const std::string &testo) {
    return "(" + testo + ")";
}

} // namespace

std::string testoquadratico(const Quadratico &x, const Intero &d) {
    // Zero ends here as well, since both its parts are 0, and is printed as a rational.
    if (x.q == 0) {
        return testorazionale(x.p);
    }
    const std::string surd = radicale(x.q < 0 ? Razionale(-x.q) : x.q, d);
    if (x.p == 0) {
        return (x.q < 0 ? "−" : "") + surd;
    }
    return testorazionale(x.p) + (x.q < 0 ? " − " : " + ") + surd;
}

std::string testopolinomioquadratico(const algebra::PolinomioQuadratico &p, const Intero &d) {
    std::string testo;
    // Goes from the highest degree down. The index is unsigned: it is compared with 0 before being
    // decremented, so the body sees size − 1 down to 0 and an empty polynomial skips the loop.
    for (std::size_t i = p.size(); i-- > 0;) {
        const Quadratico &c = p[i];
        if (algebra::nullo(c)) {
            continue;
        }
        const bool meno = negativo(c);
        const Quadratico modulo = meno ? -c : c;
        std::string parte;
        // A coefficient of 1 is dropped before x but kept as the constant term, which would
        // otherwise vanish. For −(1 + √2)x the sign is taken out first, and 1 + √2 then gets its
        // brackets as a sum.
        if (i == 0 || !(modulo.q == 0 && modulo.p == 1)) {
            parte = testoquadratico(modulo, d);
            // Before x a sum or a fraction goes in brackets, so that it is
            // read back as the coefficient: (1 + √2)x, (√3/2)x.
            if (i > 0 && ((modulo.p != 0 && modulo.q != 0) || confratta(modulo))) {
                parte = pi(parte);
            }
        }
        parte += xalla(i);
        if (testo.empty()) {
            testo = (meno ? "−" : "") + parte;
        } else {
            testo += (meno ? " − " : " + ") + parte;
        }
    }
    // Zero coefficients are skipped, so an empty text means that all of them were zero.
    return testo.empty() ? "0" : testo;
}

namespace {

// A number of the line in brackets where it follows another sign: (−2√3),
// (1 + √2).
std::string fattore(const Quadratico &x, const Intero &d) {
    const std::string testo = testoquadratico(x, d);
    return (x.p != 0 && x.q != 0) || negativo(x) ? pi(testo) : testo;
}

// The same where a sign or a power binds tighter than what follows a root
// or a fraction: (√2)², /(2√3), (√3/2)². A whole number stands as it is.
std::string base(const Quadratico &x, const Intero &d) {
    // A negative whole number still gets brackets, through fattore: (−3)². Without them the power
    // would seem to apply to 3 alone.
    const bool intero = x.q == 0 && boost::multiprecision::denominator(x.p) == 1;
    return intero ? fattore(x, d) : pi(testoquadratico(x, d));
}

// √Δ as it comes: in the line's numbers, a new root (√6), or a double
// radical that does not simplify.
std::string testoradicedelta(const irrazionale::Risoluzione &r) {
    // The optional value is present when the root of Δ can be written with the same √d as the
    // coefficients.
    if (r.radicedelta) {
        return testoquadratico(*r.radicedelta, r.d);
    }
    // For a rational Δ = n/m the denominator is taken out of the root: √(n/m) = √(n·m)/m. With 3/2
    // this passes 6 under the root and 2 below, for √6/2.
    if (r.delta.q == 0) {
        const Intero n = boost::multiprecision::numerator(r.delta.p);
        const Intero m = boost::multiprecision::denominator(r.delta.p);
        return testoreale(algebra::irrazionale(0, 1, n * m, m), true);
    }
    return "√(" + testoquadratico(r.delta, r.d) + ")";
}

void secondogrado(const irrazionale::Risoluzione &r, const Alfa &alfa,
                  std::vector<std::string> &testo) {
    const Intero &d = r.d;
    const Quadratico &a = r.polinomio[2];
    const Quadratico &b = r.polinomio[1];
    const Quadratico &c = r.polinomio[0];
    testo.push_back("Equazione associata: " + testopolinomioquadratico(r.polinomio, d) + " = 0");
    // Subtracting a negative 4ac is written as an addition: −8 comes out as + 8, not as − (−8).
    const std::string quattroac =
        negativo(r.quattroac) ? " + " + fattore(-r.quattroac, d) : " − " + fattore(r.quattroac, d);
    // For x² − 2√3x + 3 the line reads (−2√3)² − 4·1·3 = 12 − 12 = 0. The brackets around b keep
    // the minus and the root inside the square.
    testo.push_back("Δ = b² − 4ac = " + base(b, d) + "² − 4·" + fattore(a, d) + "·" +
                    fattore(c, d) + " = " + testoquadratico(r.b2, d) + quattroac + " = " +
                    testoquadratico(r.delta, d));
    // 2a follows a slash in the formulas, so it is bracketed unless it is a positive whole number:
    // /(2√3), but /2.
    const std::string duea = base(a + a, d);
    const std::string menob = testoquadratico(-b, d);
    // Returns before the roots are read, since there are none in this case.
    if (r.segnodelta < 0) {
        testo.emplace_back("Δ < 0: l'equazione associata non ha radici reali.");
        testo.emplace_back("a > 0 e Δ < 0: il trinomio ha sempre il segno di a, è positivo per "
                           "ogni x.");
        return;
    }
    if (r.segnodelta == 0) {
        // Here only the first root is read. With b = −2√3 and a = 1 it is written (2√3)/2 = √3.
        testo.push_back("Δ = 0: x₁ = −b/(2a) = " + base(-b, d) + "/" + duea + " = " +
                        testoreale(r.radici[0], true, alfa));
        testo.emplace_back("a > 0 e Δ = 0: il trinomio ha il segno di a, positivo, per x ≠ x₁, "
                           "e vale 0 in x₁.");
        return;
    }
    const std::string radicedelta = testoradicedelta(r);
    testo.push_back("√Δ = " + radicedelta);
    // A root of Δ that is a sum or starts with a minus needs brackets after ±, as in ± (1 + √2);
    // otherwise the ± would seem to cover only the first term.
    const bool composta = r.radicedelta && ((r.radicedelta->p != 0 && r.radicedelta->q != 0) ||
                                            negativo(*r.radicedelta));
    testo.push_back("x = (−b ± √Δ)/(2a) = (" + menob + " ± " +
                    (composta ? pi(radicedelta) : radicedelta) + ")/" + duea);
    // Δ > 0 is the one case with two roots to read. The decimal value is added only to irrational
    // ones, since a rational root is already exact and readable.
    for (std::size_t i = 0; i < 2; ++i) {
        std::string radice = std::string(X[i]) + " = " + testoreale(r.radici[i], true, alfa);
        if (!algebra::erazionale(r.radici[i])) {
            radice += " ≈ " + decimalialfa(r.radici[i], alfa);
        }
        testo.push_back(radice);
    }
    testo.emplace_back("a > 0 e Δ > 0: il trinomio ha il segno di a, positivo, per x < x₁ e per "
                       "x > x₂; è negativo per x₁ < x < x₂.");
}

} // namespace

std::vector<std::string> svolgimentoirrazionale(const linguaggio::Disequazione &disequazione,
                                                const irrazionale::Risoluzione &r, int colonne,
                                                bool unicode) {
    const Intero &d = r.d;
    Alfa alfa;
    aggiungialfa(alfa, r.radici);
    const std::string forma =
        testopolinomioquadratico(r.polinomio, d) + " " + algebra::testoverso(r.verso, true) + " 0";
    std::vector<std::string> testo{"Svolgimento", scrittura::testodisequazione(disequazione, true),
                                   "Si porta tutto al primo membro e si riduce:"};
    // The solver keeps the polynomial after the change of sign. The earlier form is rebuilt by
    // undoing it, with the opposite polynomial and the mirrored relation, so that both lines can
    // be shown in order.
    if (r.invertita) {
        testo.push_back(testopolinomioquadratico(algebra::opposto(r.polinomio), d) + " " +
                        algebra::testoverso(algebra::specchio(r.verso), true) + " 0");
        testo.emplace_back("Il primo coefficiente è negativo: si moltiplica per −1 e il verso "
                           "cambia.");
    }
    testo.push_back(forma);
    // The root can cancel while terms are carried and summed. One coefficient with a nonzero q is
    // enough to keep the calculation in p + q√d.
    const bool irrazionali = std::any_of(r.polinomio.begin(), r.polinomio.end(),
                                         [](const Quadratico &c) { return c.q != 0; });
    if (irrazionali) {
        testo.push_back("I coefficienti contengono √" + testointero(d) +
                        ": si calcola con i numeri della forma p + q·√" + testointero(d) + ".");
    } else {
        testo.push_back("√" + testointero(d) + " si elide: i coefficienti sono razionali.");
    }
    // A polynomial of neither degree has no steps of its own and goes straight to the conclusion.
    if (r.grado == 2) {
        secondogrado(r, alfa, testo);
    } else if (r.grado == 1) {
        // The root is −b/a with the two coefficients left as they are: √2x − 2 gives 2/(√2) = √2.
        // The brackets keep the whole root in the denominator.
        testo.push_back(testopolinomioquadratico(r.polinomio, d) +
                        " = 0 per x = " + base(-r.polinomio[0], d) + "/" + base(r.polinomio[1], d) +
                        " = " + testoreale(r.radici[0], true, alfa));
        testo.emplace_back("Il coefficiente di x è positivo: il binomio è positivo per x > " +
                           testoreale(r.radici[0], true, alfa) + " e negativo per x < " +
                           testoreale(r.radici[0], true, alfa) + ".");
    }
    testo.push_back("Quindi " + forma + " " + insiemeindisequazioni(r.insieme, alfa) + ".");
    testo.emplace_back();
    std::vector<std::string> righe = scrittura::impagina(testo, colonne, unicode);
    // Without roots there is no point to mark and the sign never changes, so the chart is left out
    // and the set follows the text.
    if (!r.radici.empty()) {
        std::vector<esatto::Segno> posti;
        // Puts a zero after each interval's sign except the last: there is one more interval than
        // roots, and the test on the index stops the extra zero.
        for (std::size_t i = 0; i < r.segni.size(); ++i) {
            posti.push_back(r.segni[i]);
            if (i < r.radici.size()) {
                posti.push_back(esatto::NULLO);
            }
        }
        const std::vector<std::string> segno = scrittura::impagina(
            {"Segno di " + testopolinomioquadratico(r.polinomio, d) + ":"}, colonne, unicode);
        righe.insert(righe.end(), segno.begin(), segno.end());
        // The row has no name, because the line above it already says whose sign is shown.
        const std::vector<std::string> figura = disegno(r.radici, {RigaSegni{"", std::move(posti)}},
                                                        r.insieme, colonne, unicode, {}, alfa);
        righe.insert(righe.end(), figura.begin(), figura.end());
        righe.emplace_back();
    }
    righe.push_back(testoinsieme(r.insieme, unicode, alfa));
    return righe;
}
