/*
 * Writes polynomials and their factors as text, in superscripts or in ASCII. A polynomial is read
 * from its highest coefficient down, with signs, numerators and denominators placed separately,
 * and a factor is that text with brackets and an exponent where needed.
 */
#include "testopolinomio.h"

#include "numeri.h"
#include "polinomi.h"
#include "simboli.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

std::string esponente(unsigned n, bool unicode) {
    return unicode ? apice(n) : "^" + std::to_string(n);
}

// The absolute value alone, since the sign has already been written as the one before the term.
std::string modulo(const algebra::Razionale &c) {
    std::string testo = algebra::Intero(abs(numerator(c))).str();
    if (denominator(c) != 1) {
        testo += "/" + denominator(c).str();
    }
    return testo;
}

} // namespace

int termini(const algebra::Polinomio &p) {
    return static_cast<int>(std::count_if(p.data().begin(), p.data().end(),
                                          [](const algebra::Razionale &c) { return c != 0; }));
}

std::string testopolinomio(const algebra::Polinomio &p, bool unicode) {
    const std::string meno = simboli(unicode).meno;
    std::string testo;
    for (int i = algebra::grado(p); i >= 0; --i) {
        const algebra::Razionale &c = p[static_cast<std::size_t>(i)];
        if (c == 0) {
            continue;
        }
        // The first term written carries its minus attached and no plus; later ones have their
        // sign between blanks.
        if (testo.empty()) {
            testo = c < 0 ? meno : "";
        } else {
            testo += c < 0 ? " " + meno + " " : " + ";
        }
        if (i == 0) {
            testo += modulo(c);
            continue;
        }
        // A fraction's denominator after the power, as a class writes it:
        // x²/3 and 3x/2, never 1/3x², which reads as 1/(3x²).
        if (abs(numerator(c)) != 1) {
            // Reached only for powers of x, where a 1 is left out; −3x²/2 is built as "−", "3",
            // "x", "²", "/2".
            testo += algebra::Intero(abs(numerator(c))).str();
        }
        testo += "x";
        if (i >= 2) {
            testo += esponente(static_cast<unsigned>(i), unicode);
        }
        if (denominator(c) != 1) {
            testo += "/" + denominator(c).str();
        }
    }
    // Nothing is written when every coefficient is 0, so the zero polynomial gets its own text.
    return testo.empty() ? "0" : testo;
}

std::string testofattore(const algebra::Fattore &fattore, bool unicode, bool prodotto) {
    std::string testo = testopolinomio(fattore.polinomio, unicode);
    // A single term such as x stays bare even beside other factors: x²(x − 1), not (x)²(x − 1).
    if (termini(fattore.polinomio) > 1 && (prodotto || fattore.esponente > 1)) {
        testo = "(" + testo + ")";
    }
    if (fattore.esponente > 1) {
        testo += esponente(fattore.esponente, unicode);
    }
    return testo;
}
