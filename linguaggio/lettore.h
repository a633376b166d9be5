// Inside the room: the reader of a line, by its own rule for the bars of
// absolute values or with them paired as one pairing says (barre.cpp tries
// every pairing where the bars could pair in more than one way).
#pragma once

#include "lessico.h"

#include <cstddef>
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

} // namespace linguaggio
