// Inside the room: the one error path, the characters of UTF-8 and the
// tokens of the language.
#pragma once

#include "linguaggio.h"
#include "rifiuto.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace linguaggio {

// The character that starts at byte `posizione`: its code point and its
// length in bytes, or lunghezza 0 if the bytes there are not UTF-8 (overlong
// forms, surrogates and code points past U+10FFFF included).
struct Carattere {
    char32_t codice = 0;
    std::size_t lunghezza = 0;
};
Carattere decodifica(std::string_view testo, std::size_t posizione);

// The digit a superscript stands for (², ⁰), or -1.
int apice(char32_t codice);

enum class Voce {
    NUMERO,
    FRAZIONE, // a vulgar fraction, ½: cifre "1/2"
    INCOGNITA,
    PIU,
    MENO,
    PER,
    DIVISO,
    ALLA,  // ^
    APICE, // superscript digits
    APERTA,
    CHIUSA,
    VERSO,
    PUNTOEVIRGOLA,
    BARRA,  // '|', which opens or closes an absolute value
    RADICE, // √ ∛ sqrt cbrt
    FINE,
};

struct Gettone {
    Voce voce = Voce::FINE;
    std::string testo;  // as typed
    std::string cifre;  // NUMERO and APICE: the digits (ASCII), with the separator as typed
    bool intero = true; // NUMERO: written without a decimal separator
    algebra::Verso verso = algebra::MAGGIORE;
    unsigned indice = 0; // RADICE: 2 or 3
    bool parola = false; // RADICE: sqrt or cbrt, which take their radicand in brackets
    std::size_t colonna = 0;
    std::size_t posizione = 0; // bytes, where testo starts
};

// Where reading has got to.
struct Lessico {
    std::string_view testo;
    std::size_t posizione = 0; // bytes
    std::size_t colonna = 0;   // characters
};

// The next token, after spaces (tabs and the spaces of typeset text) and,
// at the start of the text, a byte-order mark; refused: a character the language
// does not have, a number too long or cut short, a relation misspelt, bytes
// that are not UTF-8, a character past MASSIMOCARATTERI. Errors come in the
// order of the text: the first place at fault is the one shown.
Gettone prossimo(Lessico &lessico);

} // namespace linguaggio
