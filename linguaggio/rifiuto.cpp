/*
 * Throws each refusal as a Fallimento holding its column and reason.
 */
#include "rifiuto.h"

#include <utility>

namespace linguaggio {

void errore(std::size_t colonna, std::string messaggio) {
    throw Fallimento{Errore{colonna, std::move(messaggio)}};
}

} // namespace linguaggio
