#include "solver.h"

#include "console.h"

#include <cmath>
#include <iostream>
#include <limits>

// The answers depend on where values are rounded: the coefficients, b^2, the
// discriminant and the roots are single precision, pow and sqrt work in
// double precision, and everything in between is carried with a 64-bit
// significand and a wide exponent, so that 4ac is exact and no intermediate
// overflows. long double is that format on x86 with GCC and Clang.
using esteso = long double;
static_assert(std::numeric_limits<esteso>::digits == 64,
              "intermediate results need a 64-bit significand (x87 extended precision)");
static_assert(std::numeric_limits<float>::is_iec559, "coefficients are IEEE single precision");

float discriminante(float a, float b, float c) {
    const auto b2 = static_cast<float>(std::pow(static_cast<double>(b), 2));
    return static_cast<float>(b2 - static_cast<esteso>(a) * 4 * c);
}

namespace {

void scriviinsiemevuoto() {
    std::cout << "\n\n\tS = ";
    consolewriteemptyset();
    std::cout << "\n";
}

void scrivitutti() {
    std::cout << "\n\n\tS = (-oo ; +oo)\n";
}

void scriviradici(float lo, float hi, int verso) {
    switch (verso) {
    case 1:
        std::cout << "\n\n\t x < " << lo << " V x > " << hi;
        std::cout << "\n\n\tS = (-oo ; " << lo << ") U (" << hi << " ; +oo)";
        break;
    case 2:
        std::cout << "\n\n\t" << lo << " < x < " << hi;
        std::cout << "\n\n\tS = (" << lo << " ; " << hi << ")";
        break;
    case 3:
        std::cout << "\n\n\t x <= " << lo << " V x >= " << hi;
        std::cout << "\n\n\tS = (-oo ; " << lo << "] U [" << hi << " ; +oo)";
        break;
    case 4:
        std::cout << "\n\n\t" << lo << " <= x <= " << hi;
        std::cout << "\n\n\tS = [" << lo << " ; " << hi << "]";
        break;
    default:
        break;
    }
    std::cout << std::endl;
}

} // namespace

void calcola(float a, float b, float c, int verso) {
    if (a == 0) {
        std::cout << "\n\nLequazione non puo' effere svolta perche' il coefficiente a e' uguale "
                     "a 0.";
        return;
    }
    const float delta = discriminante(a, b, c);
    if (delta < 0) {
        if (verso == 1 || verso == 3) {
            scrivitutti();
        } else {
            scriviinsiemevuoto();
        }
    } else if (delta == 0) {
        const auto x = static_cast<float>(b / (static_cast<esteso>(a) * -2));
        switch (verso) {
        case 1:
            std::cout << "\n\n\tS = (-oo ; " << x << ") U (" << x << " ; +oo)" << std::endl;
            break;
        case 2:
            scriviinsiemevuoto();
            break;
        case 3:
            scrivitutti();
            break;
        case 4:
            std::cout << "\n\n\tRisultato : x = " << x << std::endl;
            break;
        default:
            break;
        }
    } else if (delta > 0) {
        const double radice = std::sqrt(static_cast<double>(delta));
        const esteso dueA = static_cast<esteso>(a) + a;
        const auto x1 = static_cast<float>((-static_cast<esteso>(b) + radice) / dueA);
        const auto x2 = static_cast<float>((-static_cast<esteso>(b) - radice) / dueA);
        if (x1 > x2) {
            scriviradici(x2, x1, verso);
        } else {
            scriviradici(x1, x2, verso);
        }
    }
    // A discriminant that is not a number meets none of the tests: nothing is
    // written.
}
