/*
 * Solves a second-degree inequality in single precision: the sign of the discriminant, together
 * with verso where it matters, selects the verdict and which of x, lo and hi are filled.
 */
#include "solver.h"

#include "esteso.h"

#include <cmath>

Risultato risolvi(float a, float b, float c, int verso) {
    Risultato risultato;
    risultato.verso = verso;
    if (a == 0) {
        risultato.verdetto = COEFFICIENTEAZERO;
        return risultato;
    }
    const float delta = discriminante(a, b, c);
    risultato.delta = delta;
    if (delta < 0) {
        // For a positive a the polynomial stays above 0, so 1 and 3 hold everywhere, 2 and 4
        // nowhere.
        risultato.verdetto = verso == 1 || verso == 3 ? TUTTIIREALI : INSIEMEVUOTO;
    } else if (delta == 0) {
        risultato.x = radicedoppia(a, b);
        switch (verso) {
        case 1:
            risultato.verdetto = TUTTITRANNE;
            break;
        case 2:
            risultato.verdetto = INSIEMEVUOTO;
            break;
        case 3:
            risultato.verdetto = TUTTIIREALI;
            break;
        case 4:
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
        // Which root is smaller depends on the sign of a, so they are sorted here; stessoinsieme
        // relies on lo coming first.
        risultato.lo = x1 > x2 ? x2 : x1;
        risultato.hi = x1 > x2 ? x1 : x2;
    }
    // A discriminant that is not a number meets none of the tests.
    return risultato;
}
