// The lines from a typed polynomial inequality to its reduced, integer
// polynomial, as a class writes them: the numeric denominators cleared, each
// product expanded and named, the brackets removed, every term carried to
// the left with its sign changed, the like terms summed.
#pragma once

#include "linguaggio.h"
#include "polinomiale.h"

#include <string>
#include <vector>

// In UTF-8, each heading and formula on a line of its own, for impagina.
// The last line is risoluzione.intero (relation) 0.
std::vector<std::string> svolgimentoriduzione(const linguaggio::Disequazione &disequazione,
                                              const polinomiale::Risoluzione &risoluzione);
