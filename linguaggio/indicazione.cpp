// The text of a refused line and a caret under the place at fault.
#include "lessico.h"

namespace linguaggio {

std::string indicazione(std::string_view testo, std::size_t colonna) {
    std::string riga;
    std::size_t caratteri = 0;
    // A byte-order mark before the first character takes no column of the
    // line's, nor of the screen's.
    std::size_t i = testo.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    for (; i < testo.size() && caratteri < MASSIMOCARATTERI; ++caratteri) {
        const Carattere c = decodifica(testo, i);
        if (c.lunghezza == 0) {
            riga += '?';
            ++i;
        } else if (c.codice < 0x20 || (c.codice >= 0x7F && c.codice < 0xA0)) {
            // A tab would widen the line by a terminal's own rule, and other
            // control characters would act on the terminal: one cell each.
            riga += c.codice == '\t' ? ' ' : '?';
            i += c.lunghezza;
        } else {
            riga.append(testo.substr(i, c.lunghezza));
            i += c.lunghezza;
        }
    }
    if (i < testo.size()) {
        riga += "…";
    }
    return riga + "\n" + std::string(colonna, ' ') + "^\n";
}

} // namespace linguaggio
