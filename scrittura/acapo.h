// A line of the working broken to fit the terminal's width.
#pragma once

#include <string>
#include <vector>

namespace scrittura {

// `riga` (UTF-8) in lines of at most `colonne` columns: broken at the last
// space that fits (the spaces there dropped); a word longer than a line is
// broken after its last product, slash or bracket, or before its last
// root, that fits, or, failing that, at the width. A number is cut only when it cannot fit on a
// line.
std::vector<std::string> acapo(const std::string &riga, int colonne);

// The lines of a text written in UTF-8, each wrapped by `acapo`; in plain
// ASCII (see inascii) without `unicode`.
std::vector<std::string> impagina(const std::vector<std::string> &testo, int colonne, bool unicode);

// The lines `altre` added after `righe`: a working put together from the
// workings of its parts.
inline void accoda(std::vector<std::string> &righe, const std::vector<std::string> &altre) {
    righe.insert(righe.end(), altre.begin(), altre.end());
}

} // namespace scrittura
