// The recursive descent reader of an inequality: one function per rule of
// the grammar in linguaggio.h, the rule above it.
#include "lettore.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

namespace linguaggio {

namespace {

struct Lettore {
    Lessico lessico;
    Gettone corrente;
    std::string precedente; // the last token read, as typed, for "manca un termine dopo …"
    std::size_t finito = 0; // bytes: where the last token read ends
    unsigned livello = 0;   // brackets and exponents open around the current one
    // Whether the innermost group open is an absolute value, where a '|'
    // after a term closes it; inside a bracket it opens another.
    bool inbarra = false;
    std::vector<LetturaDubbia> dubbie;
    // One pairing of the line's bars, read as it says (true: the bar opens),
    // in place of the rule above; `barra` counts the bars read so far.
    const std::vector<bool> *ruoli = nullptr;
    std::size_t barra = 0;
    // Where a product by juxtaposition starts its right factor (bytes): the
    // pairing read is written back with a '·' there, next to a bar.
    std::vector<std::size_t> accostati;
};

void avanza(Lettore &l) {
    if (l.corrente.voce == Voce::BARRA) {
        ++l.barra;
    }
    l.precedente = std::move(l.corrente.testo);
    l.finito = l.lessico.posizione;
    l.corrente = prossimo(l.lessico);
}

bool e(const Lettore &l, Voce voce) {
    return l.corrente.voce == voce;
}

std::string citato(const std::string &testo) {
    return "'" + testo + "'";
}

std::string colonnaumana(std::size_t colonna) {
    return std::to_string(colonna + 1);
}

// The depth guard: every bracket and every exponent over an exponent is one
// level more, and the reader's recursion with it.
void entra(Lettore &l, std::size_t colonna, const char *cosa) {
    if (++l.livello > MASSIMAPROFONDITA) {
        errore(colonna,
               std::string(cosa) + " (al massimo " + std::to_string(MASSIMAPROFONDITA) + ")");
    }
}

void esci(Lettore &l) {
    --l.livello;
}

Espressione nodo(Tipo tipo, std::size_t colonna) {
    Espressione n;
    n.tipo = tipo;
    n.colonna = colonna;
    return n;
}

Espressione binario(Tipo tipo, std::size_t colonna, Espressione a, Espressione b) {
    Espressione n = nodo(tipo, colonna);
    n.figli.push_back(std::move(a));
    n.figli.push_back(std::move(b));
    return n;
}

Espressione numero(const Gettone &g) {
    Espressione n = nodo(Tipo::NUMERO, g.colonna);
    n.cifre = g.cifre;
    return n;
}

Espressione traparentesi(Espressione dentro, std::size_t colonna) {
    Espressione n = nodo(Tipo::PARENTESI, colonna);
    n.parentesi = '(';
    n.figli.push_back(std::move(dentro));
    return n;
}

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

// A value past MASSIMOESPONENTE, where every larger one stops: exponents
// are reckoned in unsigned, and a base of MASSIMECIFRE digits to the
// MASSIMOESPONENTE would not fit.
constexpr unsigned OLTRE = MASSIMOESPONENTE + 1;

// The whole number an exponent's digits write, or OLTRE when it is larger.
unsigned intero(const std::string &cifre) {
    return std::accumulate(cifre.begin(), cifre.end(), 0U, [](unsigned valore, char c) {
        return std::min(valore * 10 + static_cast<unsigned>(c - '0'), OLTRE);
    });
}

// The value of an exponent (a number, or a number to an exponent), refused
// past MASSIMOESPONENTE. A power stops at OLTRE too: once past it, it stays
// past it, as 0 and 1 stay 0 and 1.
unsigned valoreesponente(const Espressione &esponente) {
    unsigned valore = 0;
    if (esponente.tipo == Tipo::POTENZA) {
        const unsigned sotto = intero(esponente.figli[0].cifre);
        if (sotto == 0 && esponente.esponente == 0) {
            errore(esponente.colonna, "0 elevato a 0 non ha valore");
        }
        valore = 1;
        for (unsigned i = 0; i < esponente.esponente; ++i) {
            valore = std::min(valore * sotto, OLTRE);
        }
    } else {
        valore = intero(esponente.cifre);
    }
    if (valore > MASSIMOESPONENTE) {
        errore(esponente.colonna,
               "esponente troppo grande (al massimo " + std::to_string(MASSIMOESPONENTE) + ")");
    }
    return valore;
}

Espressione potenza(Espressione base, Espressione esponente, std::size_t colonna) {
    Espressione n = nodo(Tipo::POTENZA, colonna);
    n.esponente = valoreesponente(esponente);
    n.figli.push_back(std::move(base));
    n.figli.push_back(std::move(esponente));
    return n;
}

Espressione espressione(Lettore &l);

// esponente := intero [ '^' esponente | apice ]
Espressione esponente(Lettore &l) {
    const Gettone &g = l.corrente;
    if (!e(l, Voce::NUMERO)) {
        if (e(l, Voce::FRAZIONE)) {
            errore(g.colonna, "esponente non intero");
        }
        if (e(l, Voce::MENO)) {
            errore(g.colonna, "esponente negativo: qui si scrivono solo interi da 0 in su");
        }
        if (e(l, Voce::INCOGNITA)) {
            errore(g.colonna, "l'incognita all'esponente non è prevista");
        }
        if (e(l, Voce::APERTA)) {
            errore(g.colonna, "esponente tra parentesi: si scrive solo il numero, come x^2");
        }
        errore(g.colonna, "manca l'esponente dopo " + citato(l.precedente));
    }
    if (!g.intero) {
        errore(g.colonna, "esponente non intero");
    }
    Espressione primo = numero(g);
    avanza(l);
    if (e(l, Voce::ALLA)) {
        const std::size_t colonna = l.corrente.colonna;
        entra(l, colonna, "troppi esponenti uno sull'altro");
        avanza(l);
        Espressione sopra = esponente(l);
        esci(l);
        return potenza(std::move(primo), std::move(sopra), colonna);
    }
    if (e(l, Voce::APICE)) {
        Espressione sopra = numero(l.corrente);
        Espressione n = potenza(std::move(primo), std::move(sopra), l.corrente.colonna);
        avanza(l);
        return n;
    }
    return primo;
}

char chiusura(char apertura) {
    return apertura == '(' ? ')' : apertura == '[' ? ']' : '}';
}

Espressione base(Lettore &l);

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

// '^' '(' [ '+' | '-' ] intero ')', as a book writes x^(2) and x^(−1), read
// from the bracket on; `colonna` is the '^'. A negative exponent gives the
// bracket (1/bⁿ), (1/b) for −1: the tree of what it means, which the
// reduction already takes to a fraction, and which written back reads again
// as the same tree.
Espressione potenzatraparentesi(Lettore &l, Espressione b, std::size_t colonna) {
    const std::size_t aperta = l.corrente.colonna;
    const char apertura = l.corrente.testo[0];
    avanza(l);
    const bool negativo = e(l, Voce::MENO);
    if (negativo || e(l, Voce::PIU)) {
        avanza(l);
    }
    const Gettone &g = l.corrente;
    if (e(l, Voce::INCOGNITA)) {
        errore(g.colonna, "l'incognita all'esponente non è prevista");
    }
    if (e(l, Voce::FRAZIONE) || (e(l, Voce::NUMERO) && !g.intero)) {
        errore(g.colonna, "esponente non intero");
    }
    if (!e(l, Voce::NUMERO)) {
        errore(g.colonna, "manca l'esponente dopo " + citato(l.precedente));
    }
    Espressione n = potenza(std::move(b), numero(g), colonna);
    avanza(l);
    const std::string aperto =
        "'" + std::string(1, apertura) + "' della colonna " + colonnaumana(aperta);
    if (e(l, Voce::FINE)) {
        errore(aperta, "parentesi non chiusa: " + aperto);
    }
    if (!e(l, Voce::CHIUSA)) {
        errore(l.corrente.colonna,
               "tra le parentesi dell'esponente va solo un intero, come x^(2) o x^(−1)");
    }
    if (l.corrente.testo[0] != chiusura(apertura)) {
        errore(l.corrente.colonna, citato(l.corrente.testo) + " non chiude " + aperto);
    }
    avanza(l);
    if (!negativo || n.esponente == 0) {
        return n;
    }
    Espressione uno = nodo(Tipo::NUMERO, colonna);
    uno.cifre = "1";
    Espressione sotto = n.esponente == 1 ? std::move(n.figli[0]) : std::move(n);
    return traparentesi(binario(Tipo::QUOZIENTE, colonna, std::move(uno), std::move(sotto)),
                        colonna);
}

// fattore := base [ '^' esponente | '^' '(' [ '+' | '-' ] intero ')' | apice ]
Espressione fattore(Lettore &l) {
    Espressione b = base(l);
    Espressione n;
    if (e(l, Voce::ALLA)) {
        const std::size_t colonna = l.corrente.colonna;
        avanza(l);
        if (e(l, Voce::APERTA)) {
            n = potenzatraparentesi(l, std::move(b), colonna);
        } else {
            n = potenza(std::move(b), esponente(l), colonna);
        }
    } else if (e(l, Voce::APICE)) {
        n = potenza(std::move(b), numero(l.corrente), l.corrente.colonna);
        avanza(l);
    } else {
        return b;
    }
    if (e(l, Voce::ALLA) || e(l, Voce::APICE)) {
        errore(l.corrente.colonna, "due esponenti di seguito: servono le parentesi, come (x²)³");
    }
    return n;
}

// Where, in a termine, the last division and the products by juxtaposition
// after it stand (bytes of the text): 1/2x(x + 1) is inizio "1", divisore
// "2", prodotti "x(x + 1)" up to fine.
struct Divisione {
    std::size_t colonna = 0; // of the division sign
    std::size_t inizio = 0;
    std::size_t divisore = 0;
    std::size_t finedivisore = 0;
    std::size_t prodotti = 0;
    std::size_t fine = 0;
};

// A division followed by products by juxtaposition, 1/2x(x + 1), kept as a
// reading that may surprise: (1/2)·x(x + 1), where 1/(2x(x + 1)) may have
// been meant.
void dubbia(Lettore &l, const Divisione &d) {
    const auto pezzo = [&](std::size_t da, std::size_t a) {
        return std::string(l.lessico.testo.substr(da, a - da));
    };
    l.dubbie.push_back(
        LetturaDubbia{d.colonna, pezzo(d.inizio, d.fine),
                      "(" + pezzo(d.inizio, d.finedivisore) + ")·" + pezzo(d.prodotti, d.fine),
                      pezzo(d.inizio, d.divisore) + "(" + pezzo(d.divisore, d.fine) + ")"});
}

// termine := fattore { ( '*' | '/' ) fattore | fattore-implicito }
Espressione termine(Lettore &l) {
    Divisione d;
    d.inizio = l.corrente.posizione;
    bool diviso = false; // the term so far ends with a division, or its products
    Espressione t = fattore(l);
    while (true) {
        const std::size_t colonna = l.corrente.colonna;
        if (e(l, Voce::PER) || e(l, Voce::DIVISO)) {
            if (diviso && d.fine != 0) {
                dubbia(l, d);
            }
            diviso = e(l, Voce::DIVISO);
            d.colonna = colonna;
            const Tipo tipo = e(l, Voce::PER) ? Tipo::PRODOTTO : Tipo::QUOZIENTE;
            avanza(l);
            d.divisore = l.corrente.posizione;
            t = binario(tipo, colonna, std::move(t), fattore(l));
            d.finedivisore = l.finito;
            d.fine = 0;
        } else if (e(l, Voce::INCOGNITA) || e(l, Voce::APERTA) || e(l, Voce::RADICE) ||
                   (e(l, Voce::BARRA) &&
                    (l.ruoli != nullptr ? aperturafissata(l) : !l.inbarra && apreancora(l)))) {
            if (diviso && d.fine == 0) {
                d.prodotti = l.corrente.posizione;
            }
            l.accostati.push_back(l.corrente.posizione);
            t = binario(Tipo::PRODOTTO, colonna, std::move(t), fattore(l));
            t.implicito = true;
            d.fine = l.finito;
        } else if (e(l, Voce::NUMERO) || e(l, Voce::FRAZIONE)) {
            errore(colonna, "manca un operatore prima di " + citato(l.corrente.testo));
        } else {
            if (diviso && d.fine != 0) {
                dubbia(l, d);
            }
            return t;
        }
    }
}

// espressione := [ '+' | '-' ] termine { ( '+' | '-' ) termine }
Espressione espressione(Lettore &l) {
    Espressione s;
    if (e(l, Voce::MENO)) {
        const std::size_t colonna = l.corrente.colonna;
        avanza(l);
        s = nodo(Tipo::OPPOSTO, colonna);
        s.figli.push_back(termine(l));
    } else {
        if (e(l, Voce::PIU)) {
            avanza(l);
        }
        s = termine(l);
    }
    while (e(l, Voce::PIU) || e(l, Voce::MENO)) {
        const Tipo tipo = e(l, Voce::PIU) ? Tipo::SOMMA : Tipo::DIFFERENZA;
        const std::size_t colonna = l.corrente.colonna;
        avanza(l);
        s = binario(tipo, colonna, std::move(s), termine(l));
    }
    return s;
}

// What may follow a whole side: a relation after the left one, the end
// after the right one.
[[noreturn]] void fuoriposto(const Lettore &l) {
    const Gettone &g = l.corrente;
    if (e(l, Voce::CHIUSA)) {
        errore(g.colonna, "parentesi chiusa senza aperta: " + citato(g.testo));
    }
    if (e(l, Voce::BARRA)) {
        errore(g.colonna, "'|' che chiude un valore assoluto mai aperto");
    }
    errore(g.colonna, "manca il verso (>, <, ≥, ≤)");
}

// Whether two relations point the same way, as the two of a double
// inequality must: 1 < x ≤ 2 is the stretch between 1 and 2; 1 < x > 2
// says nothing a class would write so.
bool stessosenso(algebra::Verso a, algebra::Verso b) {
    const auto minore = [](algebra::Verso v) {
        return v == algebra::MINORE || v == algebra::MINOREUGUALE;
    };
    return minore(a) == minore(b);
}

// catena := espressione verso espressione [ verso espressione ]
// One inequality, or the two halves of a double one (A < B < C is A < B and
// B < C).
void catena(Lettore &l, Sistema &s) {
    Disequazione d;
    d.sinistra = espressione(l);
    if (!e(l, Voce::VERSO)) {
        fuoriposto(l);
    }
    d.verso = l.corrente.verso;
    avanza(l);
    d.destra = espressione(l);
    if (!e(l, Voce::VERSO)) {
        s.parti.push_back(std::move(d));
        return;
    }
    if (!stessosenso(d.verso, l.corrente.verso)) {
        errore(l.corrente.colonna, "versi opposti: in una doppia disequazione vanno nello stesso "
                                   "senso, come 1 < x ≤ 2");
    }
    Disequazione seconda;
    seconda.sinistra = d.destra;
    seconda.verso = l.corrente.verso;
    avanza(l);
    seconda.destra = espressione(l);
    if (e(l, Voce::VERSO)) {
        errore(l.corrente.colonna, "tre versi: una doppia disequazione ne ha due");
    }
    s.parti.push_back(std::move(d));
    s.parti.push_back(std::move(seconda));
}

// Whether the '{' at which `l` stands holds a system rather than an
// expression: a relation or a ';' directly inside it, before its '}'. Read
// ahead on a copy; a text the reader will refuse anyway is no system.
bool graffadisistema(const Lettore &l) {
    if (!e(l, Voce::APERTA) || l.corrente.testo != "{") {
        return false;
    }
    Lessico avanti = l.lessico;
    try {
        unsigned profondita = 0;
        for (Gettone g = prossimo(avanti); g.voce != Voce::FINE; g = prossimo(avanti)) {
            if (g.voce == Voce::APERTA) {
                ++profondita;
            } else if (g.voce == Voce::CHIUSA) {
                if (profondita-- == 0) {
                    return false;
                }
            } else if (profondita == 0 &&
                       (g.voce == Voce::VERSO || g.voce == Voce::PUNTOEVIRGOLA)) {
                return true;
            }
        }
    } catch (const Fallimento &) {
        return false;
    }
    return false;
}

// sistema := '{' elenco '}' | elenco
// elenco  := catena { ';' catena } [ ';' ]
Sistema sistema(Lettore &l) {
    Sistema s;
    const bool graffa = graffadisistema(l);
    const std::size_t aperta = l.corrente.colonna;
    if (graffa) {
        avanza(l);
    }
    const auto finito = [&] {
        return e(l, Voce::FINE) || (graffa && e(l, Voce::CHIUSA) && l.corrente.testo == "}");
    };
    catena(l, s);
    s.doppia = s.parti.size() == 2;
    while (e(l, Voce::PUNTOEVIRGOLA)) {
        avanza(l);
        if (finito()) {
            break;
        }
        catena(l, s);
        s.doppia = false;
    }
    if (graffa) {
        if (e(l, Voce::FINE)) {
            errore(aperta, "graffa del sistema non chiusa: manca '}'");
        }
        if (!finito()) {
            fuoriposto(l);
        }
        avanza(l);
        if (!e(l, Voce::FINE)) {
            errore(l.corrente.colonna, "dopo la '}' del sistema non va altro");
        }
    } else if (!e(l, Voce::FINE)) {
        fuoriposto(l);
    }
    return s;
}

} // namespace

Letta leggi(std::string_view testo, const std::vector<bool> *ruoli) {
    Lettore l;
    l.ruoli = ruoli;
    try {
        l.lessico.testo = testo;
        l.corrente = prossimo(l.lessico);
        Sistema s = sistema(l);
        // A reading inside a bracket is found before the one it stands in.
        std::stable_sort(
            l.dubbie.begin(), l.dubbie.end(),
            [](const LetturaDubbia &a, const LetturaDubbia &b) { return a.colonna < b.colonna; });
        s.dubbie = std::move(l.dubbie);
        return {std::move(s), std::move(l.accostati)};
    } catch (const Fallimento &f) {
        return {f.errore, {}};
    }
}

} // namespace linguaggio
