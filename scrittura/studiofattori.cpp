/*
 * Writes the Italian lines about the factors of a polynomial: the product itself, the remark on a
 * negative constant, and the study of a single factor. For that study, studiofattore first takes
 * from ricerca, from degree 3 up, the account of how the roots were found, then adds the line
 * saying where the factor is positive. Roots, signs and substitution come ready in the RigaSchema;
 * here they are only put into words, with the caller's Alfa naming the roots in x.
 */
#include "studiofattori.h"

#include "polinomi.h"
#include "simboli.h"
#include "testopolinomio.h"

#include <array>
#include <cstddef>

namespace {

using algebra::Reale;

std::string numero(const algebra::Razionale &x, bool unicode) {
    return testoreale(algebra::razionale(x), unicode);
}

const char *const O = " \u2228 ";

// "x = a ∨ x = b".
std::string soluzioni(const std::vector<Reale> &radici, const Alfa &alfa) {
    std::string testo;
    for (std::size_t i = 0; i < radici.size(); ++i) {
        testo += std::string(i > 0 ? O : "") + "x = " + testoreale(radici[i], true, alfa);
    }
    return testo;
}

// "una", "due", … as a class says how many roots.
std::string quante(std::size_t n) {
    static const std::array<const char *, 20> nomi{
        "una",      "due",    "tre",         "quattro",  "cinque",     "sei",     "sette",
        "otto",     "nove",   "dieci",       "undici",   "dodici",     "tredici", "quattordici",
        "quindici", "sedici", "diciassette", "diciotto", "diciannove", "venti"};
    // The table starts at one, hence n - 1; 0 and numbers beyond twenty are written in digits.
    return n >= 1 && n <= nomi.size() ? nomi[n - 1] : std::to_string(n);
}

// How the real roots of a factor of degree 3 or more are found.
std::vector<std::string> ricerca(const polinomiale::RigaSchema &riga, const Alfa &alfa) {
    const algebra::Radicireali &r = riga.ricerca;
    const algebra::Polinomio &f = riga.fattore.polinomio;
    const std::string p = testopolinomio(f, true);
    // True only of a factor with a positive leading coefficient: having no real root it never
    // changes sign, so it stays above 0.
    const std::string nessuna = p + " non ha radici reali: \u00E8 sempre positivo.";
    switch (r.metodo) {
    case algebra::Metodo::binomio: {
        // Only the first and last coefficients are read, since the factor is a xⁿ + c: the line
        // isolates xⁿ = −c/a, so 2x³ − 10 = 0 gives x³ = 10/2 = 5.
        const int n = algebra::grado(f);
        const algebra::Polinomio xn = algebra::dainteri({0, 1});
        std::string testo =
            p + " = 0 per " +
            testofattore({algebra::Polinomio(xn), static_cast<unsigned>(n)}, true, false) + " = " +
            numero(-f[0] / f[static_cast<std::size_t>(n)], true);
        if (r.radici.empty()) {
            return {testo + ", impossibile: " + nessuna};
        }
        return {testo + ", cio\u00E8 " + soluzioni(r.radici, alfa) + "."};
    }
    case algebra::Metodo::trinomio: {
        const std::string xn = testofattore({algebra::dainteri({0, 1}), r.indice}, true, false);
        // Coefficients go from the constant up, so this is a t² + b t + c. It is printed as a
        // polynomial in x and the letter is changed afterwards.
        const algebra::Polinomio t = algebra::dainteri({r.c, r.b, r.a});
        std::string equazione = testopolinomio(t, true);
        // The equation in t, written with t.
        for (std::size_t i = equazione.find('x'); i != std::string::npos;
             i = equazione.find('x', i + 1)) {
            equazione[i] = 't';
        }
        std::vector<std::string> righe;
        std::string testo = p + ": si pone t = " + xn + ", " + equazione + " = 0 ";
        if (r.t.empty()) {
            righe.push_back(testo + "non ha soluzioni reali, e " + nessuna);
            return righe;
        }
        for (std::size_t i = 0; i < r.t.size(); ++i) {
            testo += (i == 0 ? std::string("per t = ") : O + std::string("t = ")) +
                     testoreale(r.t[i], true);
        }
        righe.push_back(testo + ".");
        // dallat runs parallel to t: its i-th list holds the x that come from the i-th t. It is
        // empty when xⁿ = t has no real solution, as for x² = −3.
        for (std::size_t i = 0; i < r.t.size(); ++i) {
            righe.push_back(xn + " = " + testoreale(r.t[i], true) +
                            (r.dallat[i].empty() ? " non ha soluzioni reali."
                                                 : " per " + soluzioni(r.dallat[i], alfa) + "."));
        }
        return righe;
    }
    case algebra::Metodo::bisezione:
        break;
    }
    // Only bisection gets here, the other methods having returned inside the switch. Its roots
    // have no formula to show, so each is given with the interval that encloses it.
    if (r.radici.empty()) {
        return {nessuna};
    }
    if (r.radici.size() == 1) {
        return {p + " ha una radice reale, " + testoreale(r.radici[0], true, alfa) +
                ", compresa tra " + intervalloalfa(r.radici[0], alfa) + ", trovata per bisezione."};
    }
    std::string testo =
        p + " ha " + quante(r.radici.size()) + " radici reali, trovate per bisezione: ";
    for (std::size_t i = 0; i < r.radici.size(); ++i) {
        testo += (i > 0 ? ", " : "") + testoreale(r.radici[i], true, alfa) + " tra " +
                 intervalloalfa(r.radici[i], alfa);
    }
    return {testo + "."};
}

} // namespace

std::string costantenegativa(const algebra::Fattorizzazione &f, bool unicode) {
    return "Il fattore numerico " + numero(f.costante, unicode) +
           " \u00E8 negativo: cambia il segno";
}

std::string testoprodotto(const algebra::Fattorizzazione &f, bool unicode) {
    const bool solo = f.fattori.size() == 1;
    std::string testo;
    // A constant of −1 leaves just its sign before the factors, and 1 leaves nothing.
    if (f.costante == -1) {
        testo = simboli(unicode).meno;
    } else if (f.costante != 1) {
        testo = numero(f.costante, unicode);
    }
    for (const algebra::Fattore &fattore : f.fattori) {
        // A single factor with nothing before it goes without brackets, x + 1; after a constant or
        // beside another factor it needs them, 2(x + 1).
        testo += testofattore(fattore, unicode, !solo || !testo.empty());
    }
    return testo;
}

std::vector<std::string> studiofattore(const polinomiale::RigaSchema &riga, const Alfa &alfa) {
    std::vector<std::string> righe;
    const bool alto = algebra::grado(riga.fattore.polinomio) >= 3;
    if (alto) {
        righe = ricerca(riga, alfa);
        // The lines of ricerca already say that no real root exists, so the line on where the
        // factor is positive is left out.
        if (riga.radici.empty()) {
            return righe;
        }
    }
    const bool pari = riga.fattore.esponente % 2 == 0;
    std::string testo = testofattore(riga.fattore, true, false) + " > 0  per ";
    const std::vector<Reale> &x = riga.radici;
    const auto t = [&alfa](const Reale &r) { return testoreale(r, true, alfa); };
    if (x.empty()) {
        testo += "ogni x";
    } else if (pari) {
        // An even power is positive everywhere but at its roots: (x − 1)² > 0 for x ≠ 1.
        for (std::size_t i = 0; i < x.size(); ++i) {
            testo += (i > 0 ? " e x " : "x ") + std::string("\u2260 ") + t(x[i]);
        }
    } else {
        // The stretches where the factor is positive, joined by ∨.
        bool primo = true;
        // n roots cut the line into n + 1 stretches, so segnipropri must hold one sign more than
        // there are roots. For x² − 3 the signs are +, −, +: k = 0 gives x < −√3, k = 1 is skipped
        // and k = 2 gives x > √3.
        for (std::size_t k = 0; k <= x.size(); ++k) {
            if (riga.segnipropri[k] != esatto::POSITIVO) {
                continue;
            }
            testo += primo ? "" : O;
            primo = false;
            if (k == 0) {
                testo += "x < " + t(x[0]);
            } else if (k == x.size()) {
                testo += "x > " + t(x[k - 1]);
            } else {
                testo += t(x[k - 1]) + " < x < " + t(x[k]);
            }
        }
    }
    const esatto::Soluzione &s = riga.studio;
    // Δ is shown for a second degree factor alone. Without real roots its sign is added as the
    // reason: x² + 1 ends with (Δ = −4 < 0).
    if (!alto && s.grado == 2) {
        const Simboli &z = simboli(true);
        testo += "  (" + z.delta + " = " + testodecimale(s.delta, true) +
                 (s.radici.empty() ? " < 0)" : ")");
    }
    righe.push_back(testo);
    return righe;
}
