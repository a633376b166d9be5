// Inside the room: the tokens of a student's answer, which has words, ∪,
// ∞, ℝ, ≠ and roots that an inequality has not, and where its two readers
// (numerorisposta.cpp for the numbers, letturarisposta.cpp for the set)
// stand. The characters are decoded as the language decodes them; every
// refusal goes through errore().
#pragma once

#include "lessico.h"
#include "verso.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace linguaggio::risposta {

enum class Segno {
    NUMERO,
    X,
    PIU,
    MENO,
    PER,
    DIVISO,
    ALLA,
    APICE,
    APERTA,
    CHIUSA,
    PUNTOEVIRGOLA,
    VIRGOLA,
    VERSO,
    UGUALE,
    DIVERSO,
    UNIONE,
    INFINITO,
    REALI,
    VUOTO,
    PEROGNI,
    APPARTIENE,
    NESSUNA,
    RADICE,
    ESSE,
    TOLTO, // '\'
    FINE,
};

struct Pezzetto {
    Segno segno = Segno::FINE;
    std::string testo; // as typed
    std::string cifre; // NUMERO and APICE: the digits, with the separator as typed
    char parentesi = 0;
    unsigned indice = 2; // RADICE
    algebra::Verso verso = algebra::MAGGIORE;
    std::size_t colonna = 0;
    std::size_t byte = 0; // where it starts in the text
};

// The tokens of the answer, a FINE last.
std::vector<Pezzetto> pezzetti(std::string_view testo);

struct Lettore {
    std::vector<Pezzetto> p;
    std::size_t i = 0;
    unsigned livello = 0;
    std::string_view testo;
    // An interval's first end read and no separator after it: the '(' was
    // perhaps a number's bracket ((1 + √5)/2 < x).
    bool senzaseparatore = false;
};

const Pezzetto &ora(const Lettore &l);
bool e(const Lettore &l, Segno s);
bool chiusa(const Lettore &l, char c);
bool aperta(const Lettore &l, char c);
// Refuses with what was expected where the reader stands.
[[noreturn]] void atteso(const Lettore &l, const std::string &cosa);
// One bracket deeper, refused past MASSIMAPROFONDITA.
void entra(Lettore &l);

} // namespace linguaggio::risposta
