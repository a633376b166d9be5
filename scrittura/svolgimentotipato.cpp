#include "svolgimentotipato.h"

#include "acapo.h"
#include "disegno.h"
#include "espressione.h"
#include "polinomi.h"
#include "simboli.h"
#include "svolgimento.h"
#include "testiesatti.h"
#include "testopolinomio.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

std::string relazione(algebra::Verso verso, bool unicode) {
    return algebra::testoverso(verso, unicode);
}

std::string numero(const algebra::Razionale &x, bool unicode) {
    return testoreale(algebra::razionale(x), unicode);
}

// costante · product of the factors, as written after "P(x) =".
std::string prodotto(const algebra::Fattorizzazione &f, bool unicode) {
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

// Where a factor raised to its power is positive, from its own study.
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

void prodottodifattori(const polinomiale::Risoluzione &r, int colonne, bool unicode,
                       std::vector<std::string> &righe) {
    const algebra::Fattorizzazione &f = r.fattorizzazione;
    std::vector<std::string> testo{"Si scompone in fattori:", testopolinomio(r.intero, unicode) +
                                                                  " = " + prodotto(f, unicode)};
    if (f.costante < 0) {
        testo.push_back("Il fattore numerico " + numero(f.costante, unicode) +
                        " \u00E8 negativo: cambia il segno del prodotto.");
    }
    testo.emplace_back("Si studia il segno di ogni fattore:");
    std::transform(
        r.schema.righe.begin(), r.schema.righe.end(), std::back_inserter(testo),
        [unicode](const polinomiale::RigaSchema &riga) { return dovepositivo(riga, unicode); });
    testo.emplace_back();
    const std::vector<std::string> scritto = scrittura::impagina(testo, colonne, unicode);
    righe.insert(righe.end(), scritto.begin(), scritto.end());
    const std::vector<std::string> figura = disegno(r.schema, colonne, unicode);
    righe.insert(righe.end(), figura.begin(), figura.end());
    righe.emplace_back();
    righe.push_back(testoinsieme(r.insieme, unicode));
}

} // namespace

std::vector<std::string> svolgimentotipato(const linguaggio::Disequazione &disequazione,
                                           const polinomiale::Risoluzione &r, int colonne,
                                           bool unicode) {
    std::vector<std::string> testo{"Svolgimento",
                                   scrittura::testodisequazione(disequazione, unicode)};
    const std::string verso = " " + relazione(r.verso, unicode) + " 0";
    testo.emplace_back("Si porta tutto al primo membro e si riduce:");
    testo.push_back(testopolinomio(r.polinomio, unicode) + verso);
    if (r.denominatore != 1) {
        testo.push_back("Si moltiplica per " + r.denominatore.str() +
                        ", il denominatore comune (positivo: il verso resta):");
        testo.push_back(testopolinomio(r.intero, unicode) + verso);
    }
    std::vector<std::string> righe = scrittura::impagina(testo, colonne, unicode);
    if (r.grado <= 2) {
        // The quadratic's own working, without its heading.
        const std::vector<std::string> lavoro = svolgimento(r.quadratica, colonne, unicode);
        righe.insert(righe.end(), lavoro.begin() + 1, lavoro.end());
    } else {
        prodottodifattori(r, colonne, unicode, righe);
    }
    return righe;
}
