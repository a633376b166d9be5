// The working is written in UTF-8 and, where the console cannot show it,
// turned into plain ASCII in one place, the way the program's ASCII texts
// read: sqrt(97), 2*sqrt(97), x^2, 10^-6, >=, e', and the rules of Ruffini's
// table (│ ─ ┼) as | - +.
#pragma once

#include <string>

namespace scrittura {

std::string inascii(const std::string &testo);

} // namespace scrittura
