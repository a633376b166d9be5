#include "rifiuto.h"

#include "polinomi.h"
#include "testopolinomio.h"

std::string motivorifiuto(const polinomiale::Risoluzione &risoluzione, bool unicode) {
    switch (risoluzione.esito) {
    case polinomiale::Esito::nonscomposto: {
        const algebra::Polinomio &p = risoluzione.nonscomposto.polinomio;
        // Of degree 6 or more it may still be a product of two cubics: only
        // what was looked for is said.
        return testopolinomio(p, unicode) +
               (algebra::grado(p) <= 5
                    ? " non si scompone nei razionali"
                    : " non ha fattori razionali di primo o secondo grado: non si scompone qui");
    }
    case polinomiale::Esito::gradoeccessivo:
        return "grado " + std::to_string(risoluzione.grado) + ": si scompone fino al grado " +
               std::to_string(algebra::gradomassimofattorizzabile);
    case polinomiale::Esito::coefficientieccessivi:
        return "coefficienti troppo grandi per cercarne i divisori e scomporre il polinomio";
    case polinomiale::Esito::ricercaeccessiva:
        return "troppi divisori da provare per scomporre il polinomio";
    case polinomiale::Esito::risolta:
        break;
    }
    return "";
}
