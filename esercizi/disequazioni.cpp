/*
 * Reduces a list of inequalities in one call, then solves them one by one in the same order,
 * stopping at the first one refused.
 */
#include "disequazioni.h"

#include "riduzione.h"

namespace esercizi {

Parti risolvidisequazioni(const std::vector<linguaggio::Disequazione> &disequazioni) {
    const std::vector<riscritture::RiduzioneFratta> riduzioni =
        riscritture::riducifratte(disequazioni);
    std::vector<Parte> parti;
    parti.reserve(disequazioni.size());
    for (std::size_t i = 0; i < disequazioni.size(); ++i) {
        if (const auto *errore = std::get_if<linguaggio::Errore>(&riduzioni[i])) {
            return *errore;
        }
        const auto &f = std::get<riscritture::Fratta>(riduzioni[i]);
        const algebra::Verso verso = disequazioni[i].verso;
        // Without divisors it is a polynomial, with them a fraction. Both arms are wrapped in
        // Parte to give the conditional one type.
        parti.push_back(
            f.divisori.empty()
                ? Parte(polinomiale::risolvipolinomio(f.numeratore, verso, f.fattori))
                : Parte(fratta::risolvifratta(f.numeratore, f.denominatore, f.divisori, verso)));
    }
    return parti;
}

} // namespace esercizi
