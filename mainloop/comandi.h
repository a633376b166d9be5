// The typed way in: inequalities from the command line and from standard
// input, one answer line (or one working) each.
#pragma once

#include <exception>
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

// Shared with verifica.cpp, the other typed way in.

#include "linguaggio.h"
#include "riga.h"

#include <string_view>

// Reads and solves a line; false, with the refusal written (and kept in
// `rifiuto`), when it cannot.
bool risolvi(std::string_view testo, esercizi::Risolto &risolto,
             linguaggio::Errore *rifiuto = nullptr);

// The same for a line already read.
bool risolviletto(std::string_view testo, linguaggio::Sistema letto, esercizi::Risolto &risolto,
                  linguaggio::Errore *rifiuto = nullptr);

// Writes S = …, or with `svolgimento` the working.
void scrivirisolto(const esercizi::Risolto &risolto, bool svolgimento);

// The text on standard error, a caret under the error's column (none
// without an error) and the reason, in ASCII where the console asks.
void rifiuta(std::string_view testo, const linguaggio::Errore *errore, std::string motivo);

// The reason a line is refused for a failure inside it: work past what a
// line may take (roots too close to separate among it), or an internal
// check that failed, or memory running out.
std::string motivodi(const std::exception &e);

// The next line of standard input, without its line end (LF or CR LF);
// false at the end of input.
bool prossimariga(std::string &riga);

// A blank line, or one that starts with '#'.
bool dasaltare(const std::string &riga);

// --verifica: the answers checked, one exercise and answer on the command
// line, or a sheet from standard input ("-"): exercise => answer a line.
// Gives the exit status: 0 right, 1 wrong, 2 what could not be read.
int verifica(const std::vector<std::string> &testi, bool svolgimento);
