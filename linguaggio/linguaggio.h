// The language of typed inequalities: text in, a syntax tree out, or an
// error with the column at fault; the rewrites (riscritture/riduzione.h and
// the others) take the tree to its exact polynomial. Nothing is written.
//
// Grammar (one function of the reader per rule, the rule above it; lettore.h):
//
//   sistema      := '{' elenco '}' | elenco
//   elenco       := catena { ';' catena } [ ';' ]
//   catena       := espressione verso espressione [ verso espressione ]
//   verso        := '>' | '<' | '>=' | '<=' | '≥' | '≤'
//   espressione  := [ '+' | '-' ] termine { ( '+' | '-' ) termine }
//   termine      := fattore { ( '*' | '/' ) fattore | fattore-implicito }
//   fattore      := base [ '^' esponente | '^' '(' [ '+' | '-' ] intero ')' | apice ]
//   base         := numero | frazione | 'x' | '(' espressione ')' | '[' ... ']' | '{' ... '}'
//                 | '|' espressione '|' | radice
//   radice       := ( '√' | '∛' ) radicando | ( 'sqrt' | 'cbrt' ) '(' espressione ')'
//   radicando    := numero | 'x' | '(' espressione ')' | '[' ... ']' | '{' ... '}'
//                 | '|' espressione '|' | radice
//   esponente    := intero [ '^' esponente | apice ]
//
// - '-' is also '−' (U+2212); '*' is also '·' (U+00B7) and '×'; 'x' is also
//   'X'; an apice is a run of superscript digits (x², x¹⁰).
// - The signs of a typeset book or a PDF read as what they mean: ⩾ and ⩽
//   are ≥ and ≤; the dashes ‐ ‑ ‒ – are '-'; ⋅ and ∙ are '*'; ':', ⁄ and ∕
//   are '/' (6 : 3); the no-break, thin and narrow spaces (U+00A0,
//   U+2000–U+200A, U+202F, U+205F) are spaces; a byte-order mark before
//   the first character is passed over.
// - frazione is a vulgar fraction, ½ ¼ ¾ ⅓ … ⅞, read as the bracket (1/2)
//   it stands for: ½x is (1/2)·x. A digit right before one (3½) is refused:
//   a mixed number or a product, it is not guessed.
// - x^(2) is x^2, and x^(−n) is the bracket (1/xⁿ): x^(−1) is (1/x). The
//   unknown is then in a denominator. Nothing but a whole number goes
//   between an exponent's brackets.
// - fattore-implicito is a fattore that starts with 'x', a bracket, a root
//   or a '|' that opens: the product by juxtaposition (2x, 3(x − 1),
//   (x + 1)(x − 1), 2√3, 3|x|). It binds like '*' and '/', left to right,
//   so 1/2x is (1/2)·x, as a calculator reads it; the line's LetturaDubbia
//   says so, for a student who meant 1/(2x).
// - A '|' opens or closes an absolute value as a mathematician pairs them:
//   of the pairings of the line's bars that read, the one in which every
//   absolute value holds the unknown. |x − 1||x + 2| is a product of two,
//   ||x| − 1| one inside another, |3|x| − 5| is |3·|x| − 5| (not
//   |3|·x·|−5|), and the line's LetturaDubbia says so; where two such
//   pairings remain (|x|x|x|) the line is refused with both. An empty || is
//   refused.
// - A root applies to its radicando alone: √2x is √2·x, √(x + 1) the
//   root of the bracket; √x² is refused as ambiguous (√(x²) or (√x)²), while
//   √(x + 1)² is the square of the root. sqrt and cbrt take a bracket.
// - A sign only starts an espressione: 2·-3 and x - -1 are refused (the
//   sign goes inside a bracket: 2·(−3)). '^' binds tighter than the sign
//   (-x^2 is −(x²)) and to the right (2^3^2 is 2^9).
// - numero := cifre [ ( '.' | ',' ) cifre ], read exactly: 1,5 is 3/2.
// - A catena with two relations is a double inequality, A < B ≤ C: the
//   system of A < B and B ≤ C; its relations point the same way.
// - A '{' is a system's brace when a relation or a ';' stands directly
//   inside it; else it is a bracket ({x + 1}² > 0).
// - Spaces and tabs may stand between any two tokens.
#pragma once

#include "verso.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace linguaggio {

// The limits, each refused with its number.
constexpr std::size_t MASSIMOCARATTERI = 1000;
constexpr std::size_t MASSIMECIFRE = 30;
constexpr unsigned MASSIMAPROFONDITA = 50; // brackets (and exponents) one inside another
constexpr unsigned MASSIMOESPONENTE = 20;
constexpr unsigned MASSIMOGRADO = 20;
// Decimal digits of a numerator or denominator while reducing: far beyond
// any exercise (a number of MASSIMECIFRE digits to the 20th has 600), it
// stops ((2^20)^20)^20… before the arithmetic takes seconds or fills the
// memory. Checked as bits, so "about".
constexpr unsigned MASSIMECIFRECALCOLO = 1200;

enum class Tipo {
    NUMERO,     // valore, cifre
    INCOGNITA,  // x
    SOMMA,      // figli[0] + figli[1]
    DIFFERENZA, // figli[0] - figli[1]
    PRODOTTO,   // figli[0] · figli[1], juxtaposed when implicito
    QUOZIENTE,  // figli[0] / figli[1]
    POTENZA,    // figli[0] ^ figli[1]: figli[1] is made of numbers and powers only
    OPPOSTO,    // -figli[0]
    PARENTESI,  // figli[0] between brackets of the kind `parentesi`
    ASSOLUTO,   // |figli[0]|
    RADICE,     // the root of index `indice` (2 or 3) of figli[0], its brackets left out
};

// A node of the syntax tree. colonna is where its text starts, for a number,
// the unknown and brackets, and where its operator stands otherwise (for an
// implicit product: where the right factor starts).
struct Espressione {
    Tipo tipo = Tipo::NUMERO;
    std::string cifre;      // NUMERO, as typed: "1,5" (superscripts as ASCII digits)
    unsigned esponente = 0; // POTENZA: the value of figli[1]
    unsigned indice = 0;    // RADICE: 2 or 3
    char parentesi = 0;     // PARENTESI: '(', '[' or '{'
    bool implicito = false; // PRODOTTO by juxtaposition
    std::size_t colonna = 0;
    std::vector<Espressione> figli;
};

struct Disequazione {
    Espressione sinistra;
    algebra::Verso verso = algebra::MAGGIORE;
    Espressione destra;
};

// colonna is counted in screen cells from 0 (≥, ², − are one cell, however
// many bytes); messaggio is in Italian, with no newline.
struct Errore {
    std::size_t colonna = 0;
    std::string messaggio;
};

// A division followed by a product by juxtaposition, read as a calculator
// reads it where a student may have meant otherwise: 1/2x is (1/2)·x, not
// 1/(2x). The texts from the line as typed: scritto "1/2x", letto
// "(1/2)·x", altro "1/(2x)"; colonna is where the division sign stands.
// With `barre`, bars that could pair in another way: scritto "|3|x| − 5|",
// letto "|3·|x| − 5|", altro "|3|·x·| − 5|", from the first bar.
struct LetturaDubbia {
    std::size_t colonna = 0;
    std::string scritto;
    std::string letto;
    std::string altro;
    bool barre = false;
};

// The inequalities of a line, in the order typed: one, those of a system
// (a double inequality among them gives its two halves), or the two halves
// of a line that is one double inequality (doppia). dubbie: each reading
// of the line that may surprise, in the order of the text.
struct Sistema {
    std::vector<Disequazione> parti;
    bool doppia = false;
    std::vector<LetturaDubbia> dubbie;
};

using Lettura = std::variant<Disequazione, Errore>;
using LetturaSistema = std::variant<Sistema, Errore>;

// The inequality, system or double inequality written in `testo` (UTF-8,
// one line).
LetturaSistema leggisistema(std::string_view testo);

// The one inequality written in `testo`; a system is refused.
Lettura leggidisequazione(std::string_view testo);

// Whether a node of kind `tipo` stands anywhere in the tree.
bool contiene(const Espressione &espressione, Tipo tipo);
bool contiene(const Disequazione &disequazione, Tipo tipo);

// Whether a node of kind `tipo` holds the unknown: |x − 1| and √x do, |−3|
// and √2 are numbers.
bool conincognita(const Espressione &espressione, Tipo tipo);
bool conincognita(const Disequazione &disequazione, Tipo tipo);

// Two trees that differ at most in their columns (the same text but for
// spaces and the spelling of operators).
bool stessoalbero(const Espressione &a, const Espressione &b);
bool stessoalbero(const Disequazione &a, const Disequazione &b);

// The two lines that show an error: the text (tabs as spaces, what is not
// valid UTF-8 as '?', cut after MASSIMOCARATTERI characters) and a caret
// under `colonna`, each ended by '\n'.
std::string indicazione(std::string_view testo, std::size_t colonna);

} // namespace linguaggio
