// The verdict on a student's answer, in the class's words: "Giusto." with
// the set, or "Sbagliato." with what the answer holds that is no solution,
// what it misses, and one point checked by hand, the exercise written out
// with x replaced by it.
#pragma once

#include "confrontoinsiemi.h"
#include "esatto.h"
#include "letturarisposta.h"
#include "linguaggio.h"

#include <cstddef>
#include <string>
#include <vector>

namespace scrittura {

struct Verdetto {
    const linguaggio::Sistema &esercizio;
    const std::vector<esatto::Intervallo> &insieme; // the exercise's, as solved
    const linguaggio::Risposta &risposta;
    const confrontoinsiemi::Confronto &confronto;
};

// One line each: "Giusto. S = …", or "Sbagliato.", "in più: …",
// "mancano: …" (each when not empty) and the check. In ASCII without
// `unicode`.
std::vector<std::string> righeverdetto(const Verdetto &verdetto, bool unicode);

// The same on one line, for a sheet: "3. Sbagliato. in più: {3}; per x = 3: …".
std::string rigaverdetto(std::size_t numero, const Verdetto &verdetto, bool unicode);

// A sheet's line whose exercise or answer could not be read: "4. Risposta
// non letta: reason (colonna 7)".
std::string rigarifiuto(std::size_t numero, bool risposta, const linguaggio::Errore &errore,
                        bool unicode);

// "7 risposte giuste su 10".
std::string testoconteggio(std::size_t giuste, std::size_t totale);

} // namespace scrittura
