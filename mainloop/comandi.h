// The typed way in: inequalities from the command line and from standard
// input, one answer line (or one working) each.
#pragma once

#include <string>
#include <vector>

// Solves each text in order, "-" standing for the lines of standard input
// (blank lines and lines starting with '#' skipped; at a terminal each one
// asked for with the line editor, until the end of input). Writes S = … for
// each, after its working with `svolgimento`; a text that cannot be solved
// is refused on standard error with a caret under the place and the reason,
// and the others are still solved. Gives the exit status: 0, or 1 when one
// was refused. consolestart() must have been called.
int comandi(const std::vector<std::string> &testi, bool svolgimento);
