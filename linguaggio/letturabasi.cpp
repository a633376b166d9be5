// The bases of the grammar (linguaggio.h): a number, the unknown, a bracket,
// an absolute value, a root, a vulgar fraction.
#include "lettore.h"

#include <string>
#include <utility>

namespace linguaggio::lettura {

namespace {

// A vulgar fraction as the bracket it stands for: ½ is (1/2), so that ½x,
// 2·½ and ½² mean what they show, and the text written back reads as the
// same tree.
Espressione frazionevolgare(const Gettone &g) {
    const std::size_t barra = g.cifre.find('/');
    Espressione sopra = nodo(Tipo::NUMERO, g.colonna);
    sopra.cifre = g.cifre.substr(0, barra);
    Espressione sotto = nodo(Tipo::NUMERO, g.colonna);
    sotto.cifre = g.cifre.substr(barra + 1);
    return traparentesi(binario(Tipo::QUOZIENTE, g.colonna, std::move(sopra), std::move(sotto)),
                        g.colonna);
}

// Where a term should start and none does.
[[noreturn]] void mancatermine(const Lettore &l) {
    const Gettone &g = l.corrente;
    if (e(l, Voce::PIU) || e(l, Voce::MENO)) {
        errore(g.colonna, citato(g.testo) + " dopo " + citato(l.precedente) +
                              ": un segno qui va tra parentesi, come 2·(−3)");
    }
    if (!l.precedente.empty()) {
        errore(g.colonna, "manca un termine dopo " + citato(l.precedente));
    }
    if (e(l, Voce::FINE)) {
        errore(g.colonna, "manca la disequazione");
    }
    errore(g.colonna, "manca un termine prima di " + citato(g.testo));
}

// Whether the '|' at which `l` stands, straight after one that opens, opens
// another (||x| − 1|) rather than closing an empty one: a term follows it.
bool apreancora(const Lettore &l) {
    Lessico avanti = l.lessico;
    try {
        switch (prossimo(avanti).voce) {
        case Voce::NUMERO:
        case Voce::INCOGNITA:
        case Voce::APERTA:
        case Voce::BARRA:
        case Voce::RADICE:
        case Voce::PIU:
        case Voce::MENO:
            return true;
        default:
            return false;
        }
    } catch (const Fallimento &) {
        // Refused when it is read in turn, at its own place.
        return true;
    }
}

// Whether the '|' at which `l` stands opens an absolute value, where the
// pairing being read says so: false without one.
bool aperturafissata(const Lettore &l) {
    return l.ruoli != nullptr && l.barra < l.ruoli->size() && (*l.ruoli)[l.barra];
}

// '|' espressione '|'
Espressione assoluto(Lettore &l) {
    const std::size_t colonna = l.corrente.colonna;
    if (l.ruoli != nullptr && !aperturafissata(l)) {
        // In this pairing the bar closes: no term starts here.
        errore(colonna, "'|' che chiude un valore assoluto mai aperto");
    }
    entra(l, colonna, "troppe parentesi una dentro l'altra");
    avanza(l);
    if (e(l, Voce::BARRA) && !(l.ruoli != nullptr ? aperturafissata(l) : apreancora(l))) {
        errore(colonna, "valore assoluto vuoto: tra le due '|' va un'espressione");
    }
    const bool fuori = l.inbarra;
    l.inbarra = true;
    Espressione dentro = espressione(l);
    l.inbarra = fuori;
    const std::string aperta = "'|' della colonna " + colonnaumana(colonna);
    if (e(l, Voce::FINE)) {
        errore(colonna, "valore assoluto non chiuso: manca la '|' che chiude " + aperta);
    }
    if (!e(l, Voce::BARRA)) {
        errore(l.corrente.colonna, "manca '|' per chiudere " + aperta);
    }
    esci(l);
    avanza(l);
    Espressione n = nodo(Tipo::ASSOLUTO, colonna);
    n.figli.push_back(std::move(dentro));
    return n;
}

// radice := ( '√' | '∛' ) radicando | ( 'sqrt' | 'cbrt' ) '(' espressione ')'
// The radicand's brackets are left out of the tree: √(x) and √x, sqrt(2)
// and √2 are the same root.
Espressione radice(Lettore &l) {
    const Gettone g = l.corrente;
    entra(l, g.colonna, "troppe radici una dentro l'altra");
    avanza(l);
    if (g.parola && !e(l, Voce::APERTA)) {
        errore(l.corrente.colonna,
               "dopo " + citato(g.testo) + " va la parentesi, come " + g.testo + "(x + 1)");
    }
    Espressione radicando = base(l);
    esci(l);
    const bool racchiuso = radicando.tipo == Tipo::PARENTESI;
    if (!racchiuso && (e(l, Voce::ALLA) || e(l, Voce::APICE))) {
        errore(l.corrente.colonna, "esponente ambiguo dopo una radice: la radice di una potenza si "
                                   "scrive √(x²), la potenza di una radice (√x)²");
    }
    Espressione n = nodo(Tipo::RADICE, g.colonna);
    n.indice = g.indice;
    n.figli.push_back(racchiuso ? std::move(radicando.figli[0]) : std::move(radicando));
    return n;
}

} // namespace

// base := numero | 'x' | '(' espressione ')' | '[' espressione ']' | '{' espressione '}'
//       | '|' espressione '|' | radice
Espressione base(Lettore &l) {
    const Gettone &g = l.corrente;
    if (e(l, Voce::BARRA)) {
        return assoluto(l);
    }
    if (e(l, Voce::RADICE)) {
        return radice(l);
    }
    if (e(l, Voce::NUMERO)) {
        Espressione n = numero(g);
        avanza(l);
        return n;
    }
    if (e(l, Voce::INCOGNITA)) {
        Espressione n = nodo(Tipo::INCOGNITA, g.colonna);
        avanza(l);
        return n;
    }
    if (e(l, Voce::FRAZIONE)) {
        Espressione n = frazionevolgare(g);
        avanza(l);
        return n;
    }
    if (!e(l, Voce::APERTA)) {
        mancatermine(l);
    }
    const std::size_t colonna = g.colonna;
    const char apertura = g.testo[0];
    entra(l, colonna, "troppe parentesi una dentro l'altra");
    avanza(l);
    const bool fuori = l.inbarra;
    l.inbarra = false;
    Espressione dentro = espressione(l);
    l.inbarra = fuori;
    const std::string aperta =
        "'" + std::string(1, apertura) + "' della colonna " + colonnaumana(colonna);
    if (e(l, Voce::FINE)) {
        errore(colonna, "parentesi non chiusa: " + aperta);
    }
    if (!e(l, Voce::CHIUSA)) {
        errore(l.corrente.colonna,
               "manca '" + std::string(1, chiusura(apertura)) + "' per chiudere " + aperta);
    }
    if (l.corrente.testo[0] != chiusura(apertura)) {
        errore(l.corrente.colonna, citato(l.corrente.testo) + " non chiude " + aperta);
    }
    esci(l);
    avanza(l);
    Espressione n = nodo(Tipo::PARENTESI, colonna);
    n.parentesi = apertura;
    n.figli.push_back(std::move(dentro));
    return n;
}

bool apreaccanto(const Lettore &l) {
    return l.ruoli != nullptr ? aperturafissata(l) : !l.inbarra && apreancora(l);
}

} // namespace linguaggio::lettura
