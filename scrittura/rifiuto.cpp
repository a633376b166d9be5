/*
 * Puts into one Italian sentence why a polynomial or a fraction was not solved. Both public
 * overloads take the outcome, the factor left whole and a degree out of their own Risoluzione and
 * pass them to motivo, which picks the sentence; nothing is kept between calls.
 */
#include "rifiuto.h"

#include "polinomi.h"
#include "testopolinomio.h"

#include <algorithm>

namespace {

std::string motivo(polinomiale::Esito esito, const algebra::Fattore &nonscomposto, int grado,
                   bool unicode) {
    switch (esito) {
    case polinomiale::Esito::nonscomposto: {
        const algebra::Polinomio &p = nonscomposto.polinomio;
        // Of degree 6 or more it may still be a product of two cubics: only
        // what was looked for is said.
        return testopolinomio(p, unicode) +
               (algebra::grado(p) <= 5
                    ? " non si scompone nei razionali"
                    : " non ha fattori razionali di primo o secondo grado: non si scompone qui");
    }
    // Two numbers are given, the degree met and the highest that can be factored, so that the
    // reader sees by how much it is exceeded.
    case polinomiale::Esito::gradoeccessivo:
        return "grado " + std::to_string(grado) + ": si scompone fino al grado " +
               std::to_string(algebra::gradomassimofattorizzabile);
    case polinomiale::Esito::coefficientieccessivi:
        return "coefficienti troppo grandi per cercarne i divisori e scomporre il polinomio";
    case polinomiale::Esito::ricercaeccessiva:
        return "troppi divisori da provare per scomporre il polinomio";
    case polinomiale::Esito::risolta:
        break;
    }
    // Reached for risolta, where there is nothing to explain: the text is empty.
    return "";
}

} // namespace

std::string motivorifiuto(const polinomiale::Risoluzione &risoluzione, bool unicode) {
    return motivo(risoluzione.esito, risoluzione.nonscomposto, risoluzione.grado, unicode);
}

std::string motivorifiuto(const fratta::Risoluzione &risoluzione, bool unicode) {
    // Either polynomial may be the one of too high a degree, so the larger is reported: 3 over 7
    // gives 7.
    const int grado =
        std::max(algebra::grado(risoluzione.numeratore), algebra::grado(risoluzione.denominatore));
    return motivo(risoluzione.esito, risoluzione.nonscomposto, grado, unicode);
}
