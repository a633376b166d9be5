/*
 * Negates the three coefficients and swaps the relation code, 1 with 2 and 3 with 4.
 */
#include "solver.h"

void invertisegni(float &a, float &b, float &c, int &verso) {
    a = -a;
    b = -b;
    c = -c;
    switch (verso) {
    case 1:
        verso = 2;
        break;
    case 2:
        verso = 1;
        break;
    case 3:
        verso = 4;
        break;
    case 4:
        verso = 3;
        break;
    default:
        break;
    }
}
