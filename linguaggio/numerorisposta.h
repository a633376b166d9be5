// Inside the room: the numbers of a student's answer, exact. A number is
// a + b√r, or c times the n-th root of m (n >= 3): every end the program
// writes but α and the roots one inside another.
//
//   numero := [ '+' | '−' ] termine { ( '+' | '−' ) termine }
//   termine := fattore { ( '·' | '/' ) fattore | radice | '(' ... ')' }
//   fattore := base [ '^' ( intero | '(' numero ')' ) | apice ]
//   base := cifre | '(' numero ')' | radice fattore
#pragma once

#include "lessicorisposta.h"
#include "letturarisposta.h"

namespace linguaggio::risposta {

// The number where the reader stands, with its text as typed; refused: a
// form that is none of those, a division by zero, an even root of a
// negative number.
Limite numero(Lettore &l);

} // namespace linguaggio::risposta
