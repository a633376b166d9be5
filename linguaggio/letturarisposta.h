// A student's answer to an inequality, read as a class writes it: text in,
// the set it names (pieces with exact ends) out, or the inequality it is
// when it is a step of the working, or an error with the column at fault.
// Nothing is written and nothing solved.
//
//   risposta   := [ 'S' '=' ] insieme
//   insieme    := vuoto | tutti | pezzo { unione pezzo }
//   vuoto      := '∅' | '{' '}' | "impossibile" | "nessuna soluzione" | "nessun x"
//   tutti      := ( 'ℝ' | 'R' ) [ ( '−' | '\' ) punti ] | perogni [ 'x' [ '∈' ℝ | '≠' numero ] ]
//   perogni    := '∀' | "per ogni"
//   unione     := '∪' | 'U' | '∨' | "o" | "oppure"
//   pezzo      := [ 'x' '∈' ] ( intervallo | punti | ℝ ) | condizione
//   intervallo := ( '(' | '[' | ']' ) estremo ( ';' | ',' ) estremo ( ')' | ']' | '[' )
//   punti      := '{' numero { ( ';' | ',' ) numero } '}'
//   condizione := 'x' ( verso | '=' | '≠' ) numero | numero verso 'x' [ verso numero ]
//   estremo    := [ '+' | '−' ] ( '∞' | "oo" | "infinito" ) | numero
//   numero     := an expression of numbers: + − · / ^, round brackets,
//                 √ ∛ ∜ ⁿ√, sqrt( ) cbrt( ), a^(1/n): 3/2, 1,5, (1 − √5)/2,
//                 2^(1/3), −2∛3
//
// - ']' opens and '[' closes an open end (]−1 ; 3[); −∞ and +∞ are open
//   whatever the bracket.
// - Between the ends ';' always; ',' when the answer needs no decimal comma
//   there: (1,5) is (1 ; 5), (1,5 , 2) and (1,5 ; 2) are from 3/2 to 2.
// - verso is > < ≥ ≤ >= <= =<; ≠ is also != and <>.
// - Anything else that reads as an inequality of the language (2x > 6) is a
//   step of the working.
#pragma once

#include "linguaggio.h"
#include "reale.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace linguaggio {

// An end as written: infinite, or a number, exact, with its text as typed
// (1,41 for the message that it is not √2).
struct Limite {
    bool infinito = true;
    algebra::Reale valore;
    bool chiuso = false;
    std::string testo;
};

// One piece of the union, start below end (or a single point, both closed).
struct Tratto {
    Limite inizio;
    Limite fine;
};

struct Risposta {
    // A step: the answer is an inequality (or a system) to be solved.
    bool passo = false;
    Sistema disequazioni;
    // Otherwise the union of these pieces (none for the empty set); they
    // may overlap and come in any order.
    std::vector<Tratto> tratti;
};

using LetturaRisposta = std::variant<Risposta, Errore>;

LetturaRisposta leggirisposta(std::string_view testo);

} // namespace linguaggio
