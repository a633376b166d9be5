/*
 * Writes the steps that solve a x² + b x + c compared with 0, for degree two or less. svolgimento
 * puts any warning first, then lets secondogrado, primogrado or gradozero add their lines to the
 * same vector, lays that text out for the console and appends the picture and the solution set.
 * The numbers come already exact from the Soluzione; the helpers above turn them into strings, and
 * catena chains them dropping a step that repeats the one before, so a step can be offered even
 * when it changes nothing.
 */
#include "svolgimento.h"

#include "acapo.h"
#include "disegno.h"
#include "seicifre.h"
#include "simboli.h"
#include "teorianumeri.h"
#include "testiesatti.h"

#include <cstddef>
#include <utility>

namespace {

using algebra::Decimale;
using algebra::Intero;
using algebra::Reale;

// Every line is made in UTF-8 and turned into ASCII at the end when the
// console needs it.
const char *const PIUMENO = "\u00B1";
const char *const X1 = "x\u2081";
const char *const X2 = "x\u2082";

bool negativo(const Decimale &x) {
    return x.cifre < 0;
}

Decimale opposto(Decimale x) {
    x.cifre = -x.cifre;
    return x;
}

Decimale modulo(Decimale x) {
    x.cifre = abs(x.cifre);
    return x;
}

bool uno(const Decimale &x) {
    return x.cifre == 1 && x.scala == 0;
}

std::string numero(const Decimale &x) {
    return testodecimale(x, true);
}

// A value put in for a letter: in brackets when negative.
std::string valore(const Decimale &x) {
    return negativo(x) ? "(" + numero(x) + ")" : numero(x);
}

std::string relazione(algebra::Verso verso) {
    return algebra::testoverso(verso, true);
}

// a x² + b x + c as written on the board: no terms with 0, no 1 before x.
std::string trinomio(const Decimale &a, const Decimale &b, const Decimale &c) {
    std::string testo;
    const auto termine = [&](const Decimale &k, const std::string &potenza) {
        if (k.cifre == 0) {
            return;
        }
        // The first term carries its sign attached, the later ones have it between spaces; the
        // digits then come from the absolute value. With 2, −3 and 0 the text is 2x² − 3x.
        if (testo.empty()) {
            testo = negativo(k) ? segnomeno() : "";
        } else {
            testo += negativo(k) ? std::string(" ") + segnomeno() + " " : " + ";
        }
        // The 1 is dropped only before a power of x: a constant term of 1 must still be written.
        if (potenza.empty() || !uno(modulo(k))) {
            testo += numero(modulo(k));
        }
        testo += potenza;
    };
    termine(a, "x\u00B2");
    termine(b, "x");
    termine(c, "");
    return testo.empty() ? "0" : testo;
}

// k√r (√r for k = 1, k alone for r = 1).
std::string radicale(const Intero &k, const Intero &r) {
    // k is expected without a sign, which the callers write themselves where it is needed.
    if (r <= 1) {
        return k.str();
    }
    return (k == 1 ? "" : k.str()) + "\u221A" + r.str();
}

// `numeratore`/d, the numerator in brackets when it holds a sum.
std::string frazione(const std::string &numeratore, const Intero &d, bool somma) {
    if (d == 1) {
        return numeratore;
    }
    return (somma ? "(" + numeratore + ")" : numeratore) + "/" + d.str();
}

// An exact value with spaces around + and − between terms, as in the rest
// of the working: (3 − √97)/8; a root of higher degree by its name.
std::string reale(const Reale &x, const Alfa &alfa = {}) {
    if (x.radice) {
        return testoreale(x, true, alfa);
    }
    if (algebra::erazionale(x)) {
        return frazione(testointero(x.p), x.d, false);
    }
    const std::string radice = radicale(abs(x.q), x.r);
    // Without a rational part there is no sum, so the sign goes before the whole fraction and no
    // brackets are needed: −√3/2.
    if (x.p == 0) {
        return (x.q < 0 ? segnomeno() : "") + frazione(radice, x.d, false);
    }
    return frazione(testointero(x.p) + (x.q < 0 ? " \u2212 " : " + ") + radice, x.d, true);
}

// " = 2.5" or " ≈ 1.61803"; nothing for an integer.
std::string decimale(const Reale &x) {
    if (algebra::erazionale(x) && x.d == 1) {
        return "";
    }
    // The equals sign is used only when six digits hold the value itself: 5/2 gives " = 2.5", 1/3
    // gives " ≈ 0.333333".
    const scrittura::Seicifre sei = scrittura::seicifre(x);
    return (sei.esatto ? " = " : " \u2248 ") + scrittura::testoseicifre(sei);
}

// Steps joined by " = ", a step equal to the one before left out.
std::string catena(const std::vector<std::string> &passi) {
    std::string testo;
    std::string ultimo;
    for (const std::string &passo : passi) {
        // Only neighbours are compared, by their text: √9, 3, 3 becomes √9 = 3. Empty steps are
        // skipped as well.
        if (passo.empty() || passo == ultimo) {
            continue;
        }
        testo += (testo.empty() ? "" : " = ") + passo;
        ultimo = passo;
    }
    return testo;
}

// (B ± S)/A, without the 0 and the /1.
std::string piumeno(const std::string &b, const std::string &s, const std::string &a) {
    std::string numeratore = b == "0" ? PIUMENO + s : b + " " + PIUMENO + " " + s;
    if (a == "1") {
        return numeratore;
    }
    // With b = 0 the numerator is a single term and needs no brackets, ±√3/2, unless it is itself
    // a fraction: (±√21/5)/4 would otherwise show two bars in a row.
    const bool solo = b == "0" && s.find('/') == std::string::npos;
    return (solo ? numeratore : "(" + numeratore + ")") + "/" + a;
}

// √Δ from the decimal to its lowest terms: √0.84 = √(84/100) = √(21/25) =
// √21/5, √388 = 2√97. radicedelta is (q√r)/d or p/d in lowest terms.
std::string radicedelta(const esatto::Soluzione &s) {
    const Reale &rd = s.radicedelta;
    std::vector<std::string> passi{"\u221A" + numero(s.delta)};
    const Intero dieci = algebra::potenzadieci(s.delta.scala);
    Intero n = s.delta.cifre;
    Intero m = dieci;
    // Δ = cifre/10^scala is first shown as it stands and then reduced by the gcd. For an integer
    // Δ, m stays 1 and both steps are left out.
    if (s.delta.scala > 0) {
        passi.push_back("\u221A(" + n.str() + "/" + m.str() + ")");
        const Intero g = boost::multiprecision::gcd(n, m);
        n /= g;
        m /= g;
        passi.push_back("\u221A(" + n.str() + "/" + m.str() + ")");
    }
    // A rational root needs none of the steps with radicals: √2.25 = √(225/100) = √(9/4) goes
    // straight to 3/2.
    if (!algebra::erazionale(rd)) {
        // √(n/m) = √n/k when m = k², else √(n m)/m; then the square taken
        // out of the root, before the common factor is divided out.
        const Intero k = algebra::radiceintera(m);
        const bool quadrato = k * k == m;
        // When m is not a square, both sides of the fraction are multiplied by m to clear the root
        // below: √(2/5) = √10/5.
        const Intero sotto = quadrato ? n : Intero(n * m);
        const Intero fuori = quadrato ? k : m;
        passi.push_back(frazione("\u221A" + sotto.str(), fuori, false));
        // The factor outside the root, over the denominator not yet reduced, is q·fuori/d, and the
        // step is written only if that is an integer. For √(1/8) = √8/8, whose final form is √2/4,
        // it is 1·8/4 = 2: the step is 2√2/8, and √2/4 follows.
        if ((rd.q * fuori) % rd.d == 0) {
            passi.push_back(frazione(radicale(rd.q * fuori / rd.d, rd.r), fuori, false));
        }
    }
    passi.push_back(reale(rd));
    return catena(passi);
}

// x₁ = the steps = the root and its decimal value.
std::string rigaradice(const char *nome, const Reale &x, std::vector<std::string> passi) {
    // The reduced root closes the chain; with an empty list of steps it is the only form shown,
    // followed by its decimal value.
    passi.push_back(reale(x));
    return std::string(nome) + " = " + catena(passi) + decimale(x);
}

void dueradici(const esatto::Soluzione &s, std::vector<std::string> &righe) {
    // Needs two roots in radici, the smaller first, since X1 is worked out with the minus sign and
    // X2 with the plus; this matches the order of the roots because a > 0 here.
    const std::string menob = numero(opposto(s.b));
    const std::string duea = numero(algebra::prodotto(Decimale{2, 0}, s.a));
    const Reale &rd = s.radicedelta;
    righe.push_back("\u221A\u0394 = " + radicedelta(s));
    const std::string sostituita = piumeno(menob, reale(rd), duea);
    std::vector<std::string> passi{"(" + segnomeno() + "b " + PIUMENO + " \u221A\u0394)/(2a)",
                                   sostituita};
    if (!algebra::erazionale(rd)) {
        // The common factor divided out: the roots' own form.
        const Reale &x2 = s.radici[1];
        passi.push_back(piumeno(testointero(x2.p), reale(Reale{0, x2.q, x2.r, 1}), x2.d.str()));
        righe.push_back("x = " + catena(passi));
        righe.push_back(rigaradice(X1, s.radici[0], {}));
        righe.push_back(rigaradice(X2, s.radici[1], {}));
        return;
    }
    righe.push_back("x = " + catena(passi));
    // Rational roots: each worked out, with integers through the fraction
    // before it is reduced, (−3 − 7)/4 = −10/4 = −5/2.
    const bool interi = s.b.scala == 0 && s.a.scala == 0 && rd.d == 1;
    const std::string radice = testointero(rd.p);
    for (int i = 0; i < 2; ++i) {
        // With b = 0 the numerator is just the root of Δ with its sign, so there is neither a sum
        // to write nor brackets to put round it.
        const bool somma = menob != "0";
        std::string numeratore = somma ? menob : "";
        if (somma) {
            numeratore += i == 0 ? " " : " + ";
        }
        if (i == 0) {
            numeratore += segnomeno();
            numeratore += somma ? " " : "";
        }
        numeratore += radice;
        std::string fratto = somma ? "(" : "";
        fratto += numeratore;
        fratto += somma ? ")" : "";
        fratto += "/";
        fratto += duea;
        // 2a is 1 when a = 0.5: then the numerator stands alone, without a bar.
        std::vector<std::string> sviluppo{duea == "1" ? numeratore : fratto};
        if (interi) {
            // For 2x² + 3x − 5, −b = −3 and √Δ = 7: the totals are −10 and 4, written −10/4 and
            // 4/4 before rigaradice adds −5/2 and 1.
            const Intero totale = -s.b.cifre + (i == 0 ? -rd.p : rd.p);
            sviluppo.push_back(frazione(testointero(totale), 2 * s.a.cifre, false));
        }
        righe.push_back(rigaradice(i == 0 ? X1 : X2, s.radici[static_cast<std::size_t>(i)],
                                   std::move(sviluppo)));
    }
}

// The rule of the sign of a x² + b x + c for a > 0 and the sign of Δ.
std::string regola(const esatto::Soluzione &s) {
    // The number of roots stands for the sign of Δ: none when it is negative, one when it is 0,
    // two when it is positive.
    if (s.radici.empty()) {
        return "a > 0 e \u0394 < 0: il trinomio ha sempre il segno di a, \u00E8 positivo per "
               "ogni x.";
    }
    if (s.radici.size() == 1) {
        return std::string("a > 0 e \u0394 = 0: il trinomio ha il segno di a, positivo, per x "
                           "\u2260 ") +
               X1 + ", e vale 0 in " + X1 + ".";
    }
    return std::string("a > 0 e \u0394 > 0: il trinomio ha il segno di a, positivo, per x < ") +
           X1 + " e per x > " + X2 + "; \u00E8 negativo per " + X1 + " < x < " + X2 + ".";
}

void secondogrado(const esatto::Soluzione &s, std::vector<std::string> &righe) {
    const std::string disequazione = trinomio(s.a, s.b, s.c) + " " + relazione(s.verso) + " 0";
    // a, b, c and verso are those after the multiplication by −1, while a0, b0, c0 and verso0 are
    // those before it: −x² + 4 > 0 becomes x² − 4 < 0. The steps that follow use the first set, so
    // that a > 0 holds for regola and for the order of the roots.
    if (s.invertita) {
        righe.push_back("a < 0: si moltiplica per \u22121 e il verso cambia.");
        righe.push_back(trinomio(s.a0, s.b0, s.c0) + " " + relazione(s.verso0) + " 0 diventa " +
                        disequazione);
    }
    righe.push_back("Equazione associata: " + trinomio(s.a, s.b, s.c) + " = 0");
    // Subtracting a negative 4ac is written as a sum, to avoid two signs in a row: with b² = 9 and
    // 4ac = −40 the line reads 9 + 40 = 49.
    const std::string quattroac = negativo(s.quattroac)
                                      ? " + " + numero(modulo(s.quattroac))
                                      : std::string(" ") + segnomeno() + " " + numero(s.quattroac);
    righe.push_back("\u0394 = b\u00B2 \u2212 4ac = " + valore(s.b) + "\u00B2 \u2212 4\u00B7" +
                    valore(s.a) + "\u00B7" + valore(s.c) + " = " + numero(s.b2) + quattroac +
                    " = " + numero(s.delta));
    if (s.radici.empty()) {
        righe.push_back("\u0394 < 0: l'equazione associata non ha radici reali.");
    } else if (s.radici.size() == 1) {
        // With Δ = 0 the formula loses its radical and both roots are −b/(2a): 4x² − 4x + 1 gives
        // 4/8 = 1/2 = 0.5.
        const Decimale duea = algebra::prodotto(Decimale{2, 0}, s.a);
        std::vector<std::string> passi{segnomeno() + "b/(2a)",
                                       numero(opposto(s.b)) + "/" + numero(duea)};
        if (s.b.scala == 0 && s.a.scala == 0) {
            passi.push_back(frazione(testointero(-s.b.cifre), duea.cifre, false));
        }
        righe.push_back("\u0394 = 0: " + std::string(X1) + " = " + X2 + " = " + catena(passi) +
                        " = " + reale(s.radici[0]) + decimale(s.radici[0]));
    } else {
        dueradici(s, righe);
    }
    righe.push_back(regola(s));
    righe.push_back("Quindi " + disequazione + " " + insiemeindisequazioni(s.insieme) + ".");
}

void primogrado(const esatto::Soluzione &s, std::vector<std::string> &righe) {
    const Decimale zero;
    const std::string verso = relazione(s.verso);
    righe.push_back("Con a = 0 manca il termine in x\u00B2: la disequazione \u00E8 di primo "
                    "grado.");
    const std::string disequazione = trinomio(zero, s.b, s.c) + " " + verso + " 0";
    righe.push_back(disequazione);
    // The constant goes to the right with its sign changed, 3x − 6 > 0 to 3x > 6; when it is 0 the
    // line above already has that form.
    if (s.c.cifre != 0) {
        righe.push_back(trinomio(zero, s.b, zero) + " " + verso + " " + numero(opposto(s.c)));
    }
    // The one root −c/b exists because b ≠ 0 in first degree; it is the value left on the right
    // after the division.
    const Reale &x = s.radici[0];
    // Dividing by a negative b mirrors the relation: −2x > −6 gives x < 3. When b is 1 neither
    // branch writes a line, as x is already alone.
    if (negativo(s.b)) {
        righe.push_back("x " + relazione(algebra::specchio(s.verso)) + " " + reale(x) +
                        decimale(x) + "   (dividendo per " + numero(s.b) + " < 0 il verso cambia)");
    } else if (!uno(s.b)) {
        righe.push_back("x " + verso + " " + reale(x) + decimale(x) + "   (dividendo per " +
                        numero(s.b) + " > 0 il verso resta)");
    }
    righe.push_back("Quindi " + disequazione + " " + insiemeindisequazioni(s.insieme) + ".");
}

void gradozero(const esatto::Soluzione &s, std::vector<std::string> &righe) {
    // Without x the comparison holds for every x or for none, so whether the set is empty tells if
    // it is true: 3 > 0 is true, −3 > 0 is false.
    const bool vera = !s.insieme.empty();
    righe.push_back("Con a = 0 e b = 0 non resta la x: la disequazione \u00E8 " + numero(s.c) +
                    " " + relazione(s.verso) + " 0, che \u00E8 " + (vera ? "vera." : "falsa."));
    righe.push_back(vera ? "Quindi la disequazione vale per ogni x reale."
                         : "Quindi la disequazione non vale per nessun x reale.");
}

} // namespace

std::vector<std::string> svolgimento(const esatto::Soluzione &soluzione, int colonne, bool unicode,
                                     Avviso avviso) {
    std::vector<std::string> testo{"Svolgimento"};
    // The warning comes before the steps because it tells the reader which of the two answers to
    // keep; any other value of avviso adds nothing.
    if (avviso == RISPOSTADIVERSA) {
        testo.emplace_back("Attenzione: la soluzione sopra, calcolata a sei cifre, \u00E8 "
                           "diversa da quella esatta, che \u00E8 quella di questo svolgimento.");
    } else if (avviso == AZEROSOPRA) {
        testo.emplace_back("Attenzione: sopra a \u00E8 stato arrotondato a 0, ma a \u2260 0 e la "
                           "disequazione \u00E8 di secondo grado; la soluzione esatta \u00E8 "
                           "quella di questo svolgimento.");
    }
    if (soluzione.grado == 2) {
        secondogrado(soluzione, testo);
    } else if (soluzione.grado == 1) {
        primogrado(soluzione, testo);
    } else {
        gradozero(soluzione, testo);
    }
    // After a multiplication by -1 the signs drawn are the new trinomial's,
    // not those of the one typed: the picture says whose they are.
    testo.emplace_back();
    testo.push_back("Segno di " + trinomio(soluzione.a, soluzione.b, soluzione.c) + ":");
    // Only the text passes through impagina, which also settles its signs. The picture and the set
    // are made directly for the chosen alphabet and so are appended afterwards, with an empty line
    // between them.
    std::vector<std::string> righe = scrittura::impagina(testo, colonne, unicode);
    const std::vector<std::string> figura = disegno(soluzione, colonne, unicode);
    righe.insert(righe.end(), figura.begin(), figura.end());
    righe.emplace_back();
    righe.push_back(testoinsieme(soluzione.insieme, unicode));
    return righe;
}

std::string insiemeindisequazioni(const std::vector<esatto::Intervallo> &insieme,
                                  const Alfa &alfa) {
    // The particular forms are tried before the general list, which would have no interval to
    // write for the empty set and no finite end for the whole line.
    if (insieme.empty()) {
        return "per nessun x reale";
    }
    if (insieme.size() == 1 && insieme[0].inizio.infinito && insieme[0].fine.infinito) {
        return "per ogni x reale";
    }
    // Two half-lines that meet at one point are the whole line without it: x < 3 and x > 3 become
    // x ≠ 3. The intervals must be in ascending order, and chiuso is not looked at, so the shared
    // point must be outside the set.
    if (insieme.size() == 2 && insieme[0].inizio.infinito && insieme[1].fine.infinito &&
        algebra::confronta(insieme[0].fine.valore, insieme[1].inizio.valore) == 0) {
        return "per x \u2260 " + reale(insieme[0].fine.valore, alfa);
    }
    std::string testo = "per ";
    for (std::size_t i = 0; i < insieme.size(); ++i) {
        const esatto::Estremo &da = insieme[i].inizio;
        const esatto::Estremo &a = insieme[i].fine;
        testo += i > 0 ? " \u2228 " : "";
        // Infinite ends are dealt with first, so that confronta below compares only finite values.
        if (da.infinito) {
            testo += "x " + std::string(a.chiuso ? "\u2264 " : "< ") + reale(a.valore, alfa);
        } else if (a.infinito) {
            testo += "x " + std::string(da.chiuso ? "\u2265 " : "> ") + reale(da.valore, alfa);
        } else if (algebra::confronta(da.valore, a.valore) == 0) {
            testo += "x = " + reale(da.valore, alfa);
        } else {
            // Each end picks its own relation, so a half-open interval reads −1 ≤ x < 2.
            testo += reale(da.valore, alfa) + (da.chiuso ? " \u2264 x " : " < x ") +
                     (a.chiuso ? "\u2264 " : "< ") + reale(a.valore, alfa);
        }
    }
    return testo;
}
