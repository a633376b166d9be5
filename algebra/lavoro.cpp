#include "lavoro.h"

namespace algebra {

namespace {

// One program answers one line at a time, on one thread.
std::uint64_t resto = 0;
bool attivo = false;

} // namespace

Budget::Budget(std::uint64_t budget)
    : restoprima(resto), iniziale(attivo && resto < budget ? resto : budget), attivoprima(attivo) {
    resto = iniziale;
    attivo = true;
}

Budget::~Budget() {
    const std::uint64_t speso = iniziale - resto;
    resto = attivoprima ? restoprima - speso : restoprima;
    attivo = attivoprima;
}

void lavora(std::uint64_t unita) {
    if (!attivo) {
        return;
    }
    if (unita > resto) {
        resto = 0;
        throw Troppolavoro();
    }
    resto -= unita;
}

} // namespace algebra
