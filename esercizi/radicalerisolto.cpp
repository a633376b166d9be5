/*
 * Solves the systems built from a radical and joins their sets, then solves its conditions of
 * existence and intersects them; the first refusal ends the work, the systems' before the
 * conditions'.
 */
#include "radicalerisolto.h"

#include "disequazioni.h"

#include <algorithm>
#include <utility>

namespace esercizi {

RisoluzioneRadicale risolviradicale(const riscritture::Radicale &radicale) {
    RadicaleRisolto r;
    for (const std::vector<linguaggio::Disequazione> &sistema : radicale.sistemi) {
        Parti parti = risolvidisequazioni(sistema);
        if (const auto *errore = std::get_if<linguaggio::Errore>(&parti)) {
            return *errore;
        }
        r.sistemi.push_back(std::move(std::get<std::vector<Parte>>(parti)));
    }
    // The conditions below are not intersected into this union: the two results stay side by side.
    r.unione = sistema::unionedisistemi(r.sistemi);
    Parti esistenza = risolvidisequazioni(radicale.esistenza);
    if (const auto *errore = std::get_if<linguaggio::Errore>(&esistenza)) {
        return *errore;
    }
    r.esistenza = std::move(std::get<std::vector<Parte>>(esistenza));
    // Sized in advance because transform writes over existing elements.
    std::vector<std::vector<esatto::Intervallo>> insiemi(r.esistenza.size());
    std::transform(r.esistenza.begin(), r.esistenza.end(), insiemi.begin(), sistema::insiemedi);
    r.condizioni = sistema::interseca(insiemi);
    return r;
}

} // namespace esercizi
