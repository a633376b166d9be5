/*
 * Multiplies an inequality by -1, mirroring the relation with algebra::specchio.
 */
#include "solver.h"

void invertisegni(float &a, float &b, float &c, algebra::Verso &verso) {
    a = -a;
    b = -b;
    c = -c;
    verso = algebra::specchio(verso);
}
