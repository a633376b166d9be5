// The steps every level of the reader takes: a token at a time, the depth
// guard, the nodes of the tree.
#include "lettore.h"

#include <utility>

namespace linguaggio::lettura {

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

char chiusura(char apertura) {
    return apertura == '(' ? ')' : apertura == '[' ? ']' : '}';
}

} // namespace linguaggio::lettura
