// Questions on a whole tree: whether it holds a kind of node, and whether
// two trees are the same, their columns left out.
#include "linguaggio.h"

#include <algorithm>

namespace linguaggio {

bool stessoalbero(const Espressione &a, const Espressione &b) {
    if (a.tipo != b.tipo || a.cifre != b.cifre || a.esponente != b.esponente ||
        a.indice != b.indice || a.parentesi != b.parentesi || a.implicito != b.implicito ||
        a.figli.size() != b.figli.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.figli.size(); ++i) {
        if (!stessoalbero(a.figli[i], b.figli[i])) {
            return false;
        }
    }
    return true;
}

bool stessoalbero(const Disequazione &a, const Disequazione &b) {
    return a.verso == b.verso && stessoalbero(a.sinistra, b.sinistra) &&
           stessoalbero(a.destra, b.destra);
}

bool contiene(const Espressione &espressione, Tipo tipo) {
    return espressione.tipo == tipo ||
           std::any_of(espressione.figli.begin(), espressione.figli.end(),
                       [tipo](const Espressione &figlio) { return contiene(figlio, tipo); });
}

bool contiene(const Disequazione &disequazione, Tipo tipo) {
    return contiene(disequazione.sinistra, tipo) || contiene(disequazione.destra, tipo);
}

} // namespace linguaggio
