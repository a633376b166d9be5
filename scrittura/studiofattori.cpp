#include "studiofattori.h"

#include "simboli.h"
#include "testiesatti.h"
#include "testopolinomio.h"

#include <cstddef>

namespace {

std::string numero(const algebra::Razionale &x, bool unicode) {
    return testoreale(algebra::razionale(x), unicode);
}

} // namespace

std::string costantenegativa(const algebra::Fattorizzazione &f, bool unicode) {
    return "Il fattore numerico " + numero(f.costante, unicode) +
           " \u00E8 negativo: cambia il segno";
}

std::string testoprodotto(const algebra::Fattorizzazione &f, bool unicode) {
    const bool solo = f.fattori.size() == 1;
    std::string testo;
    if (f.costante == -1) {
        testo = simboli(unicode).meno;
    } else if (f.costante != 1) {
        testo = numero(f.costante, unicode);
    }
    for (const algebra::Fattore &fattore : f.fattori) {
        testo += testofattore(fattore, unicode, !solo || !testo.empty());
    }
    return testo;
}

std::string dovepositivo(const polinomiale::RigaSchema &riga, bool unicode) {
    const esatto::Soluzione &s = riga.studio;
    const bool pari = riga.fattore.esponente % 2 == 0;
    std::string testo = testofattore(riga.fattore, unicode, false) + " > 0  per ";
    if (s.radici.empty()) {
        testo += "ogni x";
    } else if (pari) {
        for (std::size_t i = 0; i < s.radici.size(); ++i) {
            testo += (i > 0 ? " e x " : "x ") + std::string(unicode ? "\u2260" : "!=") + " " +
                     testoreale(s.radici[i], unicode);
        }
    } else if (s.radici.size() == 1) {
        testo += "x > " + testoreale(s.radici[0], unicode);
    } else {
        testo += "x < " + testoreale(s.radici[0], unicode) + " \u2228 x > " +
                 testoreale(s.radici[1], unicode);
    }
    if (s.grado == 2) {
        const Simboli &z = simboli(unicode);
        testo += "  (" + z.delta + " = " + testodecimale(s.delta, unicode) +
                 (s.radici.empty() ? " < 0)" : ")");
    }
    return testo;
}
