// The inequality solved exactly, from the coefficients as they were typed:
// what a class writes on the board, as values. Nothing here writes to a
// stream; the working is written from these values elsewhere.
//
// A typed coefficient is an exact decimal, so every quantity of the working
// is exact: the discriminant is a decimal, and each root is an integer, a
// fraction or (p + q sqrt(r)) / d.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include <string>
#include <vector>

namespace esatto {

using Intero = boost::multiprecision::cpp_int;

// cifre / 10^scala, with scala as small as it can be (no trailing zero in
// cifre when scala > 0); zero is {0, 0}.
struct Decimale {
    Intero cifre;
    unsigned scala = 0;
};

// The number a coefficient text stands for, as the program converts it:
// the longest start of the text that reads as an optional minus sign,
// digits and at most one point ("5-3" is 5, "1.2.3" is 1.2, "-", "." and
// "" are 0, "-0" is 0).
Decimale leggidecimale(const char *testo);

// x y, exact.
Decimale prodotto(const Decimale &x, const Decimale &y);

// The relation once both sides are multiplied by -1: 1 <-> 2, 3 <-> 4.
int specchio(int verso);

// (p + q sqrt(r)) / d, in lowest terms:
//   - d > 0;
//   - q == 0 (a rational p/d, gcd(p, d) == 1, and r == 0), or q != 0
//     and r > 1 free of square factors (as far as they are found:
//     completely below 2^64, by trial division by small primes above),
//     with gcd(p, |q|, d) == 1.
// The smaller of two conjugate roots has q < 0.
struct Reale {
    Intero p;
    Intero q;
    Intero r;
    Intero d = 1;
};

// -1, 0 or 1 as x is below, equal to or above y; exact.
int confronta(const Reale &x, const Reale &y);

// x to double precision, without the cancellation of p - q sqrt(r): the
// same bits on every platform. Worked out on integers alone: the nearest
// double, unless x is within a relative 2^-80 of halfway between two.
double approssima(const Reale &x);

// The sign of the left-hand side on a stretch of the line.
enum Segno { NEGATIVO = -1, NULLO = 0, POSITIVO = 1 };

// One end of a stretch of the solution set: -oo / +oo, or a root, closed
// when the root belongs to the set.
struct Estremo {
    bool infinito = true;
    Reale valore;
    bool chiuso = false;
};

// A stretch of the solution set; a single point has both ends closed on
// the same root.
struct Intervallo {
    Estremo inizio;
    Estremo fine;
};

struct Soluzione {
    // The coefficients and relation as typed (verso 1 >, 2 <, 3 >=, 4 <=).
    Decimale a0, b0, c0;
    int verso0 = 1;
    // Multiplied by -1 because a0 < 0; a, b, c, verso as solved.
    bool invertita = false;
    Decimale a, b, c;
    int verso = 1;
    // 2, 1 (a == 0, b != 0) or 0 (a == b == 0).
    int grado = 2;
    // Degree 2: b^2, 4ac and delta = b^2 - 4ac, exact; radicedelta is
    // sqrt(delta) in lowest terms when delta >= 0.
    Decimale b2, quattroac, delta;
    Reale radicedelta;
    // The distinct real roots in increasing order (none, one or two).
    std::vector<Reale> radici;
    // The sign of the left-hand side on each stretch between the roots:
    // radici.size() + 1 entries, left to right.
    std::vector<Segno> segni;
    // The solution set, stretches left to right; empty for the empty set.
    std::vector<Intervallo> insieme;
};

// Solves a x^2 + b x + c (verso) 0 for the three coefficient texts.
Soluzione risolviesatta(const char *ta, const char *tb, const char *tc, int verso);

// Texts of the exact values, in the program's notation. With `unicode`
// the signs are −, √, ∞, ∪, ∅ (UTF-8); otherwise plain ASCII that a
// computer algebra system reads as written: -2, 5/2, (-1-sqrt(5))/2,
// sqrt(2), -sqrt(2), 3*sqrt(2)/2.
std::string testodecimale(const Decimale &x, bool unicode);
std::string testoreale(const Reale &x, bool unicode);
// "S = ..." with ( ) [ ] and " ; " between the ends, -oo / +oo, " U "
// (∪) between stretches, {x} for a single point, ∅ ({} in ASCII) for the
// empty set, (-oo ; +oo) for every real number.
std::string testoinsieme(const std::vector<Intervallo> &insieme, bool unicode);

} // namespace esatto
