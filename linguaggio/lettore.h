// Inside the room: the reader of a line, by its own rule for the bars of
// absolute values or with them paired as one pairing says (barre.cpp tries
// every pairing where the bars could pair in more than one way). The
// reader is a recursive descent, one function per rule of the grammar in
// linguaggio.h, split by the grammar's levels: the line and its relations
// (lettura.cpp), sums, products and powers (letturatermini.cpp), the bases
// (letturabasi.cpp), and the steps they share (lettore.cpp).
#pragma once

#include "lessico.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace linguaggio {

// A reading of the whole line, its system or its refusal, and where each
// product by juxtaposition starts its right factor (bytes of the text).
struct Letta {
    LetturaSistema lettura;
    std::vector<std::size_t> accostati;
};

// The line read with its bars opening (true) or closing as `ruoli` says, one
// for each bar in the order typed; by the reader's own rule where it is
// null: inside an absolute value a '|' after a term closes it, elsewhere
// one opens.
Letta leggi(std::string_view testo, const std::vector<bool> *ruoli);

namespace lettura {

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

// The next token; the bars read so far are counted.
void avanza(Lettore &l);

// Whether the current token is a `voce`.
bool e(const Lettore &l, Voce voce);

// 'testo', for the messages.
std::string citato(const std::string &testo);

// A column as a person counts it, from 1.
std::string colonnaumana(std::size_t colonna);

// The depth guard: every bracket and every exponent over an exponent is one
// level more, and the reader's recursion with it; `cosa` says what is too
// deep.
void entra(Lettore &l, std::size_t colonna, const char *cosa);
void esci(Lettore &l);

Espressione nodo(Tipo tipo, std::size_t colonna);
Espressione binario(Tipo tipo, std::size_t colonna, Espressione a, Espressione b);
Espressione numero(const Gettone &g);
Espressione traparentesi(Espressione dentro, std::size_t colonna);

// The closing bracket of an opening one.
char chiusura(char apertura);

// The rules one level calls in another.
Espressione espressione(Lettore &l);
Espressione base(Lettore &l);

// Whether the '|' at which `l` stands opens an absolute value after a
// term: as the pairing being read says, or by the reader's own rule.
bool apreaccanto(const Lettore &l);

} // namespace lettura

} // namespace linguaggio
