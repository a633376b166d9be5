// The refusals of a line, each with the column it points at: for the
// reader and for everything that works on its tree (the rewrites of
// riscritture/). Every refusal goes through errore(), which throws a
// Fallimento; the entry points catch it and return its Errore.
#pragma once

#include "linguaggio.h"

#include <cstddef>
#include <string>

namespace linguaggio {

struct Fallimento {
    Errore errore;
};

[[noreturn]] void errore(std::size_t colonna, std::string messaggio);

} // namespace linguaggio
