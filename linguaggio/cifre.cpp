/*
 * Turns typed digits into an exact fraction, and refuses a fraction whose numerator or denominator
 * takes more bits than the limit allows. Both work on big integers, so nothing is rounded.
 */
#include "cifre.h"

#include "rifiuto.h"

#include <string>

namespace linguaggio {

using algebra::Intero;
using algebra::Razionale;

Razionale valorecifre(const std::string &cifre) {
    Intero numeratore = 0;
    Intero denominatore = 1;
    bool decimali = false;
    for (const char c : cifre) {
        if (c == '.' || c == ',') {
            decimali = true;
            continue;
        }
        // Expects only ASCII digits and a separator. "0,25" builds 25 over 100.
        numeratore = numeratore * 10 + (c - '0');
        if (decimali) {
            denominatore *= 10;
        }
    }
    return algebra::frazione(numeratore, denominatore);
}

void controllagrandezza(const algebra::Razionale &x, std::size_t colonna) {
    // A number of d digits has at most d·log2(10) + 1 bits, and log2(10) < 3.322.
    constexpr std::size_t massimibit = std::size_t{MASSIMECIFRECALCOLO} * 3322 / 1000 + 1;
    const auto bit = [](const algebra::Intero &n) {
        // msb accepts neither zero nor a negative number, hence the separate case and abs.
        return n == 0 ? std::size_t{0} : std::size_t{boost::multiprecision::msb(abs(n))} + 1;
    };
    if (bit(numerator(x)) > massimibit || bit(denominator(x)) > massimibit) {
        errore(colonna, "numeri troppo grandi (al massimo circa " +
                            std::to_string(MASSIMECIFRECALCOLO) + " cifre)");
    }
}

} // namespace linguaggio
