/*
 * Solves the inequality in single precision by the sign of the discriminant, giving a verdict and,
 * where there are roots, their values. A zero a is turned away first, and a negative one must not
 * be passed: a negative discriminant is read as a trinomial positive everywhere.
 */
#include "solver.h"

#include "esteso.h"

#include <cmath>

Risultato risolvi(float a, float b, float c, algebra::Verso verso) {
    Risultato risultato;
    risultato.verso = verso;
    if (a == 0) {
        risultato.verdetto = COEFFICIENTEAZERO;
        return risultato;
    }
    const float delta = discriminante(a, b, c);
    risultato.delta = delta;
    if (delta < 0) {
        // The trinomial is positive for every x.
        risultato.verdetto = algebra::soddisfa(1, verso) ? TUTTIIREALI : INSIEMEVUOTO;
    } else if (delta == 0) {
        risultato.x = radicedoppia(a, b);
        // With a > 0 the trinomial is zero at x and positive elsewhere, so the relation alone
        // decides: x² − 2x + 1 ≤ 0 leaves only x = 1.
        switch (verso) {
        case algebra::MAGGIORE:
            risultato.verdetto = TUTTITRANNE;
            break;
        case algebra::MINORE:
            risultato.verdetto = INSIEMEVUOTO;
            break;
        case algebra::MAGGIOREUGUALE:
            risultato.verdetto = TUTTIIREALI;
            break;
        case algebra::MINOREUGUALE:
            risultato.verdetto = SOLOUNPUNTO;
            break;
        default:
            break;
        }
    } else if (delta > 0) {
        const double radicedelta = std::sqrt(static_cast<double>(delta));
        const float x1 = radice(a, b, radicedelta);
        const float x2 = radice(a, b, -radicedelta);
        risultato.verdetto = DUERADICI;
        risultato.lo = x1 > x2 ? x2 : x1;
        risultato.hi = x1 > x2 ? x1 : x2;
    }
    // A discriminant that is not a number meets none of the tests.
    return risultato;
}
